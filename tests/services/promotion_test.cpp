/*
 * Runs the cross promotion against a loopback server: an index names the list, the list names the
 * ads, and each ad names its picture. AnAdGetsReady restarts the game, waits for that chain to
 * finish and reports whether the ad button can be tapped. What was downloaded stays in the data
 * folder between starts, which lets the tests damage it or take the server away. The last two
 * tests use the list reader and the picture cache directly, without a game.
 */
#include <fmt/core.h>

#include "engine/core/aside.h"
#include "engine/core/files.h"
#include "engine/draw/pixels.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "services/promotion/custome_ad_downloader.h"
#include "services/promotion/plist_reader.h"
#include "services/promotion/promotion_button.h"
#include "support/debug_log.h"
#include "support/full_disk.h"
#include "support/loopback_server.h"
#include "support/planted.h"
#include "support/services_journey.h"
#include "support/temp_folder.h"

namespace zestova {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has to stand before the ads in a list: the same entries with this key last show no ad.
const std::string kAllowed = "<key>AllowCustomAd</key><true/>";

// Wraps the entries in a single dict and escapes nothing, so they must already be well-formed
// markup.
std::string Plist(std::string_view entries) {
  return fmt::format("<?xml version=\"1.0\"?><plist><dict>{}</dict></plist>", entries);
}

class CrossPromotion : public ServicesJourney {
protected:
  CrossPromotion() {
    // The index is served before any game starts. Its one entry, under the key 10, leads to the
    // list that each test serves for itself.
    config.crossPromotionUrl =
        server.Serve("/index", Plist("<key>10</key><string>" + server.Url("/list") + "</string>"));
    server.Serve("/picture", EncodeJpeg(Pixels(32, 18)));
  }

  // The link is both the key of the ad's entry and its target, so two ads in one list need
  // different links. Passing `more` replaces the default version, so it has to bring an AdVersion
  // of its own. All ads share one picture address, which lets the tests count picture downloads
  // together.
  std::string Ad(std::string_view link, std::string_view more = "<key>AdVersion</key><real>1.5</real>") {
    return fmt::format("<key>{0}</key><dict><key>AdSSLink</key><string>{1}</string>"
                       "<key>AdAppLink</key><string>{0}</string>{2}</dict>",
                       link, server.Url("/picture"), more);
  }

  /// Starts the game afresh and lets its downloads finish.
  bool AnAdGetsReady() {
    Restart();
    Begin();
    AddCrossPromotionButton(Game().Canvas(), {});
    Wait(5);
    Settle();
    return CanTap("CustomAdBtn");
  }
  // One finished download can start the next, so a single idle frame proves little. Any activity
  // sets the count back to 0, and only four quiet frames in a row end the loop. There is no time
  // limit.
  void Settle() {
    for (int quietFrames = 0; quietFrames < 4; Frame())
      quietFrames = Shared<Platform>().http->IsBusy() || IsAnyWorkAside() ? 0 : quietFrames + 1;
  }
  void FollowAd() {
    Tap("CustomAdBtn");
    Tap("LinkBtn");
    if (Shown("CloseBtn")) Tap("CloseBtn");
    Settle();
  }

