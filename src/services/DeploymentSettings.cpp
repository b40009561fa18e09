#include "services/DeploymentSettings.h"

#include "platform/json.h"
#include "platform/scene.h"
#include "platform/web.h"

namespace ch {

namespace {
constexpr std::size_t kAppKeyLength = 8;

// The reader's message may show the text where it stopped or the value it found in a member of
// the wrong kind; either could be the app key, whatever its type. A syntax error keeps only its
// place in the file.
std::string WithoutValues(const std::string& error) {
  if (const std::size_t column = error.find(", column "); column != std::string::npos)
    return error.substr(0, error.find(':', column));
  if (error.find("adAppKey") != std::string::npos) return error.substr(0, error.find(", found"));
  return error;
}
}  // namespace

bool DeploymentSettings::Load() {
  const TextAsset* file = AssetStore::Get().Find<TextAsset>(kFile);
  DeploymentSettings loaded;
  std::string problem = std::string(kFile) + ": file not found in the content folder";
  if (!file->found || !Parse(file->text, loaded, problem)) {
    Log::Error(problem);
    return false;
  }
  Current() = loaded;
  return true;
}

bool DeploymentSettings::Parse(const std::string& text, DeploymentSettings& out, std::string& problem) {
  DeploymentSettings parsed;
  std::string error;
  if (!FromJson(text, parsed, error)) {
    problem = std::string(kFile) + ": " + WithoutValues(error);
    return false;
  }
  if (!parsed.Check(problem)) return false;
  out = parsed;
  return true;
}

// The messages name the setting but never repeat the key's value.
bool DeploymentSettings::Check(std::string& problem) const {
  if (!IsAppKey(adAppKey)) problem = "\"adAppKey\" must be 8 lower-case hexadecimal characters";
  else if (!IsWebAddress(storePage)) problem = "\"storePage\" must be an http:// or https:// address";
  else if (!IsWebAddress(privacyPage)) problem = "\"privacyPage\" must be an http:// or https:// address";
  else return true;
  problem = std::string(kFile) + ": " + problem;
  return false;
}

bool DeploymentSettings::IsAppKey(const std::string& key) {
  if (key.size() != kAppKeyLength) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

const DeploymentSettings& DeploymentSettings::Get() { return Current(); }

DeploymentSettings& DeploymentSettings::Current() {
  static DeploymentSettings settings;
  return settings;
}

}  // namespace ch
