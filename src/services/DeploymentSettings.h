#pragma once
#include <string>

namespace ch {

// The deployment's settings from content/settings.json: the ad-mediation app key (8 lower-case
// hexadecimal characters, never logged) and the store and privacy-policy pages (http or https).
class DeploymentSettings {
 public:
  static constexpr const char* kFile = "settings.json";

  std::string adAppKey;
  std::string storePage;
  std::string privacyPage;

  template <class V>
  void VisitFields(V& v) {
    v("adAppKey", adAppKey);
    v("storePage", storePage);
    v("privacyPage", privacyPage);
  }

  // Reads and checks the settings file of the content folder and makes it current; false after
  // one error line naming the file and the setting, leaving the current settings as they were.
  static bool Load();
  // The same for a given text; `problem` names the file and the setting that is wrong.
  static bool Parse(const std::string& text, DeploymentSettings& out, std::string& problem);
  static const DeploymentSettings& Get();

 private:
  static bool IsAppKey(const std::string& key);
  bool Check(std::string& problem) const;
  static DeploymentSettings& Current();
};

}  // namespace ch
