#include "backends/sqlite/SqlitePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/scene/Log.h"

namespace ch {

namespace {

constexpr long long kSchemaVersion = 1;
// Another process (the prefs command, a second game) may hold the file's lock for a moment.
constexpr int kBusyTimeoutMs = 2000;
// Keys the game may store for the first time during play, and the room each key's name gets.
constexpr std::size_t kSpareValues = 16;
constexpr std::size_t kSpareKeyBytes = 64;

// Two processes may create the store at once: the second waits for the first and finds the
// table there. The value column has no declared type, so SQLite keeps each value as it was
// stored: an integer stays an integer and a text that looks like a number stays text.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement, &sqlite3_finalize);
}

// What a value of a kind the game does not read is, for the log.
const char* KindName(int kind) {
  switch (kind) {
    case SQLITE_INTEGER: return "an integer beyond 32 bits";
    case SQLITE_FLOAT: return "a real number";
    case SQLITE_BLOB: return "a blob";
  }
  return "null";
}

// A copy kept aside earlier: it stays as it is, under its own key.
bool IsKeptAside(const std::string& key) { return key.find(".damaged") != std::string::npos; }

std::string Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path) : path_(std::move(path)) {
  std::string problem;
  OpenResult result = Open(problem);
  if (result == OpenResult::Damaged) {
    if (!MoveAside(problem)) return;
    result = Open(problem);
  }
  if (result != OpenResult::Ready) {
    Log::Error("cannot open preferences file ", path_, ": ", problem, "; changes will not be saved this run");
    return;
  }
  MakeSpareValues();
  writer_ = std::make_unique<PrefsWriter>([this](const PrefsWriter::Changes& changes) { return Commit(changes); });
}

SqlitePrefs::~SqlitePrefs() {
  writer_.reset();
  Close();
}

std::string SqlitePrefs::FileIn(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "prefs.sqlite").string();
}

bool SqlitePrefs::HasKey(const std::string& key) const { return MapPrefs::HasKey(key) || otherKinds_.contains(key); }

void SqlitePrefs::MakeSpareValues() {
  Values filling;
  spareValues_.reserve(kSpareValues);
  for (std::size_t i = 0; i < kSpareValues; ++i) {
    auto node = filling.extract(filling.emplace(std::to_string(i), 0).first);
    node.key().reserve(kSpareKeyBytes);
    spareValues_.push_back(std::move(node));
  }
}

SqlitePrefs::Value& SqlitePrefs::Stored(const std::string& key) {
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  if (spareValues_.empty()) return values_[key];
  Values::node_type node = std::move(spareValues_.back());
  spareValues_.pop_back();
  node.key().assign(key);
  return values_.insert(std::move(node)).position->second;
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
  otherKinds_.erase(key);
  Stored(key) = value;
  PrefsWriter::Change& change = Pending(key);
  change.kind = PrefsWriter::Change::Kind::Number;
  change.number = value;
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
  otherKinds_.erase(key);
  Stored(key) = value;
  PrefsWriter::Change& change = Pending(key);
  change.kind = PrefsWriter::Change::Kind::Text;
  change.text.assign(value);
}

void SqlitePrefs::DeleteKey(const std::string& key) {
  otherKinds_.erase(key);
  values_.erase(key);
  Pending(key).kind = PrefsWriter::Change::Kind::Erase;
}

PrefsWriter::Change& SqlitePrefs::Pending(const std::string& key) {
  return writer_ ? writer_->Slot(pending_, key) : pending_[key];
}

void SqlitePrefs::Flush() {
  // Without a file the failure was reported at open; changes stay pending.
  if (pending_.empty() || !writer_) return;
  writer_->Hand(pending_);
}

void SqlitePrefs::WaitUntilWritten() {
  if (writer_) writer_->WaitUntilIdle();
}

SqlitePrefs::OpenResult SqlitePrefs::Open(std::string& problem) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    problem = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return OpenResult::Unavailable;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  const OpenResult result = CheckAndLoad(problem);
  if (result != OpenResult::Ready) {
    values_.clear();
    otherKinds_.clear();
    Close();
  }
  return result;
}

