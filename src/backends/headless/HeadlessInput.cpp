/*
 * Queues scripted events and frame breaks in one list, which Poll reads from a moving position.
 * Positions are remembered when queued, not when delivered, so Release uses the last one scripted
 * even if no poll has reached it.
 */
#include "backends/headless/HeadlessInput.h"

namespace ch {

HeadlessInput::HeadlessInput() { queue_.reserve(64); }

void HeadlessInput::Queue(InputEvent::Kind kind, Vec2 value, int pointer) {
  queue_.push_back(Step{false, InputEvent{kind, value, pointer}});
}

void HeadlessInput::Press(Vec2 position, int pointer) {
  lastPositions_[pointer] = position;
  Queue(InputEvent::Kind::PointerPress, position, pointer);
}

void HeadlessInput::MoveTo(Vec2 position, int pointer) {
  lastPositions_[pointer] = position;
  Queue(InputEvent::Kind::PointerMove, position, pointer);
}

void HeadlessInput::Release(int pointer) { Queue(InputEvent::Kind::PointerRelease, lastPositions_[pointer], pointer); }

void HeadlessInput::SetKeyboardDirection(Vec2 direction) { Queue(InputEvent::Kind::KeyboardDirection, direction); }

void HeadlessInput::SetStick(Vec2 direction) { Queue(InputEvent::Kind::GamepadStick, direction); }

void HeadlessInput::PressGamepad(GamepadButton button) {
  // The button's number travels in x, as the event carries only a vector and a pointer.
  Queue(InputEvent::Kind::GamepadPress, Vec2(float(static_cast<int>(button)), 0.0f));
}

void HeadlessInput::NextFrame() { queue_.push_back(Step{true, InputEvent{}}); }

void HeadlessInput::Poll(std::vector<InputEvent>& events) {
  while (next_ < queue_.size()) {
    const Step& step = queue_[next_++];
    // The break is used up by the poll it ends. Two in a row give one poll without events, while
    // one at the very end adds no extra empty poll.
    if (step.frameBreak) break;
    events.push_back(step.event);
  }
  // A drained queue starts over at the front, keeping its memory, so a long bot run does not grow.
  if (idle()) {
    queue_.clear();
    next_ = 0;
  }
}

void HeadlessInput::SetPaused(bool paused) { Queue(InputEvent::Kind::ApplicationPause, Vec2(paused ? 1.0f : 0.0f, 0.0f)); }

}  // namespace ch
