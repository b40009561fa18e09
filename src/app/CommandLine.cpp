/*
 * Turns the program's arguments into a CommandLine record, or stops with a message and an exit
 * code. Parse walks the arguments once, handing each value to a small checker that tests its form
 * and range, and afterwards tests the combinations of options that depend on each other. Refusals
 * go through Fail, which prints to stderr and sets code 2, while --help prints the usage text to
 * stdout and sets 0. A leading "prefs" takes a separate path that only gathers words for a later
 * step.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace ch {

const char* CommandLine::Usage() {
  // The limits in this text are typed by hand, as they are in the messages of Parse; a change to
  // kMaxLevels, kMaxSeconds or kMostInset has to be repeated in both.
  return "usage: crewhunt [options]\n"
         "       crewhunt prefs list|get KEY|set KEY TEXT|set-int KEY N|delete KEY [--data-dir DIR]\n"
         "  --headless        no window; fixed 1/60 s frames\n"
         "  --autoplay        a bot plays the game through the real input path\n"
         "  --levels N        with --autoplay: stop after N levels played, 1 to 1000000 (default 1)\n"
         "  --bot perfect|human with --autoplay: a bot that knows every route (default), or one with a\n"
         "                    person's reactions, aim and knowledge of only what the screen showed\n"
         "  --seconds S       stop after S seconds of game time, more than 0 and at most 86400\n"
         "  --seed N          seed of the game's random numbers, 0 to 18446744073709551615 (default 1)\n"
         "  --data-dir DIR    save data and logs (default $XDG_DATA_HOME/crewhunt or ~/.local/share/crewhunt)\n"
         "  --content DIR     content folder (default: the one beside the binary)\n"
         "  --screenshot FILE save a PNG of the last frame (desktop)\n"
         "  --lang CODE       language of the texts: en or zh (default: the system locale; English without a table)\n"
         "  --safe-area T,R,B,L  insets of the safe area in pixels, each 0 to 2000 (desktop testing)\n"
         "  --fps             show the frame-time overlay (F3 toggles it)\n"
         "  --tour DIR        save a screenshot of every screen into DIR, then quit (desktop)\n"
         "  --bench           print frame, load and memory figures at exit\n"
         "  --help            this text\n";
}

namespace {

// Always returns false, so that a caller can report and leave in one statement.
bool Fail(const std::string& message, int& exitCode) {
  std::fprintf(stderr, "crewhunt: %s (crewhunt --help lists the options)\n", message.c_str());
  exitCode = 2;
  return false;
}

constexpr int kMaxLevels = 1000000;
// One day of game time: longer runs are a typo, and the frame count must stay exact.
constexpr float kMaxSeconds = 86400.0f;

// The whole text is one number of T; from_chars refuses signs, spaces and values beyond T.
template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  // For "12x" this stores 12 and stops at the x, so out may be changed even when the result is
  // false. A leading minus is read for signed types: "-5" gives -5, and the callers' range checks
  // have to refuse it.
  auto [ptr, ec] = std::from_chars(text, end, out);
  // ec catches empty text and values too large for T; the end test catches trailing characters.
  return ec == std::errc() && ptr == end;
}

// The null test comes first because a flag at the end of the line has no value to pass.
bool ParseLevels(const char* text, int& out) { return text && ParseNumber(text, out) && out >= 1 && out <= kMaxLevels; }

// from_chars reads "nan" and "inf" as numbers; neither is a time.
bool ParseSeconds(const char* text, float& out) {
  return text && ParseNumber(text, out) && std::isfinite(out) && out > 0 && out <= kMaxSeconds;
}

constexpr int kMostInset = 2000;

// "T,R,B,L": four whole numbers of pixels.
bool ParseInsets(const char* text, std::array<int, 4>& out) {
  // text must not be null here; the caller tests it beforehand.
  std::string rest = text;
  for (std::size_t side = 0; side < out.size(); ++side) {
    std::size_t comma = rest.find(',');
    // A comma must follow every number but the last. "1,2,3" fails at the third, which has no
    // comma, and "1,2,3,4,5" at the fourth, which still has one.
    if ((comma == std::string::npos) != (side + 1 == out.size())) return false;
    std::string part = rest.substr(0, comma);
    // An empty part, as in "1,,3,4", fails as a number. The sides before a bad one are already
    // written, so out counts only when the result is true.
    if (!ParseNumber(part.c_str(), out[side]) || out[side] < 0 || out[side] > kMostInset) return false;
    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
  }
  return true;
}

// Checks the form alone, 1 to 8 lower-case letters: "en" passes and "en-US" does not. Whether
// texts exist for the code is not tested here.
bool ValidLanguage(const std::string& code) {
  return !code.empty() && code.size() <= 8 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

// False means the program should end with exitCode; on true exitCode is left untouched. Fields
// whose flags are absent keep the values the caller put in out, and after a refusal out may be
// partly filled.
bool CommandLine::Parse(int argc, char** argv, CommandLine& out, int& exitCode) {
  int i = 1;
  bool levelsGiven = false;
  bool botGiven = false;
  // Recognised only as the first argument. Every word except --data-dir and its folder is kept in
  // order and unchecked, so "prefs set-int Level 5 --data-dir d" leaves set-int, Level and 5.
  if (argc > 1 && std::strcmp(argv[1], "prefs") == 0) {
    for (i = 2; i < argc; ++i) {
      if (std::strcmp(argv[i], "--data-dir") == 0) {
        if (i + 1 >= argc) return Fail("--data-dir needs a folder", exitCode);
        out.dataDir = argv[++i];
      } else {
        out.prefsCommand.emplace_back(argv[i]);
      }
    }
    if (out.prefsCommand.empty()) return Fail("prefs needs a command", exitCode);
    return true;
  }
  for (; i < argc; ++i) {
    std::string flag = argv[i];
    // Steps i onto the value, so the loop's own increment then passes it. The next argument is
    // taken whatever it looks like: "--tour --fps" names a folder "--fps". At the end of the line
    // the result is null, which each option must refuse.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)what;
      return argv[++i];
    };
    // Ends the parse at once: options after it are not looked at, but a bad one before it has
    // already been refused.
    if (flag == "--help" || flag == "-h") {
      std::fputs(Usage(), stdout);
      exitCode = 0;
      return false;
    } else if (flag == "--headless") {
      out.headless = true;
    } else if (flag == "--bench") {
      out.bench = true;
    } else if (flag == "--autoplay") {
      out.autoplay = true;
    } else if (flag == "--levels") {
      const char* v = value("levels");
      if (!ParseLevels(v, out.levels)) return Fail("--levels needs a whole number from 1 to 1000000", exitCode);
      // Remembered apart, since the value alone cannot tell a given "--levels 1" from the default.
      levelsGiven = true;
    } else if (flag == "--bot") {
      const char* v = value("bot");
      // A missing value becomes empty text and is refused with the other unknown kinds.
      const std::string kind = v ? v : "";
      if (kind != "perfect" && kind != "human") return Fail("--bot needs perfect or human", exitCode);
      out.humanBot = kind == "human";
      botGiven = true;
    } else if (flag == "--seconds") {
      const char* v = value("seconds");
      // Read into a local first, so that out.seconds is set only by an accepted value.
      float s = 0;
      if (!ParseSeconds(v, s)) return Fail("--seconds needs a number of seconds above 0 and at most 86400", exitCode);
      out.seconds = s;
    } else if (flag == "--seed") {
      const char* v = value("seed");
      if (!v || !ParseNumber(v, out.seed))
        return Fail("--seed needs a whole number from 0 to 18446744073709551615", exitCode);
    } else if (flag == "--data-dir") {
      const char* v = value("data-dir");
      if (!v || !*v) return Fail("--data-dir needs a folder", exitCode);
      out.dataDir = v;
    } else if (flag == "--screenshot") {
      const char* v = value("screenshot");
      if (!v || !*v) return Fail("--screenshot needs a file name", exitCode);
      out.screenshot = v;
    } else if (flag == "--lang") {
      const char* v = value("lang");
      if (!v || !ValidLanguage(v)) return Fail("--lang needs a language code of lower-case letters, such as en or zh", exitCode);
      out.language = v;
    } else if (flag == "--safe-area") {
      const char* v = value("safe-area");
      std::array<int, 4> insets{};
      if (!v || !ParseInsets(v, insets))
        return Fail("--safe-area needs four insets TOP,RIGHT,BOTTOM,LEFT in pixels, each 0 to 2000", exitCode);
      out.safeArea = insets;
    } else if (flag == "--tour") {
      const char* v = value("tour");
      if (!v || !*v) return Fail("--tour needs a folder", exitCode);
      out.tourDir = v;
    } else if (flag == "--fps") {
      out.fps = true;
    } else if (flag == "--content") {
      const char* v = value("content");
      if (!v || !*v) return Fail("--content needs a folder", exitCode);
      out.contentDir = v;
    } else {
      return Fail("unknown option '" + flag + "'", exitCode);
    }
  }
  // These tests wait until all arguments are read, so the order does not matter: "--levels 3
  // --autoplay" is as good as the reverse.
  if (levelsGiven && !out.autoplay) return Fail("--levels goes with --autoplay", exitCode);
  if (botGiven && !out.autoplay) return Fail("--bot goes with --autoplay", exitCode);
  if (!out.screenshot.empty() && out.headless) return Fail("--screenshot needs a window", exitCode);
  if (!out.tourDir.empty() && (out.headless || out.autoplay)) return Fail("--tour needs a window and no --autoplay", exitCode);
  return true;
}

}  // namespace ch
