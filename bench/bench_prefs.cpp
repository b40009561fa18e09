#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "backends/sqlite/SqlitePrefs.h"

namespace {

// What the game flushes after a level: a few counters and one short text, among a store that
// also holds the three saved item lists. The frame only hands the changes over (BM_PrefsFlush);
// with /1 each round also waits for the writer thread's synced commit.
void BM_PrefsFlush(benchmark::State& state) {
  const bool toDisk = state.range(0) != 0;
  std::string dir = (std::filesystem::temp_directory_path() / "crewhunt-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("cannot make a temporary directory");
    return;
  }
  {
    ch::SqlitePrefs prefs(ch::SqlitePrefs::FileIn(dir));
    for (const char* list : {"ListHats", "ListSkins", "ListPets"}) prefs.SetString(list, std::string(4000, 'x'));
    prefs.Flush();
    int round = 0;
    for (auto _ : state) {
      ++round;
      prefs.SetInt("Money", round);
      prefs.SetInt("Level", round % 40 + 1);
      prefs.SetInt("Bonus", round % 100);
      prefs.SetString("CurrentItemBonus", "Hat" + std::to_string(round % 7));
      prefs.Flush();
      if (toDisk) prefs.WaitUntilWritten();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
