#pragma once

namespace ch {

// The kind of a cosmetic item; stored by its number.
enum class TypeItem { Skin = 0, Hat = 1, Pet = 2 };

}  // namespace ch
