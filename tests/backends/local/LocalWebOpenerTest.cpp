/*
 * Checks that opening a web address runs xdg-open with that address as its one argument, that
 * other addresses are refused, and that log-only mode starts nothing. The fixture puts a script
 * first on PATH that writes its arguments to a file; the tests read that file or check that it is
 * absent.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "backends/local/LocalWebOpener.h"

namespace ch {
namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open first on PATH that writes each argument it gets on a line of its own.
class WebOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs side by side apart; remove_all clears what an earlier run with the
    // same id may have left.
    dir = fs::temp_directory_path() / ("crewhunt-web-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path fake = dir / "xdg-open";
    // The script writes args.tmp and then renames it, so WaitForArgs, which looks for args, cannot
    // read a half-written list.
    std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (dir / "args").string()
                        << ".tmp'\nmv '" << (dir / "args").string() << ".tmp' '" << (dir / "args").string() << "'\n";
    fs::permissions(fake, fs::perms::owner_all);
    savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(dir);
  }
  std::string WaitForArgs() {
    // The script is a process of its own, so this polls for up to 200 x 10 ms = 2 seconds. If the
    // file never comes, the result is an empty string.
    for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "args");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir;
  std::string savedPath;
};

// Without a shell, characters a shell would act on reach xdg-open untouched, as one argument.
TEST_F(WebOpening, StartsXdgOpenWithTheAddressAsItsOneArgument) {
  const std::string address = "https://example.com/a;touch${IFS}x&b=$(id)|`id`";
  LocalWebOpener opener(LocalWebOpener::Mode::Launch);
  opener.OpenURL(address);
  // One line for each argument: a single line equal to the address shows it was neither split nor
  // expanded.
  EXPECT_EQ(WaitForArgs(), address + "\n");
  // A shell would have run the touch and left a file named x here.
  EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

TEST_F(WebOpening, RefusesAnythingButHttpAndHttps) {
  LocalWebOpener opener(LocalWebOpener::Mode::Launch);
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-h", "https://a b", "mailto:x@example.com"})
    opener.OpenURL(address);
  // Nothing reports that no process was started, so the test gives a wrongly started one time to
  // leave its file.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(dir / "args"));
}

TEST_F(WebOpening, WithoutADesktopItOnlyLogs) {
  LocalWebOpener opener(LocalWebOpener::Mode::LogOnly);
  opener.OpenURL("https://example.com/privacy");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(dir / "args"));
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNoSpaces) {
  for (const char* ok : {"http://example.com", "https://example.com/a?b=c#d", "https://x"}) EXPECT_TRUE(IsWebAddress(ok)) << ok;
  for (const char* bad : {"", "https://", "http:///x", "HTTPS://example.com", "https://a\tb", "https://a\nb", "ftp://x",
                          " https://x"})
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace ch
