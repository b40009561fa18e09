#pragma once
#include <cstddef>
#include <vector>

namespace ch {

// An empty vector with room for `room` elements: a list made at start that later additions
// during play do not grow.
template <class T>
std::vector<T> WithRoom(std::size_t room) {
  std::vector<T> made;
  made.reserve(room);
  return made;
}

}  // namespace ch
