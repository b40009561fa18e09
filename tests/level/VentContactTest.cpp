// A player that drops into a vent from the edge of its radar keeps the vent's contact: the
// vent's controls stay armed, so it can travel on or climb out again.

#include "LevelSceneFixture.h"
#include "level/ButtonVent.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// Just inside the radar's reach of a vent on the floor.
constexpr float kEdgeOfRadar = 2.55f;

struct VentCase {
  int level;
  float dx, dz;  // the way from the vent to where the player stands
};

void PrintTo(const VentCase& c, std::ostream* os) { *os << "Level" << c.level << "From" << c.dx << "_" << c.dz; }

class VentFromTheEdge : public LevelSceneFixture, public ::testing::WithParamInterface<VentCase> {
 protected:
  void StandAt(Player& player, Vec3 at) {
    player.transform().SetPosition(at);
    Frames(2);
  }
};

TEST_P(VentFromTheEdge, KeepsItsContactInside) {
  const VentCase& c = GetParam();
  ASSERT_TRUE(Load(c.level)) << loadLog;
  Frames(2);
  game->gameState = GameState::Running;
  Player* player = runtime->FindAll<Player>().front();
  Vent* vent = runtime->FindAll<Vent>().front();
  const Vec3 at = vent->transform().position();
  StandAt(*player, Vec3(at.x + kEdgeOfRadar * c.dx, at.y, at.z + kEdgeOfRadar * c.dz));
  ASSERT_EQ(vent->buttonVent->OnClick.count(), 2u) << "armed from the edge of the radar";
  player->JumpVent(vent);
  Frames(10);
  ASSERT_TRUE(player->IsInVent());
  EXPECT_EQ(vent->buttonVent->OnClick.count(), 2u) << "the contact holds inside the vent";
  player->JumpVent(vent);
  Frames(10);
  EXPECT_FALSE(player->IsInVent());
  EXPECT_EQ(vent->buttonVent->OnClick.count(), 2u) << "one contact start per visit";
}

INSTANTIATE_TEST_SUITE_P(Shipped, VentFromTheEdge,
                         ::testing::Values(VentCase{2, 1, 0}, VentCase{2, 0, 1}, VentCase{14, 1, 0}, VentCase{14, 0, 1}),
                         CaseName());

}  // namespace
}  // namespace ch::test
