/*
 * Keeps one payload on disk behind a fixed header, and reports it as found only when magic, key,
 * length and hash all match. Load reads the whole file, lets Check judge the header, then hashes
 * the payload while the caller's reader parses it. Store fills the same header, writes to a
 * temporary name and renames that over the real path. The header is stored as raw memory, so a
 * file depends on the struct's layout and the machine's byte order.
 */
#include "platform/CacheFile.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <future>
#include <system_error>
#include <thread>

#include "platform/scene/Log.h"
#include "platform/scene/Workers.h"

namespace ch {

namespace fs = std::filesystem;

namespace {

// The multiply carries low bits upwards only, so the shift folds high bits back down. Zero maps to
// zero.
uint64_t Mix(uint64_t x) {
  x *= 0x9E3779B97F4A7C15ull;
  return x ^ (x >> 29);
}

uint64_t Word(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The file's bytes, in memory not cleared first: the file is large and read whole.
struct WholeFile {
  std::unique_ptr<uint8_t[]> bytes;
  std::size_t size = 0;
  std::span<const uint8_t> view() const { return {bytes.get(), size}; }
};

bool ReadWhole(const std::string& path, WholeFile& file) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  // Opened at its end, so the position is the file's size.
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  file.size = std::size_t(size);
  file.bytes.reset(new uint8_t[file.size]);  // not value-initialised: every byte is read over
  in.seekg(0);
  return bool(in.read(reinterpret_cast<char*>(file.bytes.get()), size));
}

// A name no other writer picks: another start may be writing the same file at once.
std::string TemporaryName(const std::string& path) {
  const auto ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  const uint64_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
  // Appending to the full path keeps the temporary in the target's folder, so the rename stays
  // within one file system.
  return path + "." + std::to_string(thread ^ ticks) + ".tmp";
}

bool WriteFile(const std::string& path, std::span<const uint8_t> header, std::span<const uint8_t> payload) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
  out.write(reinterpret_cast<const char*>(payload.data()), std::streamsize(payload.size()));
  // Closing flushes the last buffered bytes, so a full disk shows in the stream's state before it
  // is tested. A failed open also ends up here as false.
  out.close();
  return bool(out);
}

}  // namespace

// path_ is built from folder_, since the argument has been moved from, so folder_ must be declared
// before path_. An empty folder gives an empty path, not a file at the root.
CacheFile::CacheFile(std::string folder, const std::string& name, const std::string& magic, uint64_t key)
    : folder_(std::move(folder)), path_(folder_.empty() ? "" : folder_ + "/" + name), key_(key) {
  std::memcpy(magic_, magic.data(), std::min(magic.size(), sizeof magic_));
}

uint64_t CacheFile::Hash(std::span<const uint8_t> bytes, uint64_t seed) {
  // Four lanes, so the multiplies of neighbouring words overlap.
  uint64_t lanes[4] = {Mix(seed + 1), Mix(seed + 2), Mix(seed + 3), Mix(seed + 4)};
  // 45 bytes take one round of 32 over all lanes, one word of 8 into lane 0 and 5 single bytes
  // into lane 1.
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

CacheFile::Found CacheFile::Check(std::span<const uint8_t> file, Header& header, std::string& damage) const {
  if (file.size() < sizeof header) {
    damage = "shorter than its header";
    return Found::Damaged;
  }
  std::memcpy(&header, file.data(), sizeof header);
  if (std::memcmp(header.magic, magic_, sizeof magic_) != 0) {
    damage = "not this kind of cache file";
    return Found::Damaged;
  }
  // Tested before the length, so a file with another key counts as stale even when it is also cut
  // short.
  if (header.key != key_) return Found::Stale;
  // Cannot wrap below zero: the first test made sure that the file holds a header.
  if (header.payloadSize != file.size() - sizeof header) {
    damage = "cut short or overlong";
    return Found::Damaged;
  }
  return Found::Payload;
}

CacheFile::Found CacheFile::Load(const Reader& read) const {
  WholeFile file;
  if (!enabled() || !ReadWhole(path_, file)) return Found::Nothing;
  Header header;
  std::string damage;
  Found found = Check(file.view(), header, damage);
  if (found == Found::Payload) {
    const std::span<const uint8_t> payload = file.view().subspan(sizeof header);
    // Reader and hash work on the same bytes at once, so the reader may see a corrupt payload and
    // must cope with it. What it produced counts only if Load returns Found::Payload.
    auto hashed = std::async(kWorkerLaunch, [payload] { return Hash(payload); });
    const bool accepted = read(payload);
    // Waits for the hash. A mismatch is reported ahead of a refusal by the reader, as it explains
    // why the payload did not read.
    if (hashed.get() != header.payloadHash) {
      damage = "its bytes do not match their hash";
      found = Found::Damaged;
    } else if (!accepted) {
      damage = "its payload does not read";
      found = Found::Damaged;
    }
  }
  if (found == Found::Stale) Log::Info("cache file ", path_, " was made from other inputs; making it again");
  if (found == Found::Damaged) Log::Warning("cache file ", path_, " is damaged (", damage, "); making it again");
  return found;
}

bool CacheFile::Store(std::span<const uint8_t> payload) const {
  if (!enabled()) return false;
  Header header{};
  std::memcpy(header.magic, magic_, sizeof magic_);
  header.key = key_;
  header.payloadSize = payload.size();
  header.payloadHash = Hash(payload);
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const std::string temporary = TemporaryName(path_);
  const bool written =
      !ec && WriteFile(temporary, std::span(reinterpret_cast<const uint8_t*>(&header), sizeof header), payload);
  // The real path changes only once the new file is complete, so a failed write leaves the
  // previous cache file in place.
  if (written) fs::rename(temporary, path_, ec);
  if (written && !ec) return true;
  fs::remove(temporary, ec);
  Log::Warning("cache file ", path_, " cannot be written; the next start makes it again");
  return false;
}

}  // namespace ch
