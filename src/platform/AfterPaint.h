#pragma once

#include <functional>

class QObject;

namespace vorsinta {

// Runs action on the event loop's next turn, after the windows have painted what waits to be
// painted: the cheap visible change first, the slower work that follows it after. Nothing runs
// when context is destroyed before.
void RunAfterPendingPaints(QObject* context, std::function<void()> action);

} // namespace vorsinta
