/*
 * Runs one preferences command against the store in the data directory. The first word picks a
 * verb from a table, the word count is checked against it, and only then is the store opened and
 * the handler called. Handlers share an Invocation, write results to one stream and complaints to
 * the other, and return the exit code. Those that change something finish through Saved.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <functional>
#include <map>

#include "backends/sqlite/SqlitePrefs.h"

namespace ch {

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: crewhunt prefs list | get KEY | set KEY TEXT | set-int KEY N | delete KEY";

// Holds references only, so it must not outlive the RunPrefsCommand call that builds it.
struct Invocation {
  const std::vector<std::string>& args;
  SqlitePrefs& prefs;
  std::ostream& out;
  std::ostream& err;
};

// The store logs why a flush failed.
int Saved(const Invocation& in) {
  // The order matters: the flush is requested, then waited for, and only then do changes still
  // unsaved mean failure.
  in.prefs.Flush();
  in.prefs.WaitUntilWritten();
  return in.prefs.hasUnsavedChanges() ? kFailed : kDone;
}

int Absent(const Invocation& in, const std::string& key) {
  in.err << "no preference named \"" << key << "\" in " << in.prefs.path() << "\n";
  return kFailed;
}

int List(const Invocation& in) {
  for (const std::string& key : in.prefs.Keys()) {
    if (in.prefs.IsInt(key)) {
      in.out << key << "\tint\t" << in.prefs.GetInt(key) << "\n";
    } else {
      in.out << key << "\ttext\t" << in.prefs.GetString(key) << "\n";
    }
  }
  return kDone;
}

int Get(const Invocation& in) {
  // The index is valid because RunPrefsCommand has already matched the word count to the verb.
  const std::string& key = in.args[1];
  if (!in.prefs.HasKey(key)) return Absent(in, key);
  if (in.prefs.IsInt(key)) {
    in.out << in.prefs.GetInt(key) << "\n";
  } else {
    in.out << in.prefs.GetString(key) << "\n";
  }
  return kDone;
}

int Set(const Invocation& in) {
  in.prefs.SetString(in.args[1], in.args[2]);
  return Saved(in);
}

int SetInt(const Invocation& in) {
  const std::string& text = in.args[2];
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that does not fit, so 12ab yields 12 with the pointer
  // short of the end and is refused. Out-of-range numbers set the error code.
  if (text.empty() || ec != std::errc() || ptr != end) {
    in.err << "set-int: \"" << text << "\" is not an integer from -2147483648 to 2147483647\n";
    return kUsage;
  }
  in.prefs.SetInt(in.args[1], value);
  return Saved(in);
}

int Delete(const Invocation& in) {
  const std::string& key = in.args[1];
  if (!in.prefs.HasKey(key)) return Absent(in, key);
  in.prefs.DeleteKey(key);
  return Saved(in);
}

struct Verb {
  // An exact count: set name Ann has 3 words and passes, while set name Ann Lee has 4 and gets the
  // usage text, so text with spaces must arrive as one argument.
  std::size_t words;  // including the verb itself
  int (*run)(const Invocation&);
};

const std::map<std::string, Verb, std::less<>>& Verbs() {
  static const std::map<std::string, Verb, std::less<>> verbs = {
      {"list", {1, &List}}, {"get", {2, &Get}}, {"set", {3, &Set}},
      {"set-int", {3, &SetInt}}, {"delete", {2, &Delete}},
  };
  return verbs;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                    std::ostream& err) {
  // No arguments at all is treated like an unknown verb.
  auto verb = args.empty() ? Verbs().end() : Verbs().find(args[0]);
  if (verb == Verbs().end() || verb->second.words != args.size()) {
    err << kUsageText << "\n";
    return kUsage;
  }
  SqlitePrefs prefs(SqlitePrefs::FileIn(dataDir));
  if (!prefs.isOpen()) return kFailed;  // the store logged why
  return verb->second.run(Invocation{args, prefs, out, err});
}

}  // namespace ch
