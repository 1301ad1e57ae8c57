// Running the registered benchmarks and reporting the figures the issues ask for.
#pragma once

#include <map>
#include <string>

// Runs every registered benchmark (each with repetitions, so medians exist) and returns the
// median real time per iteration, in nanoseconds, by benchmark name.
std::map<std::string, double> RunBenchmarks(int argc, char** argv, int repetitions = 9);
// Prints "figure NAME VALUE UNIT".
void PrintFigure(const std::string& name, double value, const std::string& unit);
// Median of a named benchmark in milliseconds; aborts with a message if it did not run.
double MedianMs(const std::map<std::string, double>& medians, const std::string& name);
