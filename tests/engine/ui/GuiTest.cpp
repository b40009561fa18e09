/*
 * Draws two labels from a component's OnGUI and reads them back through Gui::Labels, which holds
 * those of the last frame run. Labels come back in drawing order with their text, rectangle and
 * style, and a frame that draws none leaves the list empty.
 */
#include "UiFixture.h"
#include "platform/gui.h"

namespace ch::test {
namespace {

class Overlay : public Component {
 public:
  std::string text;
  void OnGUI() override {
    GuiStyle style;
    style.fontSize = 38;
    style.textColor = Color{1, 0, 0, 1};
    Gui::Label(Rect{0, 0, 1080, 38}, text, style);
    Gui::Label(Rect{0, 40, 1080, 38}, "second", GuiStyle{});
  }
};

using GuiTest = UiFixture;

TEST_F(GuiTest, RecordsTheLabelsOfTheFrameThatRan) {
  auto* overlay = runtime->CreateObject("Overlay")->AddComponent<Overlay>();
  overlay->text = "关卡12";
  Frame();
  Frame();
  auto labels = Gui::Labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "关卡12");
  EXPECT_EQ(labels[0].rect, (Rect{0, 0, 1080, 38}));
  EXPECT_EQ(labels[0].style.fontSize, 38);
  EXPECT_EQ(labels[0].style.alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(labels[0].style.textColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(labels[1].text, "second");
}

TEST_F(GuiTest, AFrameWithoutLabelsShowsNone) {
  auto* overlay = runtime->CreateObject("Overlay")->AddComponent<Overlay>();
  Frame();
  Frame();
  // Labels of the earlier frames must not linger once nothing draws.
  overlay->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Gui::Labels().empty());
}

}  // namespace
}  // namespace ch::test
