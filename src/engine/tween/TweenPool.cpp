#include "engine/tween/TweenPool.h"

namespace ch {

namespace {
// Every slot is made with room for a short path (a bend and an end, ten samples a segment, as a
// flying reward icon has), so starting one during play allocates nothing.
constexpr std::size_t kPathPoints = 2;
constexpr int kPathSamples = 10;
}  // namespace

TweenPool::TweenPool(std::size_t capacity) {
  while (this->capacity() < capacity) Grow();
}

uint32_t TweenPool::Acquire() {
  if (free_.empty()) Grow();
  uint32_t index = free_.back();
  free_.pop_back();
  return index;
}

void TweenPool::Release(uint32_t index) {
  (*this)[index].Recycle();
  free_.push_back(index);  // never beyond the room Grow reserved
}

void TweenPool::Grow() {
  const auto first = static_cast<uint32_t>(capacity());
  chunks_.push_back(std::make_unique<Chunk>());
  for (uint32_t i = 0; i < kChunkSize; ++i) {
    TweenState& state = (*chunks_.back())[i];
    state.index = first + i;
    state.path.Reserve(kPathPoints, kPathSamples);
  }
  free_.reserve(capacity());
  // Handed out lowest index first.
  for (uint32_t i = static_cast<uint32_t>(capacity()); i > first; --i) free_.push_back(i - 1);
}

}  // namespace ch
