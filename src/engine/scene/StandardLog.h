#pragma once
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/scene/Log.h"

namespace ch {

// The log every run has: stderr (info lines only while not quiet) and, once opened, a file.
class StandardLog final : public LogSink {
 public:
  static StandardLog& Get();
  void Write(Log::Level level, std::string_view message) override;
  void OpenFile(const std::string& path);
  void SetQuiet(bool quiet);

 private:
  std::mutex mutex_;  // the analytics worker may log too
  std::ofstream file_;
  bool quiet_ = false;
};

}  // namespace ch
