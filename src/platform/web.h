#pragma once
// Opening a web address in the system's browser or store application. Only http and https
// addresses are ever opened.
#include <cassert>
#include <string>
#include <string_view>

namespace ch {

// An http:// or https:// address with a host and no spaces or control characters.
inline bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (address.starts_with("https://")) rest = address.substr(8);
  else if (address.starts_with("http://")) rest = address.substr(7);
  else return false;
  if (rest.empty() || rest.front() == '/') return false;
  for (char c : rest)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  static WebOpener& Get() {
    assert(Slot() && "WebOpener::Get() before WebOpener::Install(): the app installs one at start-up");
    return *Slot();
  }
  static void Install(WebOpener* opener) { Slot() = opener; }

  // Refuses, with a log line, anything that is not a web address.
  virtual void OpenURL(const std::string& address) = 0;

 private:
  static WebOpener*& Slot() {
    static WebOpener* opener = nullptr;
    return opener;
  }
};

}  // namespace ch
