// Figures over repeated timings, shared by the benchmarks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle value; for an even count, the mean of the two middle ones.
inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The smallest value; of timings on a shared machine, the one that waited least.
inline double Least(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}
