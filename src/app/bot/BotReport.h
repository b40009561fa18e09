#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace ch {

// How one level played by the bot went.
struct LevelRow {
  enum class Result { Won, LostTasks, LostBody, Stuck };
  int level = 0;
  Result result = Result::Stuck;
  float seconds = 0;    // game time from the start button to the end of the level
  float taskBar = 0;    // the crew's task progress when the level ended, 0 to 1
  int kills = 0;
  int sweeps = 0;
  int ventTrips = 0;
  int moneyAfter = 0;   // the player's money once the level scene was left

  static const char* ResultText(Result result);
};

// Figures of the whole run that only the app's frame loop knows.
struct RunFigures {
  double gameSeconds = 0;
  double wallSeconds = 0;
  long frames = 0;
};

// The rows of an autoplay run and its summary, printed as a table: each row as soon as its level
// is over (so a run that is cut short still shows what it played), the summary at the end.
class BotReport {
 public:
  // `out` receives the table; none keeps it quiet.
  explicit BotReport(std::FILE* out = nullptr) : out_(out) {}
  void Add(const LevelRow& row);
  const std::vector<LevelRow>& rows() const { return rows_; }
  int won() const;
  int lost() const;
  // One frame of play looked at: whether the player stood hidden from the camera.
  void CountSight(bool hidden);
  double hiddenPercent() const;

  static std::string Header();
  static std::string Line(const LevelRow& row);
  std::string Summary(const RunFigures& figures) const;
  void PrintSummary(const RunFigures& figures) const;

 private:
  std::FILE* out_;
  std::vector<LevelRow> rows_;
  long framesSeen_ = 0;
  long framesHidden_ = 0;
};

}  // namespace ch
