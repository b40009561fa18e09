#pragma once
// Tells when the page is hidden (another tab, the phone locked or the app switched) and shown
// again, at the moment it happens: a hidden page gets no more frames to notice it in.
#include <functional>

namespace ch {

class WebVisibility {
 public:
  explicit WebVisibility(std::function<void(bool hidden)> changed);
  ~WebVisibility();
  WebVisibility(const WebVisibility&) = delete;
  WebVisibility& operator=(const WebVisibility&) = delete;

 private:
  std::function<void(bool)> changed_;
};

}  // namespace ch
