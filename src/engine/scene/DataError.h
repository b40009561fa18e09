#pragma once
#include <stdexcept>
#include <string>

namespace ch {

// Bad content (a scene, template or catalogue that does not match its format). Thrown only inside
// the engine's loaders and turned into one logged message at the load that failed.
class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ch
