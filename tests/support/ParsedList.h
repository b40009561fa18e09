#pragma once
// Item lists read back from their stored text, for tests of what the game saved or ships.
#include <gtest/gtest.h>

#include <string>

#include "platform/json.h"
#include "progress/ListItemData.h"

namespace ch::test {

// The item list `text` holds; a text that does not read as one fails the test, naming `source`.
inline ListItemData ParsedList(const std::string& text, const std::string& source = "item list") {
  ListItemData list;
  std::string error;
  EXPECT_TRUE(FromJson(text, list, error)) << source << ": " << error;
  return list;
}

}  // namespace ch::test
