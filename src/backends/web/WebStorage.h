#pragma once
// The data folder in the browser: IndexedDB, mounted (and read back) before main starts, see
// pre.js. Persist writes what changed back to IndexedDB; writes already under way are followed
// by one more, so the last change always lands.
namespace ch {

class WebStorage {
 public:
  static void Persist();
};

}  // namespace ch
