#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorsinta::bench {

// Registers a benchmark to be measured side by side with its references: in real time, as the
// user waits for it, in five repetitions of which the ratio checks take the fastest.
inline void Register(const char* name, void (*function)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, function)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->MinTime(0.2);
}

// A bound on the cost of one operation, as a multiple of the summed cost of its references.
struct TRatioBound {
    std::string Measured;
    std::vector<std::string> References;
    double Bound;
};

// A ratio printed for information, bounding nothing: the cost of one operation over the
// summed cost of its references.
struct TRatioReport {
    std::string Measured;
    std::vector<std::string> References;
};

// A bound on the time of one operation where the user waits for it whatever the machine
// does besides (a figure shown after an edit), in microseconds.
struct TTimeBound {
    std::string Measured;
    double Microseconds;
};

// Shows every run as the console does and keeps the fastest repetition of each benchmark:
// the fastest one is the least disturbed by other work on the machine.
class TFastestRunReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            const std::string& name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            const auto found = FFastest.find(name);
            FFastest[name] = found == FFastest.end() ? time : std::min(found->second, time);
        }
    }

    // Prints each ratio against its bound; false when one is missing or over its bound.
    bool CheckRatios(const std::vector<TRatioBound>& bounds) const
    {
        bool allWithin = true;
        std::printf("\n");
        for (const TRatioBound& bound : bounds) {
            const std::optional<double> ratio = Ratio(bound.Measured, bound.References);
            const bool within = ratio && *ratio <= bound.Bound;
            if (ratio)
                std::printf("%s = %.2f (at most %.2f) %s\n",
                            Quotient(bound.Measured, bound.References).c_str(), *ratio, bound.Bound,
                            within ? "ok" : "OVER");
            allWithin = allWithin && within;
        }
        return allWithin;
    }

    // Prints ratios that bound nothing: what plain Qt needs for the same visible work, so that
    // a reader tells the program's own cost from the toolkit's.
    void ReportRatios(const std::vector<TRatioReport>& reports) const
    {
        for (const TRatioReport& report : reports) {
            if (const std::optional<double> ratio = Ratio(report.Measured, report.References))
                std::printf("%s = %.2f (a report, not a bound)\n",
                            Quotient(report.Measured, report.References).c_str(), *ratio);
        }
    }

    // Prints each time against its bound; false when one is missing or over its bound.
    bool CheckTimes(const std::vector<TTimeBound>& bounds) const
    {
        bool allWithin = true;
        for (const TTimeBound& bound : bounds) {
            const auto found = FFastest.find(bound.Measured);
            if (found == FFastest.end()) {
                std::printf("%s: not measured\n", bound.Measured.c_str());
                allWithin = false;
                continue;
            }
            const bool within = found->second <= bound.Microseconds;
            std::printf("%s = %.1f us (at most %.1f us) %s\n", bound.Measured.c_str(),
                        found->second, bound.Microseconds, within ? "ok" : "OVER");
            allWithin = allWithin && within;
        }
        return allWithin;
    }

private:
    static std::string Quotient(const std::string& measured,
                                const std::vector<std::string>& references)
    {
        std::string sum;
        for (const std::string& reference : references)
            sum += (sum.empty() ? "" : " + ") + reference;
        return measured + " / (" + sum + ")";
    }

    // The measured time over the sum of its references; none, said so, where one is missing.
    std::optional<double> Ratio(const std::string& measured,
                                const std::vector<std::string>& references) const
    {
        double sum = 0;
        bool complete = FFastest.count(measured) != 0;
        for (const std::string& reference : references) {
            complete = complete && FFastest.count(reference) != 0;
            sum += complete ? FFastest.at(reference) : 0;
        }
        if (!complete || sum <= 0) {
            std::printf("%s: not measured\n", Quotient(measured, references).c_str());
            return std::nullopt;
        }
        return FFastest.at(measured) / sum;
    }

    std::map<std::string, double> FFastest; // microseconds per iteration
};

// Runs the registered benchmarks and checks the ratios and the times; the exit code.
inline int RunAndCheckTimes(int argc, char** argv, const std::vector<TRatioBound>& ratios,
                            const std::vector<TTimeBound>& times)
{
    benchmark::Initialize(&argc, argv);
    TFastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool ratiosWithin = reporter.CheckRatios(ratios);
    const bool timesWithin = reporter.CheckTimes(times);
    return ratiosWithin && timesWithin ? 0 : 1;
}

// Runs the registered benchmarks, checks the bounds and prints the reports after them; the
// program's exit code, which the reports never change.
inline int RunAndCheck(int argc, char** argv, const std::vector<TRatioBound>& bounds,
                       const std::vector<TRatioReport>& reports = {})
{
    benchmark::Initialize(&argc, argv);
    TFastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool within = reporter.CheckRatios(bounds);
    reporter.ReportRatios(reports);
    return within ? 0 : 1;
}

// Runs the registered benchmarks and prints the ratios against their bounds without failing:
// for the core's file operations, whose microseconds no user can feel, the bounds only say
// where they stood before.
inline int RunAndReport(int argc, char** argv, const std::vector<TRatioBound>& bounds)
{
    benchmark::Initialize(&argc, argv);
    TFastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!reporter.CheckRatios(bounds)) {
        std::printf("(a report only: these bounds do not fail the benchmark)\n");
    }
    return 0;
}

} // namespace vorsinta::bench