// Rollback journal with a full sync on commit: the journal restores the previous state after a
// crash, and a commit is on disk when the writer's transaction ends.
SqlitePrefs::OpenResult SqlitePrefs::CheckAndLoad(std::string& problem) {
  if (!Exec("PRAGMA journal_mode = DELETE") || !Exec("PRAGMA synchronous = FULL")) return Failure(problem);
  for (auto step : {&SqlitePrefs::CheckIntegrity, &SqlitePrefs::EnsureSchema, &SqlitePrefs::PrepareWrites,
                    &SqlitePrefs::LoadRows}) {
    const OpenResult result = (this->*step)(problem);
    if (result != OpenResult::Ready) return result;
  }
  return OpenResult::Ready;
}

// Classifies the connection's last error: a file that is not a sound database is damaged;
// anything else (locked, no permission, disk trouble) leaves the file alone.
SqlitePrefs::OpenResult SqlitePrefs::Failure(std::string& problem) const {
  problem = sqlite3_errmsg(db_);
  const int code = sqlite3_errcode(db_) & 0xFF;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::Damaged : OpenResult::Unavailable;
}

SqlitePrefs::OpenResult SqlitePrefs::CheckIntegrity(std::string& problem) {
  Statement check = Prepare(db_, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return Failure(problem);
  const std::string verdict = Text(check.get(), 0);
  if (verdict == "ok") return OpenResult::Ready;
  problem = "integrity check failed: " + verdict;
  return OpenResult::Damaged;
}

SqlitePrefs::OpenResult SqlitePrefs::EnsureSchema(std::string& problem) {
  long long version = 0;
  long long objects = 0;
  if (!QueryInt("PRAGMA user_version", version) || !QueryInt("SELECT count(*) FROM sqlite_master", objects)) {
    return Failure(problem);
  }
  if (version == 0 && objects == 0) {
    if (Exec(kCreateSchema)) return OpenResult::Ready;
    const OpenResult failure = Failure(problem);
    Exec("ROLLBACK");
    return failure;
  }
  if (version == kSchemaVersion) return OpenResult::Ready;
  problem = "not a preferences store (schema version " + std::to_string(version) + ")";
  return OpenResult::Damaged;
}

// Preparing the writes also proves the table has the columns and the key constraint they use.
SqlitePrefs::OpenResult SqlitePrefs::PrepareWrites(std::string& problem) {
  const char* upsert =
      "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK) {
    return OpenResult::Ready;
  }
  if ((sqlite3_errcode(db_) & 0xFF) != SQLITE_ERROR) return Failure(problem);
  problem = std::string("unexpected table layout: ") + sqlite3_errmsg(db_);
  return OpenResult::Damaged;
}

SqlitePrefs::OpenResult SqlitePrefs::LoadRows(std::string& problem) {
  Statement rows = Prepare(db_, "SELECT key, value FROM prefs");
  if (!rows) return Failure(problem);
  int step = SQLITE_ROW;
  std::vector<Unreadable> unreadable;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) LoadRow(rows.get(), unreadable);
  if (step != SQLITE_DONE) return Failure(problem);
  rows.reset();
  KeepAside(unreadable);
  return OpenResult::Ready;
}

void SqlitePrefs::LoadRow(sqlite3_stmt* row, std::vector<Unreadable>& unreadable) {
  std::string key = Text(row, 0);
  const int kind = sqlite3_column_type(row, 1);
  const sqlite3_int64 number = sqlite3_column_int64(row, 1);
  if (kind == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
    values_[std::move(key)] = static_cast<int>(number);
  } else if (kind == SQLITE_TEXT) {
    values_[std::move(key)] = Text(row, 1);
  } else {
    if (!IsKeptAside(key)) unreadable.emplace_back(key, kind);
    otherKinds_.insert(std::move(key));
  }
}

