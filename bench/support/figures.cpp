/*
 * Runs the registered benchmarks several times over and turns the results into named figures.
 * RunBenchmarks hands a reporter a map to fill; the library calls the reporter as results arrive,
 * and the filled map goes back to the caller, who looks values up with MedianMs and prints them
 * with PrintFigure.
 */
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Passes everything to the console and keeps the medians.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  explicit MedianReporter(std::map<std::string, double>* out)
      : ConsoleReporter(OO_Tabular), out_(out) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // Converts from the benchmark's own unit to nanoseconds: 2.5 ms becomes 2.5 * 1e9 / 1e3 =
      // 2500000.
      if (r.aggregate_name == "median") {
        (*out_)[r.run_name.function_name] =
            r.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(r.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  std::map<std::string, double>* out_;
};

}  // namespace

std::map<std::string, double> RunBenchmarks(int argc, char** argv, int repetitions) {
  std::vector<char*> args(argv, argv + argc);
  static std::string reps_flag;
  reps_flag = "--benchmark_repetitions=" + std::to_string(repetitions);
  char* reps = reps_flag.data();
  static char only[] = "--benchmark_report_aggregates_only=true";
  static char plain[] = "--benchmark_color=false";
  // Appended after the caller's flags, so these win where both set the same one.
  args.push_back(reps);
  args.push_back(only);
  args.push_back(plain);
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  std::map<std::string, double> medians;
  MedianReporter reporter(&medians);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return medians;
}

void PrintFigure(const std::string& name, double value, const std::string& unit) {
  std::printf("figure %s %.4g %s\n", name.c_str(), value, unit.c_str());
  std::fflush(stdout);
}

double MedianMs(const std::map<std::string, double>& medians, const std::string& name) {
  auto it = medians.find(name);
  // A benchmark left out by a filter flag ends the process here.
  if (it == medians.end()) {
    std::fprintf(stderr, "benchmark %s did not run\n", name.c_str());
    std::exit(1);
  }
  return it->second / 1e6;
}
