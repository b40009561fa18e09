/*
 * Feeds settings texts to DeploymentSettings::Parse and checks both the verdict and the message.
 * One test body serves every row: a row that names no setting must be accepted, and each other row
 * must be refused with a message that starts with the file name and contains the row's named text.
 * No message may repeat the key, whatever type the key was written as and even where the text is
 * not valid JSON.
 */
#include <gtest/gtest.h>

#include "services/DeploymentSettings.h"
#include "support/CaseName.h"

namespace ch {
namespace {

struct SettingsCase {
  const char* label;
  const char* text;
  // Text that is broken as JSON has no single setting to blame, so those rows put "settings.json"
  // here.
  const char* named;  // the setting the message names; "" when valid
  // Set in the rows whose key differs from the ones the test body looks for in every message.
  const char* hidden = "";  // the key's own text, never in the message
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.label; }

class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, AreCheckedAndAProblemNamesTheFileAndTheSettingButNeverTheKey) {
  const SettingsCase& c = GetParam();
  DeploymentSettings settings;
  std::string problem;
  const bool valid = DeploymentSettings::Parse(c.text, settings, problem);
  // An empty name doubles as the expectation that the text is valid, so one comparison covers both
  // kinds of row.
  EXPECT_EQ(valid, std::string(c.named).empty()) << problem;
  // An accepted text has no message to examine.
  if (valid) return;
  EXPECT_EQ(problem.rfind("settings.json: ", 0), 0u) << problem;
  EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
  // Each message is searched for all of these, whichever row it belongs to. "0a1b2c3" is also the
  // start of "0a1b2c3d", so a key with its last character cut off is caught too. Empty entries are
  // skipped because an empty string is found at position 0 of any text, which would fail the
  // check.
  for (const char* key : {"0a1b2c3", "0A1B2C3D", "0a1b2c3d", "a1b2c3d4e", c.hidden})
    if (*key) {
      EXPECT_EQ(problem.find(key), std::string::npos) << problem;
    }
}

// The first rows fix the key's form: eight characters pass, while seven, nine or upper case do
// not. Pages may use http or https, but need a host and no spaces. ScriptPrivacyPage uses the raw
// string delimiter x because its text contains a parenthesis followed by a quote, which would end
// the literal. The negative key is looked up without its sign, so its digits are found either way.
// 1e4111111 is well-formed JSON but far above the largest double, about 1.8e308, so the row looks
// for the exponent's digits.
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
        SettingsCase{"CutShort", R"({"adAppKey":"0a1b2c3d", "storePage": )", "settings.json"},
        // A key of any other type is not echoed either.
        SettingsCase{"KeyAsANumber", R"({"adAppKey":71234568,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "71234568"},
        SettingsCase{"KeyAsAnExponent", R"({"adAppKey":7.5e13,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "7.5e13"},
        SettingsCase{"KeyAsANegativeNumber", R"({"adAppKey":-98765432,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "98765432"},
        SettingsCase{"KeyAsTrue", R"({"adAppKey":true,"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "true"},
        SettingsCase{"KeyInAnArray", R"({"adAppKey":["9f8e7d6c"],"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "9f8e7d6c"},
        SettingsCase{"KeyInAnObject", R"({"adAppKey":{"k":"9f8e7d6c"},"storePage":"https://example.com/a","privacyPage":"https://example.com/p"})",
                     "adAppKey", "9f8e7d6c"},
        SettingsCase{"KeyUnquoted", R"({"adAppKey":9f8e7d6c,"storePage":"https://example.com/a"})", "settings.json", "9f8e7d6c"},
        SettingsCase{"KeyBeforeAMissingComma", R"({"adAppKey":"9f8e7d6c" "storePage":"https://example.com/a"})", "settings.json", "9f8e7d6c"},
        SettingsCase{"KeyBeyondADouble", R"({"adAppKey":1e4111111,"storePage":"https://example.com/a"})", "settings.json", "4111111"}),
    test::CaseName());

}  // namespace
}  // namespace ch
