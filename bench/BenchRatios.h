#pragma once

// The one runner of the benchmarks. Every operation is timed once per round, all of them in
// turn (program, plain, program, plain…), so that a change of load on the machine falls on
// each alike; each is then told by its median. The runner prints every median and every
// ratio, and fails only where a bound is passed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vorsinta::bench {

using TMilliseconds = std::chrono::duration<double, std::milli>;

// One operation: Run does it once, set-up included, and gives the time of the part that the
// user waits for.
struct TTimed {
    std::string Name;
    std::function<TMilliseconds()> Run;
};

// The time that operation takes.
template <typename TOperation> TMilliseconds TimeOf(TOperation&& operation)
{
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::steady_clock::now() - start;
}

// The time of one call among calls made in a row: for operations too short to time singly.
template <typename TOperation> TMilliseconds TimeOfEach(int calls, TOperation&& operation)
{
    return TimeOf([&] {
               for (int call = 0; call < calls; ++call)
                   operation();
           }) /
           calls;
}

// Keeps the compiler from dropping a computation whose result nothing else uses.
template <typename T> void KeepResult(const T& result)
{
    asm volatile("" : : "g"(&result) : "memory");
}

// A ratio printed for information, failing nothing: the operation's time over the summed
// times of its references (as a rule plain Qt doing the same visible work).
struct TReport {
    std::string Measured;
    std::vector<std::string> References;
};

// A wait the user would feel: fails when the operation's median takes longer.
struct TTimeBound {
    std::string Measured;
    double Milliseconds;
};

// The waits a user would feel, in milliseconds, on this machine pinned to two cores and at
// the largest problem the program allows.
constexpr double EditBound = 16; // one frame
constexpr double PageShowBound = 100;
constexpr double StartBound = 300;
constexpr double RobustnessFigureBound = 250; // after the edit

// A ratio that must hold: fails when the operation's time over its reference's is greater.
struct TRatioBound {
    std::string Measured;
    std::string Reference;
    double Bound;
};

class TAlternatingRunner {
public:
    // Times every operation rounds times, in turn; a first round warms up and is not counted.
    void Run(const std::vector<TTimed>& timed, int rounds)
    {
        std::map<std::string, std::vector<double>> times;
        for (int round = -1; round < rounds; ++round) {
            for (const TTimed& operation : timed) {
                const double time = operation.Run().count();
                if (round >= 0)
                    times[operation.Name].push_back(time);
            }
        }
        for (const TTimed& operation : timed) {
            std::vector<double>& all = times[operation.Name];
            std::sort(all.begin(), all.end());
            FMedian[operation.Name] = all[all.size() / 2];
            std::printf("%-40s median %9.3f ms  fastest %9.3f ms  slowest %9.3f ms\n",
                        operation.Name.c_str(), FMedian[operation.Name], all.front(), all.back());
        }
    }

    // Prints the reports and the bounds; false when a bound is passed or a name not measured.
    bool Check(const std::vector<TReport>& reports, const std::vector<TTimeBound>& times,
               const std::vector<TRatioBound>& ratios) const
    {
        bool allWithin = true;
        std::printf("\n");
        for (const TReport& report : reports) {
            double sum = 0;
            std::string quotient;
            for (const std::string& reference : report.References) {
                sum += Median(reference, allWithin);
                quotient += (quotient.empty() ? "" : " + ") + reference;
            }
            std::printf("%s / (%s) = %.2f (a report)\n", report.Measured.c_str(), quotient.c_str(),
                        Median(report.Measured, allWithin) / sum);
        }
        for (const TTimeBound& bound : times) {
            const double time = Median(bound.Measured, allWithin);
            const bool within = time <= bound.Milliseconds;
            std::printf("%s = %.1f ms (at most %.0f ms) %s\n", bound.Measured.c_str(), time,
                        bound.Milliseconds, within ? "ok" : "OVER");
            allWithin = allWithin && within;
        }
        for (const TRatioBound& bound : ratios) {
            const double ratio =
                Median(bound.Measured, allWithin) / Median(bound.Reference, allWithin);
            const bool within = ratio <= bound.Bound;
            std::printf("%s / %s = %.2f (at most %.2f) %s\n", bound.Measured.c_str(),
                        bound.Reference.c_str(), ratio, bound.Bound, within ? "ok" : "OVER");
            allWithin = allWithin && within;
        }
        return allWithin;
    }

private:
    double Median(const std::string& name, bool& allWithin) const
    {
        const auto found = FMedian.find(name);
        if (found != FMedian.end())
            return found->second;
        std::printf("%s: not measured\n", name.c_str());
        allWithin = false;
        return 0;
    }

    std::map<std::string, double> FMedian; // milliseconds
};

// Runs the operations in alternating rounds and checks them; the program's exit code.
inline int RunAndCheck(const std::vector<TTimed>& timed, const std::vector<TReport>& reports,
                       const std::vector<TTimeBound>& times = {},
                       const std::vector<TRatioBound>& ratios = {}, int rounds = 15)
{
    try {
        TAlternatingRunner runner;
        runner.Run(timed, rounds);
        return runner.Check(reports, times, ratios) ? 0 : 1;
    } catch (const std::exception& error) {
        std::printf("the benchmark failed: %s\n", error.what());
        return 2;
    }
}

} // namespace vorsinta::bench
