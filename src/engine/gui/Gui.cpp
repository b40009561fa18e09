#include "platform/gui.h"

#include <vector>

#include "platform/scene.h"

namespace ch {

namespace {
// The labels of one frame. Entries are reused from frame to frame, so their texts keep their
// storage and a steady overlay allocates nothing.
struct LabelBuffer {
  std::vector<GuiLabel> labels;
  std::size_t count = 0;
  long frame = -1;
};

LabelBuffer& Buffer() {
  static LabelBuffer buffer;
  return buffer;
}

long CurrentFrame() { return Runtime::Exists() ? Runtime::Get().frameCount() : 0; }
}  // namespace

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  LabelBuffer& b = Buffer();
  long now = CurrentFrame();
  if (b.frame != now) {
    b.frame = now;
    b.count = 0;
  }
  if (b.count == b.labels.size()) b.labels.emplace_back();
  GuiLabel& label = b.labels[b.count++];
  label.rect = rect;
  label.text.assign(text);
  label.style = style;
}

std::span<const GuiLabel> Gui::Labels() {
  const LabelBuffer& b = Buffer();
  if (b.frame != CurrentFrame()) return {};
  return std::span<const GuiLabel>(b.labels.data(), b.count);
}

}  // namespace ch
