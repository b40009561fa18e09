/*
 * Feeds the scene loader one broken piece of content at a time and checks how it refuses it. Each
 * LoaderFault holds a small set of files as text, the scene to load and the phrases its message
 * must contain. SetUp starts a runtime with those files, the parameterized test loads the scene
 * while capturing stderr, and TearDown drops the runtime and then empties the process-wide
 * AssetStore. The plain tests at the end cover names that load or read as missing, and clean up by
 * hand in the same order.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "Probe.h"
#include "support/CaseName.h"
#include "support/RuntimeHarness.h"

namespace ch::test {
namespace {

using ::testing::HasSubstr;

// Needs a Probe somewhere in the scene, as the HUD needs the level's manager.
class NeedsProbe : public Component {
 public:
  // The need is declared while fields are read, and it holds even for an entry with no "fields"
  // member, as the Missing case shows.
  void ReadFields(FieldReader& fields) override { fields.Require<Probe>("Probe"); }
};
CH_REGISTER_COMPONENT(NeedsProbe);

// Names a text asset, as a label names its strings table.
class ReadsText : public Component {
 public:
  void ReadFields(FieldReader& fields) override { fields("text", text); }
  TextAsset* text = nullptr;
};
CH_REGISTER_COMPONENT(ReadsText);

// `depth` objects, each the only child of the one before, the last holding `innermost`.
std::string Nested(int depth, const std::string& innermost = "{}") {
  // Nested(2) gives {"name":"n","children":[{"name":"n","children":[{}]}]}, two wrappers around
  // the innermost object. Each wrapper adds one object level but two JSON levels, its braces and
  // its brackets, and the depth cases rely on that difference.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name":"n","children":[)";
  text += innermost;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

std::string Scene(const std::string& objects) { return R"({"objects":[)" + objects + "]}"; }

const std::string kProbe = R"({"name":"P","components":[{"type":"Probe","fields":{"label":"p"}}]})";

// The smallest content folder that shows one fault: its files (scene "S" is loaded) and what the
// one message must say.
struct LoaderFault {
  const char* name;
  std::map<std::string, std::string, std::less<>> files;
  std::vector<std::string> mentions;
  // Comes last so that cases loading "S" can leave it out of their initializer.
  std::string scene = "S";
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a failing
// case; without it the parameter would appear as raw bytes.
void PrintTo(const LoaderFault& fault, std::ostream* out) { *out << fault.name; }

class LoaderFaults : public ::testing::TestWithParam<LoaderFault>, public RuntimeHarness {
 protected:
  void SetUp() override {
    Probe::Journal().clear();
    StartRuntime({CH_FIXTURE_DIR "/engine", 7, GetParam().files});
  }
  void TearDown() override {
    // The runtime goes first because its components can hold plain pointers to assets, as
    // ReadsText does. The store is shared by the whole process, and cases reuse names such as
    // templates/t.json with other contents, so nothing may carry over.
    runtime.reset();
    AssetStore::Get().Clear();
  }
};

TEST_P(LoaderFaults, FailTheLoadWithOneMessageAndLeaveNothingBehind) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runtime->LoadSceneNow(GetParam().scene));
  const std::string err = testing::internal::GetCapturedStderr();
  for (const std::string& m : GetParam().mentions) EXPECT_THAT(err, HasSubstr(m));
  // One newline means one message: a fault reported again by an outer level would add a second
  // line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Destroyed objects leave at the end of a frame, so the count is taken after one.
  Frames(1);
  EXPECT_EQ(runtime->objectCount(), 0u);
}

const std::string kS = "scenes/S.json";
const std::string kT = "templates/t.json";

INSTANTIATE_TEST_SUITE_P(
    NumbersOutOfRange, LoaderFaults,
    ::testing::Values(
        LoaderFault{"PositionBeyondADouble", {{kS, Scene(R"({"name":"A",)" "\n" R"("position":[1e999,0,0]})")}},
                    {"scenes/S.json", "line 2", "number overflow parsing '1e999'"}},
        LoaderFault{"FieldBeyondADouble", {{kS, Scene(R"({"components":[{"type":"Probe","fields":{"label":"x","n":-1e400}}]})")}},
                    {"scenes/S.json", "line 1", "number overflow"}},
        LoaderFault{"TemplateNumberBeyondADouble",
                    {{kS, Scene(R"({"template":"t"})")}, {kT, R"({"root":{"layer":1e999}})"}},
                    {"templates/t.json", "number overflow"}},
        LoaderFault{"LayerBeyondAnInt", {{kS, Scene(R"({"name":"A","layer":99999999999999999999})")}},
                    {"scenes/S.json", "'A'", "\"layer\" must be 0..31"}},
        LoaderFault{"FieldBeyondAFloat", {{kS, Scene(R"({"name":"A","position":[1e39,0,0]})")}},
                    {"scenes/S.json", "'A'", "\"position\" must be [x, y, z] of numbers"}}),
    CaseName());

// Two limits are at work. Nested(200) makes only 201 objects but about 400 JSON levels, so the
// text itself is refused. Each Nested(100) file has about 200 JSON levels and passes, yet a, b and
// c chained together make 301 objects, so the object limit stops the load inside c. A template
// that holds itself is reported as a cycle, with its chain, and not as too deep.
INSTANTIATE_TEST_SUITE_P(
    DeepNesting, LoaderFaults,
    ::testing::Values(LoaderFault{"SceneChildren", {{kS, Scene(Nested(30000))}}, {"scenes/S.json", "nested deeper than 256"}},
                      LoaderFault{"TemplateChildren",
                                  {{kS, Scene(R"({"template":"t"})")}, {kT, R"({"root":)" + Nested(200) + "}"}},
                                  {"templates/t.json", "nested deeper than 256"}},
                      LoaderFault{"TemplatesHoldingTemplates",
                                  {{kS, Scene(R"({"template":"a"})")},
                                   {"templates/a.json", R"({"root":)" + Nested(100, R"({"template":"b"})") + "}"},
                                   {"templates/b.json", R"({"root":)" + Nested(100, R"({"template":"c"})") + "}"},
                                   {"templates/c.json", R"({"root":)" + Nested(100) + "}"}},
                                  {"templates/c.json", "objects nested deeper than 256 levels"}},
                      LoaderFault{"TemplateHoldingItself",
                                  {{kS, Scene(R"({"template":"t"})")}, {kT, R"({"root":{"children":[{"template":"t"}]}})"}},
                                  {"templates/t.json", "holds itself (t -> t)"}}),
    CaseName());

// A near miss brings a suggestion, and the closing case checks the opposite: its phrase ends in a
// newline right after "wobble", so a hint behind it would fail. "components" is valid in a plain
// object but unknown in an instance of a template. In FieldInSet the misspelling lies in the scene
// while the component comes from the template, so the message must name the scene.
INSTANTIATE_TEST_SUITE_P(
    UnknownMembers, LoaderFaults,
    ::testing::Values(
        LoaderFault{"MisspeltComponents", {{kS, Scene(R"({"name":"A","componets":[]})")}},
                    {"scenes/S.json", "'A'", "unknown member \"componets\"", "did you mean 'components'"}},
        LoaderFault{"NestedObjectNamesItsPath",
                    {{kS, Scene(R"({"name":"A","children":[{"name":"B","children":[{"name":"C","postion":[0,0,0]}]}]})")}},
                    {"object 'C' in 'A/B'", "\"postion\"", "did you mean 'position'"}},
        LoaderFault{"ComponentMember", {{kS, Scene(R"({"name":"A","components":[{"type":"Probe","feilds":{}}]})")}},
                    {"'A'", "component Probe", "\"feilds\"", "did you mean 'fields'"}},
        LoaderFault{"Field", {{kS, Scene(R"({"name":"A","components":[{"type":"Probe","fields":{"label":"a","lable":"b"}}]})")}},
                    {"scenes/S.json", "'A'", "Probe", "'lable' is not a field of Probe", "did you mean 'label'"}},
        LoaderFault{"FieldInSet",
                    {{kS, Scene(R"({"template":"t","name":"I","set":{"Probe":{"peerr":null}}})")},
                     {kT, R"({"root":{"name":"R","components":[{"type":"Probe","fields":{"label":"r"}}]}})"}},
                    {"'peerr' is not a field of Probe", "did you mean 'peer'", "set in", "scenes/S.json"}},
        LoaderFault{"InstanceMember",
                    {{kS, Scene(R"({"template":"t","name":"I","components":[]})")}, {kT, R"({"root":{"name":"R"}})"}},
                    {"scenes/S.json", "'I'", "unknown member \"components\""}},
        LoaderFault{"SceneMember", {{kS, R"({"objects":[],"object":[]})"}}, {"scenes/S.json", "unknown member \"object\""}},
        LoaderFault{"NoNameIsClose", {{kS, Scene(R"({"name":"A","wobble":1})")}}, {"unknown member \"wobble\"\n"}}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    NeededComponents, LoaderFaults,
    ::testing::Values(LoaderFault{"Missing", {{kS, Scene(R"({"name":"Hud","components":[{"type":"NeedsProbe"}]})")}},
                                  {"scenes/S.json", "no Probe component, which NeedsProbe needs", "'Hud'"}}),
    CaseName());

// Values are not converted: "1" is no layer and 1 is not true. Where a phrase ends in "not 5" it
// quotes the value found, and "not nothing" is the wording for an absent member. The Set cases
// expect 'R' because the instance gives no name of its own and keeps that of the template's root.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, LoaderFaults,
    ::testing::Values(
        LoaderFault{"Name", {{kS, Scene(R"({"name":5})")}}, {"scenes/S.json", "\"name\" must be a string, not 5"}},
        LoaderFault{"Tag", {{kS, Scene(R"({"name":"A","tag":5})")}}, {"'A'", "\"tag\" must be a string, not 5"}},
        LoaderFault{"Active", {{kS, Scene(R"({"name":"A","active":"yes"})")}}, {"'A'", "\"active\" must be true or false"}},
        LoaderFault{"Layer", {{kS, Scene(R"({"name":"A","layer":"1"})")}}, {"'A'", "\"layer\" must be 0..31"}},
        LoaderFault{"Rotation", {{kS, Scene(R"({"name":"A","rotation":[0,"90",0]})")}}, {"'A'", "\"rotation\" must be [x, y, z]"}},
        LoaderFault{"Components", {{kS, Scene(R"({"name":"A","components":{}})")}}, {"'A'", "\"components\" must be an array"}},
        LoaderFault{"ComponentEntry", {{kS, Scene(R"({"name":"A","components":[7]})")}}, {"'A'", "component 0 must be an object"}},
        LoaderFault{"ComponentWithoutType", {{kS, Scene(R"({"name":"A","components":[{"fields":{}}]})")}},
                    {"'A'", "component 0: \"type\" must be a component type name, not nothing"}},
        LoaderFault{"ComponentType", {{kS, Scene(R"({"name":"A","components":[{"type":3}]})")}},
                    {"'A'", "\"type\" must be a component type name, not 3"}},
        LoaderFault{"Enabled", {{kS, Scene(R"({"name":"A","components":[{"type":"Probe","enabled":1,"fields":{"label":"a"}}]})")}},
                    {"'A'", "component Probe", "\"enabled\" must be true or false, not 1"}},
        LoaderFault{"Fields", {{kS, Scene(R"({"name":"A","components":[{"type":"Probe","fields":[]}]})")}},
                    {"'A'", "component Probe", "\"fields\" must be an object"}},
        LoaderFault{"FieldValue", {{kS, Scene(R"({"name":"A","components":[{"type":"Probe","fields":{"label":5}}]})")}},
                    {"scenes/S.json", "'A'", "Probe", "'label'", "must be a string, not 5"}},
        LoaderFault{"Children", {{kS, Scene(R"({"name":"A","children":{}})")}}, {"'A'", "\"children\" must be an array"}},
        LoaderFault{"Template", {{kS, Scene(R"({"template":7})")}}, {"scenes/S.json", "\"template\" must be a template name, not 7"}},
        LoaderFault{"Set", {{kS, Scene(R"({"template":"t","set":[]})")}, {kT, R"({"root":{"name":"R"}})"}},
                    {"scenes/S.json", "'R'", "\"set\" must be an object"}},
        LoaderFault{"SetEntry",
                    {{kS, Scene(R"({"template":"t","set":{"Probe":3}})")},
                     {kT, R"({"root":{"name":"R","components":[{"type":"Probe","fields":{"label":"r"}}]}})"}},
                    {"scenes/S.json", "'R'", "\"set\" of 'Probe' must be an object of fields, not 3"}},
        LoaderFault{"Objects", {{kS, R"({"objects":{}})"}}, {"scenes/S.json", "a scene needs an \"objects\" array"}}),
    CaseName());

// Names are judged by their text, not by where they would lead: "a/./b" and "../scenes/S" both
// resolve to places inside their folder and are refused all the same. SceneUpAndOut needs no
// files, since the name alone is at fault.
INSTANTIATE_TEST_SUITE_P(
    NamesOutsideTheirFolder, LoaderFaults,
    ::testing::Values(
        LoaderFault{"TemplateUpAndOut", {{kS, Scene(R"({"template":"../../x"})")}}, {"scenes/S.json", "\"../../x\"", "templates folder"}},
        LoaderFault{"TemplateAbsolute", {{kS, Scene(R"({"template":"/etc/passwd"})")}}, {"scenes/S.json", "\"/etc/passwd\""}},
        LoaderFault{"TemplateThroughDot", {{kS, Scene(R"({"template":"a/./b"})")}}, {"scenes/S.json", "\"a/./b\""}},
        LoaderFault{"SceneUpAndOut", {}, {"scene \"../scenes/S\" is not a name inside the scenes folder"}, "../scenes/S"},
        LoaderFault{"AssetUpAndOut", {{kS, Scene(R"({"name":"A","components":[{"type":"ReadsText","fields":{"text":"../../x"}}]})")}},
                    {"scenes/S.json", "'A'", "ReadsText", "'text'", "names '../../x', which is not a name inside the content folder"}}),
    CaseName());

// A sub-path inside the templates folder is a plain template name.
TEST(LoaderNames, ASubPathInsideTheTemplatesFolderLoads) {
  RuntimeHarness harness;
  harness.StartRuntime({CH_FIXTURE_DIR "/engine", 7,
                        {{"scenes/S.json", Scene(R"({"template":"crew/t"})")}, {"templates/crew/t.json", R"({"root":{"name":"R"}})"}}});
  EXPECT_TRUE(harness.runtime->LoadSceneNow("S"));
  EXPECT_NE(harness.runtime->Find("R"), nullptr);
  // Reached even after a failed check, because EXPECT macros do not return from the test as ASSERT
  // macros would.
  harness.runtime.reset();
  AssetStore::Get().Clear();
}

TEST(LoaderNames, ATextAssetOutsideTheContentFolderReadsAsMissing) {
  RuntimeHarness harness;
  harness.StartRuntime({CH_FIXTURE_DIR "/engine", 7});
  // The content folder is itself called engine, so this path leads back to a file that exists, as
  // the next check shows; only the name can make it read as missing. Find still returns an asset,
  // with found false, rather than null.
  EXPECT_FALSE(AssetStore::Get().Find<TextAsset>("../engine/scenes/Probes.json")->found);
  EXPECT_TRUE(AssetStore::Get().Find<TextAsset>("scenes/Probes.json")->found);
  harness.runtime.reset();
  AssetStore::Get().Clear();
}

}  // namespace
}  // namespace ch::test
