// The settings reader: any settings.json is read or refused with a message naming the file, a
// read app key is well formed, and a refused one never appears in the message.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/DeploymentSettings.h"

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The longest run of hexadecimal digits: the part of a key that a leak would show.
std::string LongestHexRun(const std::string& text) {
  std::string longest;
  std::string run;
  for (char c : text) {
    run = IsHex(c) ? run + c : std::string();
    if (run.size() > longest.size()) longest = run;
  }
  return longest;
}

void Check(const std::string& text, const std::string& key) {
  ch::DeploymentSettings settings;
  std::string problem;
  if (ch::DeploymentSettings::Parse(text, settings, problem)) {
    if (settings.adAppKey.size() != 8) std::abort();
    return;
  }
  if (problem.rfind("settings.json: ", 0) != 0) std::abort();
  // With a ':' the input may hold other members, whose values a message may rightly show.
  const std::string secret = key.find(':') == std::string::npos ? LongestHexRun(key) : std::string();
  if (secret.size() >= 6 && problem.find(secret) != std::string::npos) {
    std::fprintf(stderr, "the message shows the key: %s\n", problem.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Check(text, "");
  // The input as the key's value, of whatever type it spells.
  Check(R"({"storePage":"https://example.com/a","privacyPage":"https://example.com/p","adAppKey":)" + text + "}",
        text);
  return 0;
}
