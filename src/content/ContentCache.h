#pragma once
// The procedural content kept on disk between starts, in one file of a cache folder: a header
// (magic, the key of the inputs it was made from, the payload's size and hash) and the parts as
// a ContentBlob. A file made from other inputs is stale; one whose size, magic or hash do not
// match, or whose payload does not read, is damaged. Either way the content is made afresh and
// the file written again. Writing goes to a temporary file renamed over the old one, so a
// reader never sees half a file.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/ContentParts.h"

namespace ch {

class ContentCache {
 public:
  enum class Found { Nothing, Stale, Damaged, Parts };

  // `folder` empty: no cache (every Load finds nothing, Store writes nothing).
  ContentCache(std::string folder, uint64_t key);

  bool enabled() const { return !folder_.empty(); }
  const std::string& path() const { return path_; }
  // Fills `parts` when the file holds them for this key; a damaged or stale file is logged.
  Found Load(ContentParts& parts) const;
  // The parts as ContentBlob::Write gave them; false (logged) when the folder cannot be written.
  bool Store(const std::vector<uint8_t>& blob) const;

  // A fast 64-bit hash; one changed byte changes it.
  static uint64_t Hash(std::span<const uint8_t> bytes, uint64_t seed = 0);

 private:
  // The header against the file: magic, key and size (the hash is checked while the parts read).
  Found Check(const std::vector<uint8_t>& file, std::string& damage) const;

  std::string folder_;
  std::string path_;
  uint64_t key_;
};

}  // namespace ch
