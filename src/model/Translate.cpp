/*
 * Passes a text to the installed hook or, without one, fills the count into the source itself.
 * WithArguments is a separate later step that works on whichever text came back.
 */
#include "model/Translate.h"

#include <atomic>
#include <vector>

namespace vorsinta {

namespace {

// Set once at start-up and read by the analysis worker too, hence atomic.
std::atomic<TTranslateHook> InstalledHook{nullptr};

} // namespace

void SetTranslateHook(TTranslateHook hook)
{
    InstalledHook.store(hook);
}

std::string Translate(const char* context, const char* source, const char* disambiguation,
                      int count)
{
    // The hook is loaded once into a local, so a change from another thread cannot make it null
    // between the test and the call.
    if (const TTranslateHook hook = InstalledHook.load()) {
        return hook(context, source, disambiguation, count);
    }
    std::string text = source;
    const std::string figure = std::to_string(count);
    // The search resumes behind the inserted figure, so inserted text is not scanned again.
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + figure.size())) {
        text.replace(at, 2, figure);
    }
    return text;
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        // Meaningful only once next is known to be '1' to '9', hence the order of the tests below.
        // Only one digit is read: "%10" is argument 1 followed by "0".
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            result += values[index];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

} // namespace vorsinta
