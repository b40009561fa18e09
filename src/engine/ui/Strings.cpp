/*
 * Looks up texts by key in the asked language's JSON table, then in the fallback table, and as a
 * last resort gives back the key itself. One shared state holds both tables. Lookups go through
 * Ready, which loads them on first use and again after SetLanguage or a change of content folder.
 * Languages, ReadTable and AllCharacters read the folder directly and leave that state alone.
 */
#include "platform/strings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/json.h"
#include "platform/scene.h"

namespace ch {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct Loaded {
  // What SetLanguage was given. The language field below is what the texts really come from, and
  // stays at the fallback when the asked table is missing or broken.
  std::string asked = Strings::kFallback;
  std::string language = Strings::kFallback;
  std::string contentDir;
  bool ready = false;
  Table chosen, fallback;
  // Keys already logged as missing, so each is logged once per load. Get also returns references
  // to these strings, which the set's nodes keep in place as more are added.
  std::set<std::string, std::less<>> reported;
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

std::string TablePath(const std::string& contentDir, const std::string& code) {
  return contentDir + "/strings/" + code + ".json";
}

bool ReadInto(const std::string& contentDir, const std::string& code, Table& table, std::string& error) {
  std::vector<std::pair<std::string, std::string>> entries;
  if (!Strings::ReadTable(contentDir, code, entries, error)) return false;
  table = Table(entries.begin(), entries.end());
  return true;
}

// The table of the runtime's content folder, read again when a test runs on another folder.
// The folder is read by reference: a copy of its path would allocate on every text a popup
// shows.
Loaded& Ready() {
  static const std::string kDefaultDir = "content";
  Loaded& s = State();
  const std::string& dir = Runtime::Exists() ? Runtime::Get().contentDir() : kDefaultDir;
  // The folder is part of the check because the runtime's content folder can differ from the one
  // last loaded.
  if (s.ready && s.contentDir == dir) return s;
  // Set before reading, so a table that fails to load is logged once and not read again at every
  // lookup.
  s.ready = true;
  s.contentDir = dir;
  s.reported.clear();
  std::string error;
  if (!ReadInto(dir, Strings::kFallback, s.fallback, error)) Log::Error(error);
  s.language = Strings::kFallback;
  s.chosen.clear();
  if (s.asked == Strings::kFallback) return s;
  if (!std::filesystem::exists(TablePath(dir, s.asked))) {
    Log::Warning("strings: no table for the language '", s.asked, "'; the texts are in English");
  } else if (ReadInto(dir, s.asked, s.chosen, error)) {
    s.language = s.asked;
  } else {
    Log::Error(error, "; the texts are in English");
  }
  return s;
}

std::string LanguageOf(const char* locale) {
  std::string text = locale ? locale : "";
  std::size_t end = text.find_first_of("_.@");
  // "pt_BR.UTF-8" is cut at the underscore to "pt". Without a separator, end is npos and the whole
  // text is kept. "C.UTF-8" becomes "c", which names no language and gives an empty code.
  std::string code = text.substr(0, end);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return code == "c" || code == "posix" ? std::string() : code;
}

// Bytes in the UTF-8 sequence that starts with `lead` (a stray byte counts as one).
std::size_t SequenceLength(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

}  // namespace

void Strings::SetLanguage(std::string code) {
  State().asked = code.empty() ? kFallback : std::move(code);
  // Only marks the tables stale; the next lookup reloads them. References that Get returned before
  // then must not be used after it.
  State().ready = false;
}

const std::string& Strings::language() { return Ready().language; }

std::string Strings::SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // with LANG=de_DE gives the fallback, not "de".
    if (value && *value) {
      std::string code = LanguageOf(value);
      return code.empty() ? kFallback : code;
    }
  }
  return kFallback;
}

// The reference points into the tables or the reported set, so it holds until the next reload.
const std::string& Strings::Get(std::string_view key) {
  Loaded& s = Ready();
  if (auto it = s.chosen.find(key); it != s.chosen.end()) return it->second;
  if (auto it = s.fallback.find(key); it != s.fallback.end()) return it->second;
  auto [it, fresh] = s.reported.emplace(key);
  if (fresh) Log::Error("strings: no text for the key '", key, "' in ", TablePath(s.contentDir, kFallback));
  return *it;
}

std::string Strings::Format(std::string_view key, std::string_view value) {
  std::string text = Get(key);
  // Replaces just the first {0}. A text without one comes back unchanged, and a {0} inside the
  // value is not expanded.
  if (std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

std::vector<std::string> Strings::Languages(const std::string& contentDir) {
  std::vector<std::string> codes;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(contentDir + "/strings", ec))
    if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
  // Directory order is unspecified; sorting makes this list, and the character order in
  // AllCharacters, the same on each run.
  std::sort(codes.begin(), codes.end());
  return codes;
}

bool Strings::ReadTable(const std::string& contentDir, const std::string& code,
                        std::vector<std::pair<std::string, std::string>>& entries, std::string& error) {
  const std::string path = TablePath(contentDir, code);
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  JsonDocument document;
  std::string problem;
  if (!JsonDocument::Parse(text.str(), document, problem)) {
    error = path + ": " + problem;
    return false;
  }
  const JsonValue root = document.root();
  if (!root.isObject()) {
    error = path + ": must be an object of key to text";
    return false;
  }
  entries.clear();
  for (std::size_t i = 0; i < root.size(); ++i) {
    std::string value;
    // A single value that is not a string fails the whole table. The entries read before it are
    // still in the list, so callers must use the list only when the result is true.
    if (!root.At(i).Get(value)) {
      error = path + ": the text of '" + root.NameAt(i) + "' must be a string, not " + root.At(i).Describe();
      return false;
    }
    entries.emplace_back(root.NameAt(i), std::move(value));
  }
  return true;
}

std::string Strings::AllCharacters(const std::string& contentDir) {
  std::set<std::string> seen;
  std::string all;
  for (const std::string& code : Languages(contentDir)) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;
    if (!ReadTable(contentDir, code, entries, error)) continue;
    for (const auto& entry : entries)
      for (std::size_t i = 0; i < entry.second.size();) {
        // substr stops at the end of the text, so a sequence cut short there is taken as it is.
        // The piece has at least one byte, so the loop moves on.
        std::string character = entry.second.substr(i, SequenceLength(static_cast<unsigned char>(entry.second[i])));
        i += character.size();
        if (seen.insert(character).second) all += character;
      }
  }
  return all;
}

}  // namespace ch
