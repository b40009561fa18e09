#pragma once
#include <string_view>

namespace ch {

// Whether `name` stays inside the folder it is looked up in: a plain name or a sub-path
// ("crew/body"), never absolute, never through "." or "..", no empty parts, no backslash or NUL.
bool IsContentName(std::string_view name);

}  // namespace ch
