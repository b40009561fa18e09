/*
 * Switching the object on runs one whole flight: OnEnable scatters the start, draws a delay, bends
 * a path to des and hands it to a tween, whose completion calls Land. Land switches the object
 * off, which readies it for the next burst.
 */
#include "ui/DiamondFly.h"

#include <array>

#include "platform/tween.h"
#include "ui/UIManager.h"

namespace ch {

CH_REGISTER_COMPONENT(DiamondFly);

namespace {
constexpr float kShortestDelay = 0.2f;
constexpr int kScatterY = 50;      // the start's vertical scatter: -50 to 49
constexpr int kBendMin = 200;      // the bend's sideways swing: 200 to 299, left, right or none
constexpr int kBendMax = 300;
constexpr int kBendY = 100;        // the bend's vertical swing: -100 to 99
constexpr int kPathSamples = 10;
}  // namespace

void DiamondFly::ReadFields(FieldReader& fields) {
  fields("rTransform", rTransform);
  fields("des", des);
  fields("amountPos", amountPos);
  fields.Optional("diamond", diamond);
}

void DiamondFly::OnEnable() {
  ScatterStart();
  timeStart = Random::Range(kShortestDelay, timeStart);
  // Read after ScatterStart, because the bend is placed from where the icon now sits.
  const Vec3 start = transform().localPosition();
  const std::array<Vec3, 2> path{BendPoint(start), des};
  Tween::LocalPath(transform(), path, kFlightSeconds, PathMode::SideView2D, kPathSamples)
      .SetDelay(timeStart)
      .OnComplete([this] { Land(); });
}

void DiamondFly::ScatterStart() {
  rTransform->SetAnchoredPosition(Vec2(0.0f));
  const float x = Random::Range(-amountPos, amountPos);
  const int y = Random::Range(-kScatterY, kScatterY);
  rTransform->SetAnchoredPosition(Vec2(x, static_cast<float>(y)));
}

Vec3 DiamondFly::BendPoint(Vec3 start) const {
  const int swing = Random::Range(kBendMin, kBendMax);
  // Whole-number ranges leave out their upper bound, so side is -1, 0 or 1. With start.x 0, des.x
  // 400, swing 250 and side -1, the bend's x is 200 - 250 = -50.
  const int side = Random::Range(-1, 2);
  const int lift = Random::Range(-kBendY, kBendY);
  return Vec3((des.x + start.x) * 0.5f + static_cast<float>(swing * side),
              (des.y + start.y) * 0.5f + static_cast<float>(lift), 0.0f);
}

void DiamondFly::Land() {
  if (UIManager* ui = UIManager::Instance.get()) ui->OnCountMoney();
  gameObject().SetActive(false);
}

}  // namespace ch
