/*
 * Pins the text form of item lists in both directions. The writer must give compact text with a
 * fixed member order, because saved lists are compared elsewhere as whole strings. The reader is
 * looser: it takes other layouts, fills in missing members and refuses text of the wrong shape
 * with a message.
 */
#include <gtest/gtest.h>

#include "support/ParsedList.h"
#include "platform/json.h"
#include "progress/ListItemData.h"

namespace ch {
namespace {

using test::ParsedList;

void ExpectRecord(const ItemData& r, int id, const std::string& name, bool unlocked, int price, int numAds, int watched) {
  EXPECT_EQ(r.id, id);
  EXPECT_EQ(r.name, name);
  EXPECT_EQ(r.unlocked, unlocked);
  EXPECT_EQ(r.price, price);
  EXPECT_EQ(r.numAds, numAds);
  EXPECT_EQ(r.numAdsWatched, watched);
}

TEST(ItemDataJson, WritesCompactTextWithEveryMemberInOrder) {
  ListItemData list;
  // The quotes in the name test the escaping, and -1 shows that the writer passes a negative count
  // on as it is.
  list.data.push_back(std::make_shared<ItemData>(ItemData{3, "Top \"Hat\"", true, 250, -1, 4}));
  list.data.push_back(std::make_shared<ItemData>(ItemData{}));
  EXPECT_EQ(ToJson(list),
            R"({"data":[{"id":3,"name":"Top \"Hat\"","unlocked":true,"price":250,"numAds":-1,"numAdsWatched":4},)"
            R"({"id":0,"name":"","unlocked":false,"price":0,"numAds":0,"numAdsWatched":0}]})");
  EXPECT_EQ(ToJson(ListItemData{}), R"({"data":[]})");
}

TEST(ItemDataJson, ReadsWhatItWroteInTheSameOrder) {
  ListItemData list;
  // Values differ from member to member, so a mix-up shows. Id 2 gives "item2", unlocked, price
  // 200, 2 videos left and 3 watched; the two video counts, id and 5 - id, are never equal for a
  // whole id.
  for (int id = 1; id <= 5; ++id)
    list.data.push_back(std::make_shared<ItemData>(ItemData{id, "item" + std::to_string(id), id % 2 == 0, id * 100, id, 5 - id}));
  ListItemData back = ParsedList(ToJson(list));
  ASSERT_EQ(back.data.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const ItemData& r = *list.data[i];
    ExpectRecord(*back.data[i], r.id, r.name, r.unlocked, r.price, r.numAds, r.numAdsWatched);
  }
  EXPECT_EQ(ToJson(back), ToJson(list));
}

// Another writer of the same format: spaces, line breaks, members in another order, extra members.
TEST(ItemDataJson, ReadsOtherLayoutsTheSame) {
  const std::string ours = R"({"data":[{"id":7,"name":"Crown","unlocked":true,"price":900,"numAds":2,"numAdsWatched":1}]})";
  const std::string theirs = R"({
    "version": 2,
    "data": [ { "numAdsWatched": 1, "price": 900, "name": "Crown", "rarity": "epic",
                "numAds": 2, "unlocked": true, "id": 7 } ]
  })";
  // Both texts are read and written again, which removes the differences in layout. The unknown
  // members "version" and "rarity" have to be skipped, not refused.
  EXPECT_EQ(ToJson(ParsedList(theirs)), ToJson(ParsedList(ours)));
}

TEST(ItemDataJson, MissingMembersReadAsLockedWithNothingWatched) {
  ListItemData list = ParsedList(R"({"data":[{"id":4,"name":"Beanie","price":200,"numAds":1}]})");
  ASSERT_EQ(list.data.size(), 1u);
  ExpectRecord(*list.data[0], 4, "Beanie", false, 200, 1, 0);
  // An object without "data" is an empty list, not an error.
  EXPECT_TRUE(ParsedList("{}").data.empty());
}

TEST(ItemDataJson, RefusesTextThatIsNotAnItemList) {
  // Each text is wrong in its own way: a string where a number belongs, an object in place of the
  // array, a null record, an array at the top, and text that breaks off.
  for (const char* text : {"{\"data\":[{\"id\":\"one\"}]}", "{\"data\":{}}", "{\"data\":[null]}", "[1,2]", "{\"data\":["}) {
    ListItemData list;
    std::string error;
    EXPECT_FALSE(FromJson(text, list, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace ch
