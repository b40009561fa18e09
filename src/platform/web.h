#pragma once
// Opening a web address in the system's browser or store application. Only http and https
// addresses are ever opened.
#include <cassert>
#include <string>
#include <string_view>

#include "platform/Services.h"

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
    assert(Services::Get().web && "WebOpener::Get() with no web in the installed Services");
    return *Services::Get().web;
  }

  // Refuses, with a log line, anything that is not a web address.
  virtual void OpenURL(const std::string& address) = 0;
};

}  // namespace ch
