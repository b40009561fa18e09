#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ch {

// " (did you mean 'label'?)" when one of `known` is a likely misspelling of `name`, else "".
std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& known);

}  // namespace ch