// Renames each unreadable value to a free KEY.damaged in one transaction, so the game may store a
// fresh value under KEY without losing the old one.
void SqlitePrefs::KeepAside(const std::vector<Unreadable>& unreadable) {
  if (unreadable.empty()) return;
  std::vector<std::pair<std::string, std::string>> renames;
  bool done = Exec("BEGIN IMMEDIATE");
  for (const auto& [key, kind] : unreadable) {
    renames.emplace_back(key, FreeKey(key));
    otherKinds_.insert(renames.back().second);
    done = done && Rename(key, renames.back().second);
  }
  if (!done || !Exec("COMMIT")) {
    Log::Error("preferences file ", path_, ": could not keep unreadable values aside (", sqlite3_errmsg(db_),
               "); they stay under their keys");
    Exec("ROLLBACK");
    for (const auto& [key, aside] : renames) otherKinds_.erase(aside);
    return;
  }
  for (std::size_t i = 0; i < renames.size(); ++i) {
    const auto& [key, aside] = renames[i];
    otherKinds_.erase(key);
    Log::Warning("preferences file ", path_, ": \"", key, "\" holds ", KindName(unreadable[i].second),
                 ", which the game does not read; kept it aside under \"", aside, "\"");
  }
}

bool SqlitePrefs::Rename(const std::string& from, const std::string& to) {
  Statement rename = Prepare(db_, "UPDATE prefs SET key = ?1 WHERE key = ?2");
  if (!rename) return false;
  sqlite3_bind_text(rename.get(), 1, to.data(), static_cast<int>(to.size()), SQLITE_STATIC);
  sqlite3_bind_text(rename.get(), 2, from.data(), static_cast<int>(from.size()), SQLITE_STATIC);
  return sqlite3_step(rename.get()) == SQLITE_DONE;
}

std::string SqlitePrefs::FreeKey(const std::string& key) const {
  std::string aside = key + ".damaged";
  for (int n = 2; HasKey(aside); ++n) aside = key + ".damaged." + std::to_string(n);
  return aside;
}

bool SqlitePrefs::MoveAside(const std::string& problem) {
  const std::string target = DamagedPath();
  std::error_code error;
  std::filesystem::rename(path_, target, error);
  if (error) {
    Log::Error("preferences file ", path_, " is damaged: ", problem, "; it could not be moved aside (",
               error.message(), "), so changes will not be saved this run");
    return false;
  }
  // A journal left beside the damaged file belongs to it; a fresh file must not replay it.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::error_code ignored;
    if (std::filesystem::exists(path_ + suffix, ignored)) std::filesystem::rename(path_ + suffix, target + suffix, ignored);
  }
  Log::Error("preferences file ", path_, " is damaged: ", problem, "; moved it to ", target,
             " and started with fresh preferences");
  return true;
}

std::string SqlitePrefs::DamagedPath() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path_ + ".damaged-" + stamp;
  std::string candidate = base;
  std::error_code ignored;
  for (int n = 2; std::filesystem::exists(candidate, ignored); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Runs on the writer thread, the only user of the connection once the store is open.
bool SqlitePrefs::Commit(const PrefsWriter::Changes& changes) {
  if (Exec("BEGIN IMMEDIATE") && WriteAll(changes) && Exec("COMMIT")) {
    if (committed_) committed_();
    return true;
  }
  Log::Error("could not save preferences to ", path_, ": ", sqlite3_errmsg(db_));
  Exec("ROLLBACK");
  return false;
}

bool SqlitePrefs::WriteAll(const PrefsWriter::Changes& changes) {
  for (const auto& [key, change] : changes) {
    if (!WriteChange(key, change)) return false;
  }
  return true;
}

bool SqlitePrefs::WriteChange(const std::string& key, const PrefsWriter::Change& change) {
  using Kind = PrefsWriter::Change::Kind;
  sqlite3_stmt* statement = change.kind == Kind::Erase ? erase_ : upsert_;
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (change.kind == Kind::Number) {
    sqlite3_bind_int(statement, 2, change.number);
  } else if (change.kind == Kind::Text) {
    sqlite3_bind_text(statement, 2, change.text.data(), static_cast<int>(change.text.size()), SQLITE_STATIC);
  }
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

bool SqlitePrefs::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SqlitePrefs::QueryInt(const char* sql, long long& out) {
  Statement query = Prepare(db_, sql);
  if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return false;
  out = sqlite3_column_int64(query.get(), 0);
  return true;
}

void SqlitePrefs::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = nullptr;
  erase_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace ch
