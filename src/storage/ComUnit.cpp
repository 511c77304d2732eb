#include "storage/ComUnit.h"

#include <string_view>

namespace vorsinta {

std::filesystem::path DataFolder;
std::filesystem::path CurrentProblemPath;
std::unique_ptr<TIniDocument> CurrentProblem;

namespace {

// Without characters of code 32 or less at either end (blanks, tabs, control characters).
std::string TrimControls(std::string text)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t begin = 0;
    while (begin < text.size() && isControl(text[begin])) {
        ++begin;
    }
    size_t end = text.size();
    while (end > begin && isControl(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string ReadName(std::string_view section, std::string_view prefix, int32_t i)
{
    if (!CurrentProblem) {
        return {};
    }
    const std::string key = std::string(prefix) + std::to_string(i);
    return TrimControls(CurrentProblem->ReadString(section, key, ""));
}

int32_t ReadCount(std::string_view section)
{
    return CurrentProblem ? CurrentProblem->ReadInteger(section, "Count", 0) : 0;
}

} // namespace

void SetStartFolder(const std::filesystem::path& currentDirectory)
{
    DataFolder = currentDirectory / "DAT";
    CurrentProblemPath = DataFolder / "Задача.vrz";
}

void OpenCurrentProblem()
{
    CurrentProblem = std::make_unique<TIniDocument>(CurrentProblemPath);
}

std::string ReadCriterionName(int32_t i)
{
    return ReadName("Qual", "Q_", i);
}

int32_t ReadCriteriaCount()
{
    return ReadCount("Qual");
}

std::string ReadAlternativeName(int32_t i)
{
    return ReadName("Alt", "A_", i);
}

int32_t ReadAlternativesCount()
{
    return ReadCount("Alt");
}

} // namespace vorsinta
