#pragma once

#include "storage/IniDocument.h"

namespace vorsinta {

// Rebuilds the judgements of the current problem for its present numbers of criteria and
// alternatives: one per pair, in a fixed order, each the stored judgement or 1. Judgements of
// pairs that no longer exist are dropped. The erase and the rewrite reach the file as one
// replacement, so the file never holds a half-written section.
// Throws std::logic_error when no current problem is open.
void NormaliseJudgements();

// The same on any document.
void NormaliseJudgements(TIniDocument& doc);

} // namespace vorsinta
