#include <algorithm>

#include "platform/input.h"
#include "platform/WithRoom.h"

namespace ch {

namespace {
std::vector<WorldTapTarget*>& Listed() {
  // Room for a big level's worth, so that one switched on during play adds no memory.
  static std::vector<WorldTapTarget*> targets = WithRoom<WorldTapTarget*>(1024);
  return targets;
}
}  // namespace

void WorldTapTarget::OnEnable() {
  if (listed_) return;
  listed_ = true;
  Listed().push_back(this);
}

void WorldTapTarget::OnDisable() {
  listed_ = false;
  std::erase(Listed(), this);
}

WorldTapTarget::~WorldTapTarget() {
  if (listed_) std::erase(Listed(), this);
}

void WorldTapTarget::ReadFields(FieldReader& fields) { fields("layer", layer); }

int WorldTapTarget::TapLayers() {
  int layers = 0;
  for (const WorldTapTarget* target : Listed()) layers |= target->layer;
  return layers;
}

}  // namespace ch
