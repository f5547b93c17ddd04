/*
 * Plays a picture book of three sprites on an otherwise empty screen and checks its pace and its
 * end. AddPicture opens the screen and supplies the image that the book then changes.
 */
#include "engine/draw/image.h"
#include "level/effects/interface_effects.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct InterfaceEffects : Journey {
  Object& AddPicture() {
    OpenEmptyScreen();
    Object& picture = Game().Canvas().AddChild("Picture");
    picture.Add<Image>("ui/coin");
    return picture;
  }
};

TEST_F(InterfaceEffects, AFlipBookTurnsEveryTwentiethOfASecondAndIsGoneAtItsLastPage) {
  Object& book = AddPicture();
  book.Hide().Add<ShowParticlesOnLevels>(std::vector<std::string>{"ui/star", "ui/like", "ui/coin"});
  const Handle<Object> shown = book;
  const Image& image = book.Require<Image>();
  // The book hides itself at the end but is not destroyed, so a second Show must start again from
  // the first page.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    shown->Show();
    Frame();
    EXPECT_EQ(image.SpriteName(), "ui/star");
    Wait(0.06);
    EXPECT_EQ(image.SpriteName(), "ui/like");
    EXPECT_TRUE(shown->IsShownItself());
    Wait(0.06);
    EXPECT_EQ(image.SpriteName(), "ui/coin");
    EXPECT_FALSE(shown->IsShownItself());
  }
}

} // namespace
} // namespace zestova
