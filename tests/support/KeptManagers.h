#pragma once
// The managers that the loading scene brings, made in code for tests and benchmarks of later
// scenes.
#include "platform/scene.h"
#include "progress/GameManager.h"

namespace ch::test {

// One object kept across loads holding GameManager, with its start-up sequence off so that the
// caller sets the progress itself, and one each of `Others` beside it.
template <class... Others>
GameManager* KeepManagers(Runtime& runtime) {
  GameObject* managers = runtime.CreateObject("Managers");
  runtime.KeepAcrossLoads(managers);
  GameManager* game = managers->AddComponent<GameManager>();
  game->SetEnabled(false);
  (managers->AddComponent<Others>(), ...);
  return game;
}

}  // namespace ch::test
