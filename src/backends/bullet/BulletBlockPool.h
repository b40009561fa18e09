#pragma once
#include <cstddef>

namespace ch {

// Bullet's small blocks (tree nodes, broadphase proxies, collision objects, shapes) come from
// free lists over slabs made once, not from the heap: Bullet's broadphase moves every proxy
// between its trees as bodies start and stop moving, and a button shown again brings its
// collider back, so steady play would otherwise allocate every few frames. Larger or more blocks
// than the slabs hold go to the heap as before. Installed for the whole process before main.
class BulletBlockPool {
 public:
  static void* Allocate(std::size_t size, int alignment);
  static void Free(void* block);
};

}  // namespace ch
