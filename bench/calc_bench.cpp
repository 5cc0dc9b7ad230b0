// Calculate and NumberFromText against their floors: the standard conversions they are built on.
// Prints the ratios after the usual table; the goals are in bench/README.md.
#include "calc/motor.h"
#include "calc/number_from_text.h"
#include "checked_reporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

const std::array<std::string_view, 5> kExample{"50", "1", "370", "4", "1000"};

std::string Digits(std::size_t count) {
    std::string digits(count, '0');
    for (std::size_t i = 0; i < count; ++i)
        digits[i] = static_cast<char>('1' + i % 9);
    return digits;
}

// The same digits with a blank after every third one, as a user groups thousands.
std::string Grouped(const std::string& digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 3 == 0)
            grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

void BM_Calculate(benchmark::State& state) {
    std::array<std::string, 3> boxes;
    for (auto _ : state) {
        calc::Calculate(kExample, [&](calc::Output box, const std::string& text) {
            boxes[static_cast<std::size_t>(box)] = text;
        });
        benchmark::DoNotOptimize(boxes);
    }
}

// Five conversions in, three out: what any calculation of these boxes must do.
void BM_CalculateFloor(benchmark::State& state) {
    std::array<std::string, 3> boxes;
    const std::array<int, 3> results{314, 163, 3};
    for (auto _ : state) {
        std::array<double, 5> values{};
        for (std::size_t i = 0; i < kExample.size(); ++i)
            std::from_chars(kExample[i].data(), kExample[i].data() + kExample[i].size(), values[i]);
        benchmark::DoNotOptimize(values);
        for (std::size_t i = 0; i < results.size(); ++i) {
            char buffer[8];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, results[i]).ptr;
            boxes[i].assign(buffer, end);
        }
        benchmark::DoNotOptimize(boxes);
    }
}

void ReadNumber(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        double value = 0;
        try {
            value = calc::NumberFromText(text);
        } catch (const calc::CalculationError&) {
            // a megabyte of digits is beyond the double range: the real outcome
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void FromChars(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        double value = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

const std::string kDigits1M = Digits(1'000'000);
const std::string kDigits10M = Digits(10'000'000);
const std::string kGrouped1M = Grouped(kDigits1M);
const std::string kGrouped10M = Grouped(kDigits10M);

// Times in nanoseconds per iteration, by benchmark name.
class RatioReporter : public CheckedReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The median of the repetitions where there are some, else the one run.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        CheckedReporter::ReportRuns(runs);
    }

    double TimeOf(const std::string& name) const {
        if (const auto median = medians_.find(name); median != medians_.end())
            return median->second;
        const auto time = times_.find(name);
        return time == times_.end() ? 0.0 : time->second;
    }

    // Prints the ratio of the two times, against its goal if it has one; returns whether both
    // were measured.
    bool PrintRatio(const char* label, const std::string& measured, const std::string& floor,
                    std::optional<double> goal) const {
        const double m = TimeOf(measured);
        const double f = TimeOf(floor);
        if (m == 0.0 || f == 0.0) {
            std::printf("%-52s not measured\n", label);
            return false;
        }
        const double ratio = m / f;
        if (goal)
            std::printf("%-52s %6.2fx  (goal <= %.2fx) %s\n", label, ratio, *goal,
                        ratio <= *goal ? "ok" : "OVER");
        else
            std::printf("%-52s %6.2fx\n", label, ratio);
        return true;
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

} // namespace

// Repeated, and judged by the medians: a ratio of two single runs moves with the machine's load.
BENCHMARK(BM_Calculate)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_CalculateFloor)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ReadNumber, plain_1MB, kDigits1M)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadNumber, plain_10MB, kDigits10M)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FromChars, plain_1MB, kDigits1M)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FromChars, plain_10MB, kDigits10M)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadNumber, grouped_1MB, kGrouped1M)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadNumber, grouped_10MB, kGrouped10M)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    int status = RunBenchmarks(reporter);
    std::printf("\n");
    const struct {
        const char* label;
        const char* measured;
        const char* floor;
        std::optional<double> goal;
    } ratios[] = {
        {"Calculate / five from_chars + three to_chars", "BM_Calculate/repeats:9",
         "BM_CalculateFloor/repeats:9", 2.0},
        {"NumberFromText / from_chars, 10 MB of digits", "ReadNumber/plain_10MB",
         "FromChars/plain_10MB", 1.5},
        // What the blanks between groups of digits cost, for the record.
        {"NumberFromText, grouped / from_chars, same digits", "ReadNumber/grouped_10MB",
         "FromChars/plain_10MB", std::nullopt},
        {"NumberFromText, plain: 10 MB / 1 MB", "ReadNumber/plain_10MB", "ReadNumber/plain_1MB",
         11.0},
        {"NumberFromText, grouped: 10 MB / 1 MB", "ReadNumber/grouped_10MB",
         "ReadNumber/grouped_1MB", 11.0},
    };
    for (const auto& ratio : ratios)
        if (!reporter.PrintRatio(ratio.label, ratio.measured, ratio.floor, ratio.goal))
            status = 1;
    benchmark::Shutdown();
    return status;
}
