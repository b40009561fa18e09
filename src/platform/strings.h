#pragma once
// Player-visible text in the player's language: one table per language under the content
// folder (strings/CODE.json, an object of key to UTF-8 text). The app chooses the language
// (the command line, else the system locale); a language without a table, and a key missing
// from the chosen table, fall back to English. Labels in scene files name their text by key
// ("key" on a Text); code asks Get or Format.
#include <string>
#include <string_view>
#include <vector>

namespace ch {

class Strings {
 public:
  static constexpr const char* kFallback = "en";

  // The language asked for ("zh", "en", ...); its table is read from the runtime's content
  // folder the first time a text is needed.
  static void SetLanguage(std::string code);
  // The language whose table is in use ("en" when the asked one has none).
  static const std::string& language();
  // The language of the system locale: LC_ALL, else LC_MESSAGES, else LANG ("zh_CN.UTF-8" is
  // "zh"); English for "C", "POSIX" or none.
  static std::string SystemLanguage();

  // The text of `key`; a key in no table is reported once and reads as itself.
  static const std::string& Get(std::string_view key);
  // The text of `key` with "{0}" replaced by `value`.
  static std::string Format(std::string_view key, std::string_view value);

  // The language codes with a table in `contentDir`, sorted.
  static std::vector<std::string> Languages(const std::string& contentDir);
  // Every key of one language's table, in file order; false with a message naming the file
  // when it is missing or broken.
  static bool ReadTable(const std::string& contentDir, const std::string& code,
                        std::vector<std::pair<std::string, std::string>>& entries, std::string& error);
  // Each character used by any table, once, in UTF-8 (what a font must hold).
  static std::string AllCharacters(const std::string& contentDir);
};

}  // namespace ch
