/*
 * Turns a failed file or folder operation into a message in the user's language: ActionText picks
 * the sentence for the action, and StoreFailureText fills the quoted path into it. A new action
 * needs its own case with a %1 for the path.
 */
#include "storage/StoreError.h"

#include "model/TextRules.h"
#include "model/Translate.h"

namespace vorsinta {

namespace {

std::string ActionText(TStoreAction action)
{
    switch (action) {
    case TStoreAction::OpenFile:
        return Translate("StoreError", "Не удалось открыть файл %1");
    case TStoreAction::ReadFile:
        return Translate("StoreError", "Не удалось прочитать файл %1");
    case TStoreAction::WriteFile:
        return Translate("StoreError", "Не удалось записать файл %1");
    case TStoreAction::CreateFile:
        return Translate("StoreError", "Не удалось создать файл %1");
    case TStoreAction::RemoveFile:
        return Translate("StoreError", "Не удалось удалить файл %1");
    case TStoreAction::RenameFile:
        return Translate("StoreError", "Не удалось переименовать файл %1");
    case TStoreAction::CreateFolder:
        return Translate("StoreError", "Не удалось создать папку %1");
    case TStoreAction::ReadFolder:
        return Translate("StoreError", "Не удалось прочитать папку %1");
    }
    // Reached only by a value without a case above. Having no default lets compilers that check
    // enum switches report a missing enumerator.
    return {};
}

} // namespace

std::string StoreFailureText(TStoreAction action, const std::filesystem::path& path)
{
    return WithArguments(ActionText(action), {Quoted(path.string())});
}

} // namespace vorsinta
