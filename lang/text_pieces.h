// Fixed pieces around decimal numbers, the way every message is joined.
#pragma once

#include <string>
#include <string_view>

// before + n + after
struct Around {
  std::string_view before;
  std::string_view after;
  std::string With(long long n) const {
    return std::string(before) + std::to_string(n) + std::string(after);
  }
};

// before + a + middle + b + after
struct Around2 {
  std::string_view before;
  std::string_view middle;
  std::string_view after;
  std::string With(long long a, long long b) const {
    return std::string(before) + std::to_string(a) + std::string(middle) + std::to_string(b) +
           std::string(after);
  }
};
