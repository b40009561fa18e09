/*
 * Finds ways over the navigation mesh and keeps one per crewmate and destination spot, searched
 * when first asked for and again after Forget.
 */
#include "app/bot/LegCache.h"

#include "platform/navigation.h"

namespace ch {

void LegCache::Reset(std::size_t crewCount) {
  legs_.clear();
  legs_.resize(crewCount);
}

void LegCache::Forget() {
  for (auto& crew : legs_)
    for (Slot& slot : crew) slot.known = false;
}

void LegCache::Find(Vec3 from, Vec3 to, Leg& leg) {
  leg.reaches = NavMesh::FindPath(from, to, leg.corners);
  leg.length = NavMesh::PathLength(leg.corners);
}

const LegCache::Leg& LegCache::Between(std::size_t crew, std::size_t toSpot, Vec3 from, Vec3 to) {
  std::vector<Slot>& slots = legs_[crew];
  // Growing moves this crewmate's slots, so a reference returned earlier for the same crewmate
  // must not be held across calls.
  if (slots.size() <= toSpot) slots.resize(toSpot + 1);
  Slot& slot = slots[toSpot];
  // A known leg is returned without comparing `from` and `to` with those it was found for.
  if (!slot.known) {
    Find(from, to, slot.leg);
    slot.known = true;
  }
  return slot.leg;
}

const LegCache::Leg& LegCache::Fresh(Vec3 from, Vec3 to) {
  Find(from, to, fresh_);
  return fresh_;
}

}  // namespace ch
