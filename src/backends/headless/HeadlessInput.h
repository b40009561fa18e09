#pragma once
#include <cstddef>
#include <map>
#include <vector>

#include "platform/input.h"

namespace ch {

// A scripted pointer and keyboard for tests and the autoplay bot. Calls queue events; each poll
// (one frame) delivers the events up to the next frame break, so a script can lay out several
// frames ahead:  Press(p); NextFrame(); MoveTo(q); NextFrame(); Release();
// Pointer calls are about finger 0 unless they name another.
class HeadlessInput : public InputSource {
 public:
  HeadlessInput();
  void Press(Vec2 position, int pointer = 0);
  void MoveTo(Vec2 position, int pointer = 0);
  // Releases where the pointer last was.
  void Release(int pointer = 0);
  void SetKeyboardDirection(Vec2 direction);
  // A game controller: where its left stick now points, and a button going down.
  void SetStick(Vec2 direction);
  void PressGamepad(GamepadButton button);
  // The app goes to the background (true) or comes back (false).
  void SetPaused(bool paused);
  // Ends the current frame of the script: what is queued after reaches a later poll.
  void NextFrame();
  // Nothing is left to deliver.
  bool idle() const { return next_ == queue_.size(); }

  void Poll(std::vector<InputEvent>& events) override;

 private:
  struct Step {
    bool frameBreak;
    InputEvent event;
  };
  void Queue(InputEvent::Kind kind, Vec2 value, int pointer = 0);

  std::vector<Step> queue_;
  std::size_t next_ = 0;
  std::map<int, Vec2> lastPositions_;
};

}  // namespace ch
