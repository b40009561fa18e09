#pragma once
#include <functional>
#include <string>
#include <vector>

#include "backends/gl/GlRenderer.h"
#include "backends/local/LocalAdService.h"
#include "platform/scene.h"

namespace ch {

// A walk through every screen of the game for reviews (--tour DIR): the loading screen, a level
// before and during play, the win popup while its bar fills and after, both aftermath scenes,
// each shop tab, a price the player cannot afford, a rewarded video and the note after it. Each
// is saved as DIR/NAME.png; then the run ends. It drives the game by calling the handlers the
// screens' buttons call.
class ScreenTour : public FrameSystem {
 public:
  ScreenTour(std::string dir, GlRenderer& renderer, LocalAdService& ads);
  void BeginFrame() override;

 private:
  struct Step {
    std::function<bool()> ready;  // waited for before the step's pause starts
    float pause;                  // game seconds after `ready` before the action
    std::function<void()> action;
    const char* shot;             // saved after the action, in the same frame; nullptr for none
  };

  void Plan();
  void Add(float pause, std::function<void()> action, const char* shot, std::function<bool()> ready = nullptr);
  void OpenShopTab(int tab);
  void TapLockedTile(bool byVideo);

  std::string dir_;
  GlRenderer& renderer_;
  LocalAdService& ads_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool waiting_ = true;
  float due_ = 0;
};

}  // namespace ch
