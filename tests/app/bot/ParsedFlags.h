#pragma once
// The command line as crewhunt would read these arguments, with what it printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace ch::test {

struct ParsedFlags {
  bool accepted = false;
  int exitCode = -1;
  CommandLine options;
  std::string message;  // what the parser wrote to stderr
};

inline ParsedFlags ParseFlags(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>("crewhunt")};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  ParsedFlags parsed;
  ::testing::internal::CaptureStderr();
  parsed.accepted = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), parsed.options, parsed.exitCode);
  parsed.message = ::testing::internal::GetCapturedStderr();
  return parsed;
}

}  // namespace ch::test
