// The program's start-up until its first page is painted, side by side with plain Qt showing
// what the first page shows and with a bare Qt Widgets window, each a process of its own
// started afresh, on the offscreen platform unless QT_QPA_PLATFORM names another.
#include "BenchFiles.h"
#include "BenchRatios.h"

#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vorsinta::bench {
namespace {

// Starts the program with the arguments and waits for its end; it must end well.
TMilliseconds RunToEnd(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    return TimeOf([&] {
        pid_t child = 0;
        if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("cannot start " + command[0]);
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error(command[0] + " did not end well");
    });
}

// The fonts the program's first page settles on, as the start-up probe writes them.
std::vector<std::string> IntroductionFonts()
{
    const std::string path = (BenchFolder().Path() / "fonts.txt").string();
    RunToEnd({VORSINTA_STARTUP_PROBE, path});
    std::ifstream file(path);
    std::string pageFont;
    std::string textFont;
    if (!std::getline(file, pageFont) || !std::getline(file, textFont))
        throw std::runtime_error("the start-up probe told no fonts");
    return {pageFont, textFont};
}

} // namespace
} // namespace vorsinta::bench

int main()
{
    using namespace vorsinta::bench;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program makes its data folder and its lock in the directory it starts in.
    if (chdir(BenchFolder().Path().c_str()) != 0)
        return 1;
    std::vector<std::string> plain{VORSINTA_PLAIN_INTRO_PROBE};
    try {
        for (const std::string& font : IntroductionFonts())
            plain.push_back(font);
    } catch (const std::exception& error) {
        std::printf("the benchmark failed: %s\n", error.what());
        return 2;
    }
    return RunAndCheck(
        {{"ProgramToFirstPaint", [] { return RunToEnd({VORSINTA_STARTUP_PROBE}); }},
         {"PlainIntroductionToFirstPaint", [&plain] { return RunToEnd(plain); }},
         {"BareWindowToFirstPaint", [] { return RunToEnd({VORSINTA_BARE_WINDOW_PROBE}); }}},
        {{"ProgramToFirstPaint", {"PlainIntroductionToFirstPaint"}},
         {"PlainIntroductionToFirstPaint", {"BareWindowToFirstPaint"}},
         {"ProgramToFirstPaint", {"BareWindowToFirstPaint"}}},
        {{"ProgramToFirstPaint", StartBound}});
}
