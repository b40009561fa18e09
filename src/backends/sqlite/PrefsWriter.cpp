#include "backends/sqlite/PrefsWriter.h"

#include "platform/scene/Workers.h"

namespace ch {

namespace {
// More distinct keys than the game saves between two writes; a larger burst only allocates.
constexpr std::size_t kPooledChanges = 64;
// Room in each pooled node for a key and a short text without growing.
constexpr std::size_t kPooledTextBytes = 64;
}  // namespace

PrefsWriter::PrefsWriter(Commit commit) : commit_(std::move(commit)) {
  spare_.reserve(kPooledChanges * 2);
  Changes filling;
  for (std::size_t i = 0; i < kPooledChanges; ++i) {
    auto node = filling.extract(filling.emplace(std::to_string(i), Change{}).first);
    node.key().reserve(kPooledTextBytes);
    node.mapped().text.reserve(kPooledTextBytes);
    spare_.push_back(std::move(node));
  }
  if constexpr (kWorkerThreads) thread_ = std::thread(&PrefsWriter::Run, this);
}

PrefsWriter::~PrefsWriter() {
  if constexpr (!kWorkerThreads) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

PrefsWriter::Change& PrefsWriter::Slot(Changes& changes, const std::string& key) {
  if (auto it = changes.find(key); it != changes.end()) return it->second;
  Changes::node_type node;
  {
    std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
      node = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  if (node.empty()) return changes[key];
  node.key().assign(key);
  return changes.insert(std::move(node)).position->second;
}

void PrefsWriter::Hand(Changes& changes) {
  std::unique_lock lock(mutex_);
  MergeInto(changes, inbox_);
  if constexpr (!kWorkerThreads) {
    WriteBatch(lock);
    return;
  }
  lock.unlock();
  wake_.notify_one();
}

void PrefsWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return inbox_.empty() && !writing_; });
}

bool PrefsWriter::holdsUnwritten() const {
  std::lock_guard lock(mutex_);
  return !inbox_.empty() || !batch_.empty();
}

void PrefsWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
    if (!inbox_.empty()) WriteBatch(lock);
    else if (stopping_) return;
  }
}

// Writes the inbox, with any batch that failed before, outside the lock.
void PrefsWriter::WriteBatch(std::unique_lock<std::mutex>& lock) {
  MergeInto(inbox_, batch_);
  writing_ = true;
  lock.unlock();
  const bool written = commit_(batch_);
  lock.lock();
  writing_ = false;
  if (written)
    while (!batch_.empty()) Recycle(batch_.extract(batch_.begin()));
  idle_.notify_all();
}

// Node by node, so nothing is allocated: a key already in `to` takes the newer change by swap
// and its old node goes back to the pool.
void PrefsWriter::MergeInto(Changes& from, Changes& to) {
  while (!from.empty()) {
    auto node = from.extract(from.begin());
    if (auto it = to.find(node.key()); it != to.end()) {
      std::swap(it->second, node.mapped());
      Recycle(std::move(node));
    } else {
      to.insert(std::move(node));
    }
  }
}

void PrefsWriter::Recycle(Changes::node_type node) {
  if (spare_.size() < spare_.capacity()) spare_.push_back(std::move(node));
}

}  // namespace ch
