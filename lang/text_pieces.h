// The pieces every message is joined from: fixed texts of the edition around
// decimal numbers (or a name), and the word forms that follow a count.
#pragma once

#include <string>
#include <string_view>

// before + n + after
struct TextWithNumber {
  std::string_view before;
  std::string_view after;
  std::string With(long long n) const {
    return std::string(before) + std::to_string(n) + std::string(after);
  }
};

// before + a + middle + b + after
struct TextWithTwoNumbers {
  std::string_view before;
  std::string_view middle;
  std::string_view after;
  std::string With(long long a, long long b) const {
    return std::string(before) + std::to_string(a) + std::string(middle) + std::to_string(b) +
           std::string(after);
  }
};

// before + a + middle1 + b + middle2 + c + after
struct TextWithThreeNumbers {
  std::string_view before;
  std::string_view middle1;
  std::string_view middle2;
  std::string_view after;
  std::string With(long long a, long long b, long long c) const {
    return std::string(before) + std::to_string(a) + std::string(middle1) + std::to_string(b) +
           std::string(middle2) + std::to_string(c) + std::string(after);
  }
};

// before + name + after
struct TextWithName {
  std::string_view before;
  std::string_view after;
  std::string With(std::string_view name) const {
    return std::string(before) + std::string(name) + std::string(after);
  }
};

// The word that follows a count: one (1), few (2..4) or many (0, 5 and more).
// English tables give few and many the same text; Slovak ones differ.
struct NumberForms {
  std::string_view one;
  std::string_view few;
  std::string_view many;
  std::string_view For(long long n) const {
    if (n == 1) return one;
    if (n >= 2 && n <= 4) return few;
    return many;
  }
  std::string With(long long n) const { return std::to_string(n) + std::string(For(n)); }
};
