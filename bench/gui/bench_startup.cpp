// The program's start-up until its first page is painted, side by side with a bare Qt Widgets
// window and with plain Qt showing what the first page shows, each a process of its own
// started afresh, on the offscreen platform unless QT_QPA_PLATFORM names another.
#include "BenchFiles.h"
#include "BenchRatios.h"

#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vorsinta::bench {
namespace {

// Starts the program and waits for its end; it must end well.
void RunToEnd(const char* program)
{
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not end well");
}

void ProgramToFirstPaint(benchmark::State& state)
{
    for (auto _ : state)
        RunToEnd(VORSINTA_STARTUP_PROBE);
}

void BareWindowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state)
        RunToEnd(VORSINTA_BARE_WINDOW_PROBE);
}

void PlainIntroductionToFirstPaint(benchmark::State& state)
{
    for (auto _ : state)
        RunToEnd(VORSINTA_PLAIN_INTRO_PROBE);
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program makes its data folder and its lock in the directory it starts in.
    if (chdir(BenchFolder().Path().c_str()) != 0)
        return 1;
    for (auto* benchmark :
         {benchmark::RegisterBenchmark("ProgramToFirstPaint", ProgramToFirstPaint),
          benchmark::RegisterBenchmark("BareWindowToFirstPaint", BareWindowToFirstPaint),
          benchmark::RegisterBenchmark("PlainIntroductionToFirstPaint",
                                       PlainIntroductionToFirstPaint)})
        benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->MinTime(0.5);
    return RunAndCheck(argc, argv, {{"ProgramToFirstPaint", {"BareWindowToFirstPaint"}, 1.2}},
                       {{"PlainIntroductionToFirstPaint", {"BareWindowToFirstPaint"}},
                        {"ProgramToFirstPaint", {"PlainIntroductionToFirstPaint"}}});
}
