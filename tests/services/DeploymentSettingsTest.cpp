#include <gtest/gtest.h>

#include "services/DeploymentSettings.h"
#include "support/CaseName.h"

namespace ch {
namespace {

struct SettingsCase {
  const char* label;
  const char* text;
  const char* named;  // the setting the message names; "" when valid
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.label; }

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
  for (const char* key : {"0a1b2c3", "0A1B2C3D", "0a1b2c3d", "a1b2c3d4e"}) EXPECT_EQ(problem.find(key), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Settings,
    ::testing::Values(
        SettingsCase{"Valid", R"({"adAppKey":"0a1b2c3d","storePage":"https://example.com/a","privacyPage":"http://example.com/p"})", ""},
        SettingsCase{"UpperCaseKey", R"({"adAppKey":"0A1B2C3D","storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey"},
        SettingsCase{"ShortKey", R"({"adAppKey":"0a1b2c3","storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey"},
        SettingsCase{"LongKey", R"({"adAppKey":"a1b2c3d4e","storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey"},
        SettingsCase{"MissingKey", R"({"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})", "adAppKey"},
        SettingsCase{"FtpStorePage", R"({"adAppKey":"0a1b2c3d","storePage":"ftp://example.com/a","privacyPage":"https://example.com/p"})",
                     "storePage"},
        SettingsCase{"StorePageWithoutHost", R"({"adAppKey":"0a1b2c3d","storePage":"https://","privacyPage":"https://example.com/p"})", "storePage"},
        SettingsCase{"ScriptPrivacyPage", R"x({"adAppKey":"0a1b2c3d","storePage":"https://example.com/a","privacyPage":"javascript:alert(1)"})x",
                     "privacyPage"},
        SettingsCase{"PrivacyPageWithASpace", R"({"adAppKey":"0a1b2c3d","storePage":"https://example.com/a","privacyPage":"https://exa mple.com"})",
                     "privacyPage"},
        SettingsCase{"NumericKey", R"({"adAppKey":0,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})", "adAppKey"},
        SettingsCase{"CutShort", R"({"adAppKey":"0a1b2c3d", "storePage": )", "settings.json"}),
                         test::CaseName());

}  // namespace
}  // namespace ch