  LoopbackServer server;
};

TEST_F(CrossPromotion, AdsTakeTurnsAndEachPictureIsFetchedOnce) {
  server.Serve("/list",
               Plist(kAllowed + Ad("https://games.example/0") + Ad("https://games.example/1") +
                     Ad("file:///etc/passwd", "<key>AdVersion</key><real>2</real><key>IsFramed</key><false/>")));
  ASSERT_TRUE(AnAdGetsReady());
  // Three ads over four turns bring the first one round again. The ad with the file: link takes
  // its turn but opens nothing, so three addresses are opened. Three picture requests show that
  // the repeated ad was not fetched again.
  for (int turn = 0; turn < 4; ++turn) FollowAd();
  EXPECT_THAT(script.openedUrls,
              ElementsAre("https://games.example/1", "https://games.example/0", "https://games.example/1"));
  EXPECT_EQ(server.RequestsFor("/picture"), 3);
}

TEST_F(CrossPromotion, TheCacheStandsInForTheServerUnlessItIsDamaged) {
  server.Serve("/list", Plist(kAllowed + Ad("https://games.example/0")));
  ASSERT_TRUE(AnAdGetsReady());
  ReplaceFile(DataFolder() / "CustomAds/Ad0.jpg", "half a picture");
  EXPECT_TRUE(AnAdGetsReady()) << "a damaged picture is fetched again";

  // With the list cut off and the picture answering 500, only the files kept from the last start
  // can supply the ad. Damaging the saved list as well therefore leaves nothing to show.
  server.Misbehave("/list", LoopbackServer::Trouble::CutsOff);
  server.Serve("/picture", "", 500);
  EXPECT_TRUE(AnAdGetsReady());
  ReplaceFile(DataFolder() / "CustomAdData.cad", std::string(100'000, '['));
  EXPECT_FALSE(AnAdGetsReady());
}

TEST_F(CrossPromotion, AnythingInPlaceOfItsFilesIsSetAsideAndTheDownloadKept) {
  const struct {
    const char* name;
    Planted planted;
  } cases[] = {{"CustomAdData.cad", Planted::Folder},  {"CustomAdData.cad", Planted::FullFolder},
               {"CustomAds/Ad0.jpg", Planted::Folder}, {"CustomAds/Ad0.jpg", Planted::FullFolder},
               {"CustomAds", Planted::File},           {"CustomAds", Planted::Pipe}};
  const TempFolder outside;
  for (const auto& [name, planted] : cases) {
    SCOPED_TRACE(fmt::format("{} in place of {}", NameOf(planted), name));
    // The saved version goes along with the files, so that each case begins as if nothing had been
    // downloaded.
    Prefs().Delete("adVersion0");
    for (const char* file : {"CustomAdData.cad", "CustomAdData.cad.damaged", "CustomAds", "CustomAds.damaged"})
      std::filesystem::remove_all(DataFolder() / file);
    // Ad0.jpg can only be planted once the CustomAds folder around it exists.
    std::filesystem::create_directories((DataFolder() / name).parent_path());
    Plant(planted, DataFolder() / name, outside.Path());
    // The previous case left the server failing, so both answers are set up again each time.
    server.Serve("/list", Plist(kAllowed + Ad("https://games.example/0")));
    server.Serve("/picture", EncodeJpeg(Pixels(32, 18)));
    ASSERT_TRUE(AnAdGetsReady());
    EXPECT_TRUE(StandsAsPlanted(planted, DataFolder() / (std::string(name) + ".damaged"), outside.Path()));

    // Offline, the next start shows what the last one kept.
    server.Misbehave("/list", LoopbackServer::Trouble::CutsOff);
    server.Serve("/picture", "", 500);
    EXPECT_TRUE(AnAdGetsReady());
  }
}

TEST_F(CrossPromotion, ListsThatForbidAdsOrCannotBeReadShowNone) {
  const std::string ad = Ad("https://games.example/0");
  std::string deep;
  for (int level = 0; level < 50'000; ++level) deep += "<array>";
  for (int level = 0; level < 50'000; ++level) deep += "</array>";
  // Each list spoils one thing: ads forbidden, permission after the ad, a whole number as version,
  // an element of an odd type, nesting 50,000 deep, and a page that is no list at all. The odd and
  // the deep entries come after a good ad, so one bad entry rejects the whole list.
  const std::string lists[] = {
      Plist("<key>AllowCustomAd</key><false/>" + ad),
      Plist(ad + kAllowed),
      Plist(kAllowed + Ad("https://games.example/0", "<key>AdVersion</key><integer>1</integer>")),
      Plist(kAllowed + ad + "<key>odd</key><data/>"),
      Plist(kAllowed + ad + "<key>deep</key>" + deep),
      "<html>Sign in to this network",
  };
  for (const std::string& list : lists) {
    server.Serve("/list", list);
    // The deep list is about 750,000 characters long, hence the cut in the message.
    EXPECT_FALSE(AnAdGetsReady()) << list.substr(0, 300);
  }
  // One request for each list shows that every refusal came from a list that was fetched, and that
  // none was asked for twice.
  EXPECT_EQ(server.RequestsFor("/list"), int(std::size(lists)));
  EXPECT_EQ(server.RequestsFor("/picture"), 0);
}

TEST_F(CrossPromotion, AHugeOrFalsePictureIsNeitherShownNorKept) {
  server.Serve("/list", Plist(kAllowed + Ad("https://games.example/0")));
  // The first picture has only 9000 pixels in all and is huge by its width alone. The second is
  // not a picture.
  for (const std::string& picture : {EncodePng(Pixels(9000, 1)), std::string("<html>")}) {
    server.Serve("/picture", picture);
    EXPECT_FALSE(AnAdGetsReady());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "CustomAds/Ad0.jpg"));
  }
}

TEST(PlistReader, KeepsTheFirstPlaceOfARepeatedKeyAndExpandsNoEntities) {
  // The second value of `a` replaces the first but keeps its place ahead of `b`, and the spaces
  // around -2 are ignored. &amp; is decoded, while the entity declared in the document stays as
  // written.
  const PlistReader list = PlistReader::Parse(
      R"(<!DOCTYPE plist [<!ENTITY bomb "boom">]><plist><dict><key>a</key><integer>1</integer>
         <key>b</key><string>&bomb; &amp; more</string><key>a</key><integer> -2 </integer></dict></plist>)");
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].value.As<int>(), -2);
  EXPECT_EQ(list.Find("b")->As<std::string>(), "&bomb; & more");
}

TEST(CustomAdCache, LogsWhereEachPictureWentOrWhyItCouldNot) {
  const TempFolder files;
  const CustomAdDataHandler cache(files.Path());
  // Larger than the full disk below lets a file grow, unlike the log.
  const std::string picture(8192, 'x');
  const std::string saved = (files / "CustomAds/Ad0.jpg").string();
  EXPECT_THAT(DebugLogOf([&] { EXPECT_TRUE(cache.SaveImage(0, picture)); }), HasSubstr("Saved Data to: " + saved));

  // A failed save must return false and log both the path and the reason.
  const auto expectFailure = [&](const std::string& why) {
    const std::string log = DebugLogOf([&] { EXPECT_FALSE(cache.SaveImage(0, picture)); });
    EXPECT_THAT(log, HasSubstr("Failed To Save Data to: " + saved));
    EXPECT_THAT(log, HasSubstr("Error: " + why));
  };
  {
    // The 8192 bytes of the picture do not fit under this limit of 4096. The scope ends it before
    // the next steps write files again.
    const FullDisk full(4096);
    expectFailure("the disk is full");
  }
  std::filesystem::remove_all(files / "CustomAds");
  ASSERT_TRUE(ReplaceFile(files / "CustomAds", "not a folder"));
  EXPECT_THAT(DebugLogOf([&] { EXPECT_TRUE(cache.SaveImage(0, picture)); }),
              HasSubstr("CustomAds was not the game's own, and is set aside as CustomAds.damaged"));
}

} // namespace

} // namespace zestova
