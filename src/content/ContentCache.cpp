/*
 * Keeps one content blob in a file behind a header with a magic, a key, the payload's size and its
 * hash. Load reads the whole file, lets Check judge the header, then parses and hashes the payload
 * at the same time and accepts it only if both succeed. Store writes the same layout under a
 * temporary name and renames it into place. A failure on either side is not fatal: it is told
 * through the result, and the content can be made again.
 */
#include "content/ContentCache.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <system_error>
#include <thread>

#include "content/ContentBlob.h"
#include "platform/scene.h"
#include "platform/scene/Workers.h"

namespace ch {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'C', 'H', 'C', 'O', 'N', 'T', 'E', '1'};
constexpr const char* kFileName = "content.bin";

// Written and read as raw memory: 32 bytes without padding. A change of fields makes existing
// files unreadable, so it needs a new kMagic.
struct Header {
  char magic[8];
  uint64_t key;
  uint64_t payloadSize;
  uint64_t payloadHash;
};

// An odd multiplier and a xor with a shifted copy each map 64-bit values one to one, so two
// different inputs never meet in a single step.
uint64_t Mix(uint64_t x) {
  x *= 0x9E3779B97F4A7C15ull;
  return x ^ (x >> 29);
}

uint64_t Word(const uint8_t* p) {
  uint64_t w;
  // Copied because p may not be aligned for a 64-bit read.
  std::memcpy(&w, p, sizeof w);
  return w;
}

bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  // The stream was opened at its end, so the position is the file's size.
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(std::size_t(size));
  in.seekg(0);
  return bool(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

// A name no other writer picks: another start may be writing the same cache at once.
std::string TemporaryName(const std::string& path) {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return path + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) ^ uint64_t(ticks)) + ".tmp";
}

bool WriteFile(const std::string& path, const Header& header, const std::vector<uint8_t>& payload) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(payload.data()), std::streamsize(payload.size()));
  // Closing flushes the last buffered bytes, so a full disk shows in the state tested next.
  out.close();
  return bool(out);
}

}  // namespace

ContentCache::ContentCache(std::string folder, uint64_t key)
    : folder_(std::move(folder)), path_(folder_.empty() ? "" : folder_ + "/" + kFileName), key_(key) {}

// For 45 bytes, one round feeds 32 to the four lanes, one word of 8 goes to lane 0 and the last 5
// go singly to lane 1. The length opens the final fold. Any change here makes stored hashes
// mismatch.
uint64_t ContentCache::Hash(std::span<const uint8_t> bytes, uint64_t seed) {
  // Four lanes, so the multiplies of neighbouring words overlap.
  uint64_t lanes[4] = {Mix(seed + 1), Mix(seed + 2), Mix(seed + 3), Mix(seed + 4)};
  const uint8_t* p = bytes.data();
  std::size_t left = bytes.size();
  for (; left >= 32; p += 32, left -= 32)
    for (int i = 0; i < 4; ++i) lanes[i] = Mix(lanes[i] ^ Word(p + 8 * i));
  for (; left >= 8; p += 8, left -= 8) lanes[0] = Mix(lanes[0] ^ Word(p));
  for (; left > 0; ++p, --left) lanes[1] = Mix(lanes[1] ^ *p);
  uint64_t h = Mix(bytes.size());
  for (uint64_t lane : lanes) h = Mix(h ^ lane);
  return h;
}

ContentCache::Found ContentCache::Check(const std::vector<uint8_t>& file, std::string& damage) const {
  Header header;
  if (file.size() < sizeof header) {
    damage = "shorter than its header";
    return Found::Damaged;
  }
  std::memcpy(&header, file.data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) {
    damage = "not a content cache";
    return Found::Damaged;
  }
  // Tested before the size, so a file with another key is reported as stale, not damaged.
  if (header.key != key_) return Found::Stale;
  const std::span<const uint8_t> payload(file.data() + sizeof header, file.size() - sizeof header);
  if (header.payloadSize != payload.size()) {
    damage = "cut short or overlong";
    return Found::Damaged;
  }
  return Found::Parts;
}

// The parts are read while a worker checks the hash; they are thrown away if it does not match.
ContentCache::Found ContentCache::Load(ContentParts& parts) const {
  std::vector<uint8_t> file;
  if (!enabled() || !ReadWhole(path_, file)) return Found::Nothing;
  std::string damage;
  Found found = Check(file, damage);
  if (found == Found::Parts) {
    const std::span<const uint8_t> payload = std::span(file).subspan(sizeof(Header));
    Header header;
    std::memcpy(&header, file.data(), sizeof header);
    // The task's span points into file, which stays alive and unchanged until get() returns below.
    auto hashed = std::async(kWorkerLaunch, [payload] { return Hash(payload); });
    const bool read = ContentBlob::Read(payload, parts);
    // Asked first, as damaged bytes often fail to parse as well and the hash names the cause
    // better.
    if (hashed.get() != header.payloadHash) {
      damage = "its bytes do not match their hash";
      found = Found::Damaged;
    } else if (!read) {
      damage = "its parts do not read";
      found = Found::Damaged;
    }
  }
  if (found == Found::Stale) Log::Info("content cache ", path_, " was made by another build or content; making it again");
  if (found == Found::Damaged) Log::Warning("content cache ", path_, " is damaged (", damage, "); making it again");
  // Drops whatever a failed read left, so the caller gets either a full set or an empty one.
  if (found != Found::Parts) parts = ContentParts{};
  return found;
}

bool ContentCache::Store(const std::vector<uint8_t>& blob) const {
  if (!enabled()) return false;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.key = key_;
  header.payloadSize = blob.size();
  header.payloadHash = Hash(blob);
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // In the same folder, so the rename stays within one file system and replaces an older cache
  // only once the new file is fully written.
  const std::string temporary = TemporaryName(path_);
  const bool written = !ec && WriteFile(temporary, header, blob);
  if (written) fs::rename(temporary, path_, ec);
  if (written && !ec) return true;
  // Also clears away a half-written file; its own error is ignored.
  fs::remove(temporary, ec);
  Log::Warning("content cache ", path_, " cannot be written; the next start makes the content again");
  return false;
}

}  // namespace ch
