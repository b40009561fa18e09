#include "ui/CounterText.h"

#include <algorithm>

#include "platform/strings.h"

namespace ch {

CH_REGISTER_COMPONENT(CounterText);

namespace {
// The bytes of the UTF-8 character starting at `text[at]`; a stray byte counts as one.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xF0) length = 4;
  else if (lead >= 0xE0) length = 3;
  else if (lead >= 0xC0) length = 2;
  return std::min(length, text.size() - at);
}
}  // namespace

void CounterText::ReadFields(FieldReader& fields) {
  std::string key;
  if (fields.Optional("contentKey", key)) content = Strings::Get(key);
  else fields("content", content);
  fields("txtContent", txtContent);
}

void CounterText::Start() { StartSequence(Typing()); }

// A label that started with other text does not come to equal `content` after one pass; it is
// then cleared and typed again from empty, so it ends showing `content` instead of growing.
Sequence CounterText::Typing() {
  if (txtContent->text == content) co_return;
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
