#pragma once
// One file of the user's cache folder, holding what the game can make again but would rather
// not on every start: a header (magic, the key of the inputs it was made from, the payload's
// size and hash) and the payload. A file made from other inputs is stale; one whose size, magic
// or hash do not match, or whose payload its reader refuses, is damaged (logged once). Either
// way the caller makes the thing afresh and stores it again. Storing writes a temporary file
// renamed over the old one, so a reader never sees half a file, even with two games starting.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace ch {

class CacheFile {
 public:
  enum class Found { Nothing, Stale, Damaged, Payload };
  // Reads a payload into the caller's objects; false refuses it as damaged.
  using Reader = std::function<bool(std::span<const uint8_t>)>;

  // `folder` empty: no cache (every Load finds nothing, Store writes nothing). `magic` tells
  // this kind of file from others (up to 8 characters).
  CacheFile(std::string folder, const std::string& name, const std::string& magic, uint64_t key);

  bool enabled() const { return !folder_.empty(); }
  const std::string& path() const { return path_; }
  // Hands a whole payload made for this key to `read`, while a worker checks its hash; Payload
  // only when both agree.
  Found Load(const Reader& read) const;
  // False (logged) when the folder cannot be written.
  bool Store(std::span<const uint8_t> payload) const;

  // A fast 64-bit hash; one changed byte changes it.
  static uint64_t Hash(std::span<const uint8_t> bytes, uint64_t seed = 0);

 private:
  struct Header {
    char magic[8];
    uint64_t key;
    uint64_t payloadSize;
    uint64_t payloadHash;
  };
  // The header against the file: magic, key and size.
  Found Check(std::span<const uint8_t> file, Header& header, std::string& damage) const;

  std::string folder_;
  std::string path_;
  char magic_[8] = {};
  uint64_t key_;
};

}  // namespace ch
