#include "app/bot/VentRide.h"

#include <algorithm>

#include "app/bot/ScreenTargets.h"
#include "progress/Constant.h"

namespace ch {

namespace {
constexpr float kPatience = 1.5f;    // seconds a tap waits for its button to be armed alone
constexpr float kArrived = 0.05f;    // the glide to the linked vent is over
constexpr float kArrowPatience = 0.3f;
constexpr float kEnterReach = 1.0f;
}  // namespace

void VentRide::Reset(const LevelScan& scan) {
  scan_ = &scan;
  blocked_.clear();
  entry_ = exit_ = kNone;
  travelled_ = false;
  trips_ = 0;
}

bool VentRide::Blocked(std::size_t entry, int arrow) const {
  return std::find(blocked_.begin(), blocked_.end(), std::pair{entry, arrow}) != blocked_.end();
}

void VentRide::Plan(std::size_t entry, std::size_t exit, int arrow, float now) {
  entry_ = entry;
  exit_ = exit;
  arrow_ = arrow;
  since_ = now;
  travelled_ = false;
}

std::size_t VentRide::VentHoldingPlayer() const {
  for (std::size_t i = 0; i < scan_->vents.size(); ++i)
    if (const Vent* vent = scan_->vents[i].get(); vent && vent->player == scan_->player.get()) return i;
  return kNone;
}

int VentRide::ArmedCount() const {
  int armed = 0;
  for (const Ref<Vent>& vent : scan_->vents)
    if (vent && vent->buttonVent && vent->buttonVent->OnClick) ++armed;
  return armed;
}

std::optional<BotAction> VentRide::TapButtonOf(std::size_t vent) const {
  const Vent* v = scan_->vents[vent].get();
  if (!v || !v->buttonVent || !v->buttonVent->OnClick) return std::nullopt;
  const auto point = ScreenTargets::TapPoint(*v->buttonVent, Constant::TAG_BUTTON_VENT);
  if (!point) return std::nullopt;
  return BotAction::Tap(*point);
}

// Close to the vent: its contact with the radar must outlast the drop under the floor, or the
// player would be left inside with no button to climb out.
std::optional<BotAction> VentRide::EnterTap(float now) {
  if (entry_ == kNone) return std::nullopt;
  const Vec3 player = scan_->player->transform().position();
  const Vec3 vent = scan_->vents[entry_]->transform().position();
  if (Distance(Vec3(player.x, 0, player.z), Vec3(vent.x, 0, vent.z)) > kEnterReach) return std::nullopt;
  if (ArmedCount() > 1 && now - since_ < kPatience) return std::nullopt;
  const auto tap = TapButtonOf(entry_);
  if (tap) since_ = now;
  return tap;
}

BotAction VentRide::Inside(float now) {
  const std::size_t at = VentHoldingPlayer();
  if (at == kNone) return BotAction::LetGo();
  if (at == entry_ && exit_ != kNone && !travelled_) {
    const Vent& vent = *scan_->vents[at];
    if (const Button* arrow = ScreenTargets::FindBoundTo(scan_->buttons, vent, "OnClickChangeVent", arrow_))
      if (const auto point = ScreenTargets::PressPoint(*arrow, scan_->worldLayers)) {
        travelled_ = true;
        since_ = now;
        return BotAction::Tap(*point);
      }
    if (now - since_ < kArrowPatience) return BotAction::LetGo();
    // Another arrow lies over this one: climb out where it went in, and leave this way be.
    blocked_.push_back({entry_, arrow_});
    exit_ = kNone;
  }
  return ClimbOut(at, now);
}

// After a glide the player climbs out once it has arrived; where it went in it climbs out at once.
BotAction VentRide::ClimbOut(std::size_t at, float now) {
  const Vec3 player = scan_->player->transform().position();
  const Vec3 vent = scan_->vents[at]->transform().position();
  if (travelled_ && Distance(Vec3(player.x, 0, player.z), Vec3(vent.x, 0, vent.z)) > kArrived) return BotAction::LetGo();
  if (ArmedCount() > 1 && now - since_ < kPatience) return BotAction::LetGo();
  const auto tap = TapButtonOf(at);
  if (!tap) return BotAction::LetGo();
  if (travelled_) ++trips_;
  entry_ = exit_ = kNone;
  travelled_ = false;
  return *tap;
}

}  // namespace ch
