#include "ui/CounterText.h"

#include "platform/utf8.h"

#include "platform/strings.h"

namespace ch {

CH_REGISTER_COMPONENT(CounterText);

namespace {
// The bytes of the character starting at `text[at]`; a broken byte counts as one.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const std::size_t length = Utf8SequenceLength(text, at);
  return length == 0 ? 1 : length;
}

// Bytes a label may hold before its typing starts without its text growing.
constexpr std::size_t kRoomForOtherText = 32;
}  // namespace

void CounterText::ReadFields(FieldReader& fields) {
  std::string key;
  if (fields.Optional("contentKey", key)) content = Strings::Get(key);
  else fields("content", content);
  fields("txtContent", txtContent);
  room_.reserve(content.size() + kRoomForOtherText);
}

void CounterText::Start() { StartSequence(Typing()); }

// A label that started with other text does not come to equal `content` after one pass; it is
// then cleared and typed again from empty, so it ends showing `content` instead of growing.
Sequence CounterText::Typing() {
  if (txtContent->text == content) co_return;
  room_.assign(txtContent->text);
  txtContent->text.swap(room_);
  while (true) {
    for (std::size_t at = 0; at < content.size();) {
      const std::size_t length = CharacterLength(content, at);
      txtContent->text.append(content, at, length);
      at += length;
      co_await WaitSeconds{kCharacterSeconds};
    }
    if (txtContent->text == content) co_return;
    txtContent->text.clear();
  }
}

}  // namespace ch
