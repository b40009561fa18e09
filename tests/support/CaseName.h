#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace ch::test {

// Names a parameterised case after what its parameter prints as (a PrintTo beside the case type), so
// ctest lists "Suite.Test/KillThenFullBar" rather than an index or a byte dump. A minus sign before a
// digit reads "Minus"; other runs of characters a test name cannot hold become one underscore.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return Tidy(::testing::PrintToString(info.param));
  }

  static std::string Tidy(const std::string& printed) {
    std::string name;
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const unsigned char c = printed[i];
      const bool negative = c == '-' && i + 1 < printed.size() && std::isdigit(static_cast<unsigned char>(printed[i + 1]));
      if (negative) {
        name += "Minus";
      } else if (std::isalnum(c)) {
        name += static_cast<char>(c);
      } else if (!name.empty() && name.back() != '_') {
        name += '_';
      }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "Empty" : name;
  }
};

}  // namespace ch::test
