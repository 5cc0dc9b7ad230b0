#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

/// @brief The usual console report, which also notes the benchmarks that could not measure
/// (those that called state.SkipWithError), so that the program can fail when one did.
class CheckedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred)
                ++failed_;
        ConsoleReporter::ReportRuns(runs);
    }

    int failed() const { return failed_; }

private:
    int failed_ = 0;
};

/// @brief Runs the benchmarks that the command line selects, reporting to @p reporter; returns
/// the program's exit code: 1 when none ran or one could not measure.
inline int RunBenchmarks(CheckedReporter& reporter) {
    if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0) {
        std::fprintf(stderr, "no benchmark ran\n");
        return 1;
    }
    if (reporter.failed() > 0) {
        std::fprintf(stderr, "%d benchmark runs could not measure\n", reporter.failed());
        return 1;
    }
    return 0;
}
