/*
 * Walks a name from slash to slash and refuses it at the first part that is not plain.
 */
#include "engine/scene/ContentName.h"

namespace ch {

bool IsContentName(std::string_view name) {
  // The explicit length of 2 keeps the NUL in the set; a bare literal would end before it.
  if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  while (true) {
    const std::size_t slash = name.find('/');
    const std::string_view part = name.substr(0, slash);
    // A leading, trailing or doubled slash shows up as an empty part, so "/a" fails at once while
    // "crew/body" passes on its second round.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    name.remove_prefix(slash + 1);
  }
}

}  // namespace ch
