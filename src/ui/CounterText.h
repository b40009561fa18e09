#pragma once
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// A label that types its text one character at a time, 0.1 seconds apart.
class CounterText : public Component {
 public:
  static constexpr float kCharacterSeconds = 0.1f;

  std::string content;  // UTF-8; typed whole characters at a time
  Ref<Text> txtContent;

  void ReadFields(FieldReader& fields) override;
  void Start() override;

 private:
  Sequence Typing();

  // Room made at load for the label's text, so that typing it during play never grows it.
  std::string room_;
};

}  // namespace ch
