/*
 * Sets an unusable stored value aside before anything replaces it. The copy is flushed first, so
 * an interruption between the two steps leaves the original under its own key.
 */
#include "progress/DamagedPrefs.h"

#include "platform/prefs.h"
#include "platform/scene.h"

namespace ch {

void DamagedPrefs::KeepAside(const std::string& key, const std::string& problem) {
  Prefs& prefs = Prefs::Get();
  std::string aside = FreeKey(key);
  if (prefs.IsInt(key)) prefs.SetInt(aside, prefs.GetInt(key));
  else prefs.SetString(aside, prefs.GetString(key));
  prefs.Flush();
  Log::Error("prefs: stored \"", key, "\" ", problem, "; kept aside under \"", aside, "\"");
}

void DamagedPrefs::Replace(const std::string& key, const std::string& problem, int fallback) {
  KeepAside(key, problem);
  Prefs::Get().SetInt(key, fallback);
  Prefs::Get().Flush();
}

void DamagedPrefs::Replace(const std::string& key, const std::string& problem, const std::string& fallback) {
  KeepAside(key, problem);
  Prefs::Get().SetString(key, fallback);
  Prefs::Get().Flush();
}

std::string DamagedPrefs::FreeKey(const std::string& key) {
  std::string aside = key + ".damaged";
  // With "Hat.damaged" already taken, n starts at 2 and "Hat.damaged.2" is tried, then 3, so no
  // earlier copy is overwritten.
  for (int n = 2; Prefs::Get().HasKey(aside); ++n) aside = key + ".damaged." + std::to_string(n);
  return aside;
}

}  // namespace ch
