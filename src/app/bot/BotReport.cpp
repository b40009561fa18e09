/*
 * Collects level rows and sight counts, and formats them as a fixed-width table with a closing
 * summary. Add stores a row and prints it at once, while PrintSummary works from all rows stored
 * so far, so it belongs after the last Add. With no output file both print nothing, but the counts
 * are still kept.
 */
#include "app/bot/BotReport.h"

#include <algorithm>

namespace ch {

namespace {
template <class... A>
std::string Format(const char* format, A... values) {
  // Text past 255 characters is cut off, not overrun. The values go through C varargs, so strings
  // must come as char pointers.
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}
}  // namespace

const char* LevelRow::ResultText(Result result) {
  switch (result) {
    case Result::Won:
      return "won";
    case Result::LostTasks:
      return "lost (tasks)";
    case Result::LostBody:
      return "lost (body)";
    case Result::Stuck:
      return "stuck";
  }
  return "stuck";
}

int BotReport::won() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(),
                                        [](const LevelRow& r) { return r.result == LevelRow::Result::Won; }));
}

// Everything that is not a win counts here, stuck levels included.
int BotReport::lost() const { return static_cast<int>(rows_.size()) - won(); }

void BotReport::CountSight(bool hidden) {
  ++framesSeen_;
  if (hidden) ++framesHidden_;
}

double BotReport::hiddenPercent() const {
  return framesSeen_ > 0 ? 100.0 * static_cast<double>(framesHidden_) / static_cast<double>(framesSeen_) : 0.0;
}

std::string BotReport::Header() {
  // The widths match those in Line; the task bar's 8 columns are 7 for the number and one for the
  // percent sign there.
  return Format("%5s  %-12s  %8s  %8s  %5s  %6s  %5s  %7s", "level", "result", "seconds", "task bar", "kills",
                "sweeps", "vents", "money");
}

std::string BotReport::Line(const LevelRow& row) {
  return Format("%5d  %-12s  %8.2f  %7.0f%%  %5d  %6d  %5d  %7d", row.level, LevelRow::ResultText(row.result),
                static_cast<double>(row.seconds), static_cast<double>(row.taskBar) * 100.0, row.kills, row.sweeps,
                row.ventTrips, row.moneyAfter);
}

std::string BotReport::Summary(const RunFigures& figures) const {
  const double rate = figures.wallSeconds > 0 ? static_cast<double>(figures.frames) / figures.wallSeconds : 0.0;
  return Format(
      "levels won %d, lost %d; player hidden: %.1f %% of frames; game time %.1f s; wall time %.2f s; %.0f simulated "
      "frames per wall second",
      won(), lost(), hiddenPercent(), figures.gameSeconds, figures.wallSeconds, rate);
}

void BotReport::Add(const LevelRow& row) {
  rows_.push_back(row);
  if (!out_) return;
  // The row is already stored, so a size of 1 means this is the first and the header is due.
  if (rows_.size() == 1) std::fprintf(out_, "%s\n", Header().c_str());
  std::fprintf(out_, "%s\n", Line(row).c_str());
  std::fflush(out_);
}

void BotReport::PrintSummary(const RunFigures& figures) const {
  if (!out_) return;
  // No row has printed the header yet, so a run without levels still gets one.
  if (rows_.empty()) std::fprintf(out_, "%s\n", Header().c_str());
  std::fprintf(out_, "%s\n", Summary(figures).c_str());
  std::fflush(out_);
}

}  // namespace ch
