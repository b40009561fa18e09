#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace ch {

// Storage for tweens in fixed chunks: a tween never moves, so a callback that starts new tweens
// (and so grows the pool) cannot pull the running tween, or its callback, from under the caller.
class TweenPool {
 public:
  explicit TweenPool(std::size_t capacity);

  // A free slot's index; grows by one chunk when every slot is taken.
  uint32_t Acquire();
  // Recycles the slot and makes it free again.
  void Release(uint32_t index);
  TweenState& operator[](uint32_t index) { return (*chunks_[index / kChunkSize])[index % kChunkSize]; }
  const TweenState& operator[](uint32_t index) const { return (*chunks_[index / kChunkSize])[index % kChunkSize]; }
  bool Contains(uint32_t index) const { return index < capacity(); }
  std::size_t capacity() const { return chunks_.size() * kChunkSize; }

 private:
  static constexpr std::size_t kChunkSize = 1024;
  using Chunk = std::array<TweenState, kChunkSize>;

  void Grow();

  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<uint32_t> free_;
};

}  // namespace ch
