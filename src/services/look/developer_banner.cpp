/*
 * Adds the strip that marks a developer screen, laid out from the left as home button, title and
 * note.
 */
#include "services/look/developer_banner.h"

#include "data/audio/audio_controller.h"
#include "data/screen_names.h"
#include "engine/kit/kit.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "services/ads/ads_handler.h"

namespace zestova {

void AddDeveloperBanner(Run& run, std::string_view title, std::string_view note) {
  run.Instance<AdsHandler>()->ToggleBannerVisibility(false);

  constexpr Vec2 kSize{1310, 84};
  // Half the height of 84 plus 2 puts the centre 44 below the top, leaving a gap of 2 above the
  // strip.
  Object& banner = run.Canvas().AddChild("DeveloperBanner", {0, -kSize.y / 2 - 2}, kSize).Anchor(anchor::kTop);
  banner.Add<Image>("ui/card-cream");
  AddLabel(banner, title, {-425, 3}, 36, {270, 0}).style.color = kGold;
  // The note spans -275 to 625, starting 15 to the right of the title's box.
  AddNote(banner, note, {175, 3}, 20, {900, 58}).style.align = Align::Left;

  Button& home = AddRoundButton(banner, "HomeBtn", "ui/glyph-home", {-606, 2});
  home.Self().scale = Vec2(0.8f);
  home.clicked.Connect(home, [&home] {
    PlayClick(home);
    home.Game().Screens().Load(kMainMenuScreen);
  });
}

} // namespace zestova
