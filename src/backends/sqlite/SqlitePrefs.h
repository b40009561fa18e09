#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backends/sqlite/PrefsWriter.h"
#include "platform/prefs/MapPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ch {

// Preferences kept in an SQLite file. Reads come from a copy in memory; changes wait in memory
// until Flush hands all of them to a writer thread, which commits them in one transaction with a
// full sync, so a crash at any moment leaves the file at one flushed state or a later one and the
// frame that flushes never waits for the disk. A damaged file (not a database, failing its integrity
// check, or of another schema) is renamed to FILE.damaged-YYYYMMDD-HHMMSS, reported once in the
// log, and a fresh store takes its place; it is never deleted. A file that cannot be opened at
// all is reported once, and the store then works in memory and saves nothing.
// A value of a kind the game does not read (an integer beyond 32 bits, a real number, a blob) is
// renamed to KEY.damaged (KEY.damaged.2, ... when taken) in the file at open, before anything can
// overwrite it, and reported once; such kept-aside values stay in the file as they are.
class SqlitePrefs final : public MapPrefs {
 public:
  explicit SqlitePrefs(std::string path);
  // Writes everything flushed before closing; changes not flushed are dropped, as they would be
  // by a crash.
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  // The store's file inside a data directory.
  static std::string FileIn(const std::string& dataDir);

  bool HasKey(const std::string& key) const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Flush() override;
  // Blocks until every flushed change reached the file or failed to (a tool that reports it).
  void WaitUntilWritten();

  // Runs after each flush that reached the file, on the writer thread (the browser, which has
  // none, writes its files back then).
  void OnCommitted(std::function<void()> committed) { committed_ = std::move(committed); }

  // True while changes wait for a flush or for the disk, or after a flush that failed to reach
  // the file.
  bool hasUnsavedChanges() const { return !pending_.empty() || (writer_ && writer_->holdsUnwritten()); }
  // False when the file could not be opened (reported at construction): nothing is saved.
  bool isOpen() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  enum class OpenResult { Ready, Damaged, Unavailable };

  OpenResult Open(std::string& problem);
  OpenResult CheckAndLoad(std::string& problem);
  OpenResult Failure(std::string& problem) const;
  OpenResult CheckIntegrity(std::string& problem);
  OpenResult EnsureSchema(std::string& problem);
  OpenResult PrepareWrites(std::string& problem);
  OpenResult LoadRows(std::string& problem);
  // A key and the SQLite kind of its value.
  using Unreadable = std::pair<std::string, int>;
  void LoadRow(sqlite3_stmt* row, std::vector<Unreadable>& unreadable);
  void KeepAside(const std::vector<Unreadable>& unreadable);
  bool Rename(const std::string& from, const std::string& to);
  std::string FreeKey(const std::string& key) const;
  bool MoveAside(const std::string& problem);
  std::string DamagedPath() const;
  void MakeSpareValues();
  Value& Stored(const std::string& key);
  PrefsWriter::Change& Pending(const std::string& key);
  bool Commit(const PrefsWriter::Changes& changes);
  bool WriteAll(const PrefsWriter::Changes& changes);
  bool WriteChange(const std::string& key, const PrefsWriter::Change& change);
  bool Exec(const char* sql);
  bool QueryInt(const char* sql, long long& out);
  void Close();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  // Keys in the file whose values are of a kind the game does not read.
  std::set<std::string, std::less<>> otherKinds_;
  // Map nodes made at open for keys first stored during play (a tutorial done, a rating given).
  std::vector<Values::node_type> spareValues_;
  // Changes since the last flush: a value to store, or none to delete.
  PrefsWriter::Changes pending_;
  std::function<void()> committed_;
  // Only while the file is open; the last member, so its thread stops before the rest goes.
  std::unique_ptr<PrefsWriter> writer_;
};

}  // namespace ch
