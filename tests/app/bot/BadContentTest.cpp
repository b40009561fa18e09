/*
 * Starts the binary on a content folder with one broken file and checks that it stops by itself
 * with a single error line. Each case holds the file's path, its broken text and the words the
 * error must contain; most texts are a shipped file with one edit. The run gets a mirror of the
 * shipped folder inside its own data directory, where links stand for the untouched entries.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "BinaryRun.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using ::testing::HasSubstr;

const fs::path kShipped = CH_CONTENT_DIR;

// The shipped content folder, linked entry by entry, with the file at `replaced` (a path inside
// it) written anew.
void MirrorContent(const fs::path& from, const fs::path& to, const fs::path& replaced) {
  fs::create_directories(to);
  // For templates/level_hud.json this is templates: that folder is made anew and the inner call
  // receives level_hud.json, while scenes becomes a single link.
  const fs::path first = *replaced.begin();
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    if (name == first && entry.is_directory()) {
      // Folders on the way to the replaced file must be real ones, since writing below a linked
      // folder would change the shipped content.
      MirrorContent(entry.path(), to / name, replaced.lexically_relative(first));
    } else if (name != first) {
      // The replaced file itself gets no link, which leaves its place free for the test to write a
      // new file.
      fs::create_symlink(entry.path(), to / name);
    }
  }
}

std::string Shipped(const std::string& file) { return ReadText(kShipped / file); }

// The text with its first `what` replaced by `by` (unchanged without one, and the run then fails).
std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  const std::size_t at = text.find(what);
  return at == std::string::npos ? text : text.replace(at, what.size(), by);
}

// Level 1 with one more top-level object in front of the shipped ones.
std::string LevelWithObject(const std::string& object) {
  return Replaced(Shipped("scenes/Level_1.json"), "\"objects\": [", "\"objects\": [ " + object + ",");
}

// The shipped scene without the components of `type` on its top-level objects.
std::string SceneWithout(const std::string& file, const std::string& type) {
  // The last two arguments make the parser throw on bad JSON and skip comments.
  nlohmann::json scene = nlohmann::json::parse(Shipped(file), nullptr, true, true);
  for (auto& object : scene["objects"]) {
    // On a json that is not const, [] would add a null "components" to an object without one.
    if (!object.contains("components")) continue;
    auto& list = object["components"];
    // erase returns the element after the removed one, so the iterator moves on only past a kept
    // component; otherwise a neighbour would be skipped.
    for (auto it = list.begin(); it != list.end();) it = (*it)["type"] == type ? list.erase(it) : it + 1;
  }
  return scene.dump(1);
}

// A depth of 1 gives {"objects":[{"name":"n","children":[]}]}; each further level adds one object
// and one array.
std::string DeeplyNested(int depth) {
  std::string text = R"({"objects":[)";
  for (int i = 0; i < depth; ++i) text += R"({"name":"n","children":[)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

struct BadContent {
  const char* name;
  std::string file;  // inside the content folder
  std::string text;
  std::vector<std::string> mentions;
};

// GoogleTest picks this up and prints the short name in place of the case, whose text can be a
// whole scene.
void PrintTo(const BadContent& bad, std::ostream* out) { *out << bad.name; }

class BadContentRun : public BinaryRun, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadContentRun, ExitsWithOneClearMessageNeverASignal) {
  contentDir = dataDir / "content";
  MirrorContent(kShipped, contentDir, GetParam().file);
  std::ofstream(contentDir / GetParam().file) << GetParam().text;
  std::string output;
  const int status = Run(1, 1, output);
  // The exit code has a meaning only after a normal exit, so the test ends here if a signal
  // stopped the run.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << output;
  EXPECT_NE(WEXITSTATUS(status), 0) << output;
  std::vector<std::string> errors;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("error:")) errors.push_back(line);
  // An ASSERT, because errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u) << output;
  EXPECT_THAT(errors[0], HasSubstr(GetParam().file));
  for (const std::string& m : GetParam().mentions) EXPECT_THAT(errors[0], HasSubstr(m));
}

// 1e999 lies beyond the largest double, about 1.8e308, so the number itself cannot be read. The
// 30000 levels of DeepChildren go far past the 256 in the expected message.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadContentRun,
    ::testing::Values(
        BadContent{"NumberBeyondADouble", "scenes/Level_1.json", LevelWithObject(R"({"name": "Far", "position": [1e999, 0, 0]})"),
                   {"line 5", "number overflow"}},
        BadContent{"DeepChildren", "scenes/Level_1.json", DeeplyNested(30000), {"nested deeper than 256"}},
        BadContent{"MisspeltComponents", "scenes/Level_1.json",
                   Replaced(Shipped("scenes/Level_1.json"), "\"components\"", "\"componets\""),
                   {"'LevelManager'", "\"componets\"", "did you mean 'components'"}},
        BadContent{"NoLevelManager", "scenes/Level_1.json", SceneWithout("scenes/Level_1.json", "LevelManager"),
                   {"no LevelManager component, which UIManager needs", "templates/level_hud.json"}},
        BadContent{"NoGameManager", "scenes/Loading.json", SceneWithout("scenes/Loading.json", "GameManager"),
                   {"no GameManager component, which"}},
        BadContent{"TagOfTheWrongType", "scenes/Level_1.json", LevelWithObject(R"({"name": "Odd", "tag": 5})"),
                   {"'Odd'", "\"tag\" must be a string, not 5"}},
        BadContent{"TemplateOutsideItsFolder", "scenes/Level_1.json", LevelWithObject(R"({"template": "../../x"})"),
                   {"\"../../x\" is not a name inside the templates folder"}},
        BadContent{"MisspeltMemberInATemplate", "templates/level_hud.json",
                   Replaced(Shipped("templates/level_hud.json"), "\"children\"", "\"chidlren\""),
                   {"'LevelUI'", "\"chidlren\"", "did you mean 'children'"}}),
    CaseName());

}  // namespace
}  // namespace ch::test
