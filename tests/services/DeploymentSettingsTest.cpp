#include <gtest/gtest.h>

#include "services/DeploymentSettings.h"

namespace ch {
namespace {

struct SettingsCase {
  const char* text;
  const char* named;  // the setting the message names; "" when valid
  const char* hidden = "";  // the key's own text, never in the message
};

class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, AreCheckedAndAProblemNamesTheFileAndTheSettingButNeverTheKey) {
  const SettingsCase& c = GetParam();
  DeploymentSettings settings;
  std::string problem;
  const bool valid = DeploymentSettings::Parse(c.text, settings, problem);
  EXPECT_EQ(valid, std::string(c.named).empty()) << problem;
  if (valid) return;
  EXPECT_EQ(problem.rfind("settings.json: ", 0), 0u) << problem;
  EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
  for (const char* key : {"0a1b2c3", "0A1B2C3D", "0a1b2c3d", "a1b2c3d4e", c.hidden})
    if (*key) {
      EXPECT_EQ(problem.find(key), std::string::npos) << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Settings,
    ::testing::Values(
        SettingsCase{R"({"adAppKey":"0a1b2c3d","storePage":"https://example.com/a","privacyPage":"http://example.com/p"})", ""},
        SettingsCase{R"({"adAppKey":"0A1B2C3D","storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey"},
        SettingsCase{R"({"adAppKey":"0a1b2c3","storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey"},
        SettingsCase{R"({"adAppKey":"a1b2c3d4e","storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey"},
        SettingsCase{R"({"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})", "adAppKey"},
        SettingsCase{R"({"adAppKey":"0a1b2c3d","storePage":"ftp://example.com/a","privacyPage":"https://example.com/p"})",
                     "storePage"},
        SettingsCase{R"({"adAppKey":"0a1b2c3d","storePage":"https://","privacyPage":"https://example.com/p"})", "storePage"},
        SettingsCase{R"x({"adAppKey":"0a1b2c3d","storePage":"https://example.com/a","privacyPage":"javascript:alert(1)"})x",
                     "privacyPage"},
        SettingsCase{R"({"adAppKey":"0a1b2c3d","storePage":"https://example.com/a","privacyPage":"https://exa mple.com"})",
                     "privacyPage"},
        SettingsCase{R"({"adAppKey":0,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})", "adAppKey"},
        SettingsCase{R"({"adAppKey":"0a1b2c3d", "storePage": )", "settings.json"},
        // A key of any other type is not echoed either.
        SettingsCase{R"({"adAppKey":71234568,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "71234568"},
        SettingsCase{R"({"adAppKey":7.5e13,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "7.5e13"},
        SettingsCase{R"({"adAppKey":-98765432,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "98765432"},
        SettingsCase{R"({"adAppKey":true,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "true"},
        SettingsCase{R"({"adAppKey":["9f8e7d6c"],"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "9f8e7d6c"},
        SettingsCase{R"({"adAppKey":{"k":"9f8e7d6c"},"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "9f8e7d6c"},
        SettingsCase{R"({"adAppKey":9f8e7d6c,"storePage":"https://example.com/a"})", "settings.json", "9f8e7d6c"},
        SettingsCase{R"({"adAppKey":"9f8e7d6c" "storePage":"https://example.com/a"})", "settings.json", "9f8e7d6c"},
        SettingsCase{R"({"adAppKey":1e4111111,"storePage":"https://example.com/a"})", "settings.json", "4111111"}));

}  // namespace
}  // namespace ch
