/*
 * Types out a label by setting ever longer beginnings of its text.
 */
#include "menus/story/text_writter.h"

#include "engine/behaviour.h"
#include "engine/draw/text.h"

namespace zestova {
namespace {

bool ContinuesALetter(char byte) {
  return (byte & 0xC0) == 0x80;
}

} // namespace

Routine TextWritter::TypeText() {
  Text& textComp = Self().Require<Text>();
  const std::string message = textComp.Get();
  for (std::size_t typed = 1; typed <= message.size(); ++typed) {
    // Cutting here would split a letter of several bytes. At the end this reads the closing zero,
    // so the full text is set.
    if (ContinuesALetter(message[typed])) continue;
    textComp.Set(message.substr(0, typed));
    co_await NextFrame();
    co_await Seconds(letterPause);
  }
}

} // namespace zestova
