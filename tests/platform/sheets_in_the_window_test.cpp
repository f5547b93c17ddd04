#include "drive/look.h"
#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "engine/scene/run.h"
#include "engine/widgets/button.h"
#include "platform/desktop/sheet.h"
#include "platform/desktop/store/test_store.h"
#include "platform/platform.h"
#include "services/promotion/custom_ad_popup.h"
#include "support/journey.h"
#include "support/kitchen_level.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

namespace zestova {
namespace {

/// Closer than this to the window's edge, a button or a tag looks cut; a clipped one ends right at it.
constexpr float kMargin = 4;
constexpr const char* kGems = "com.zestova.kitchen.60gems";

bool IsWithin(const Object* object, const Object& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

class SheetsInTheWindow;

struct Sheet {
  const char* name;
  /// The object whose buttons and texts must show whole.
  const char* root;
  /// Opens it, in a game with the desktop's own services.
  void (SheetsInTheWindow::*open)();
  /// Until its last button has come.
  double settlesIn;
};

/// Every sheet of the system, in the three shapes of window, from the first frame of its opening animation until
/// its last button has come: each of its buttons and texts stands whole inside the window.
class SheetsInTheWindow : public Journey, public testing::WithParamInterface<std::tuple<Sheet, Vec2>> {
public:
  void Interstitial() { ShowHouseAd(AdFormat::Interstitial); }
  void RewardedClip() { ShowHouseAd(AdFormat::Rewarded); }
  void Banner() {
    Shared<Platform>().ads->CreateBanner("unit", kGold);
    Shared<Platform>().ads->ShowBanner(true);
  }
  void Checkout() {
    store = std::make_unique<TestStore>(Game(), DataFolder() / "own-ledger.json");
    store->Initialize({{kGems, true}});
    Wait(0.1);
    store->Buy(kGems);
  }
  void Share() {
    Shot(DataFolder() / "picture.png");
    Shared<Platform>().shareSheet->Share(DataFolder() / "picture.png", "Share Your Kitchen");
  }
  void Notice() { ShowNotice(Game(), {"Notice", "Share", "chef/sad", "A headline.", "What it means."}); }
  void ScoreBoard() {
    Shared<Platform>().gameServices->SignIn([](bool) {});
    Shared<Platform>().gameServices->ShowBoard("B");
  }
  void FramedPromotion() { ShowCrossPromotion(true); }
  void UnframedPromotion() { ShowCrossPromotion(false); }

protected:
  void SetUp() override {
    desktopServices = true;
    windowSize = std::get<1>(GetParam());
    OpenEmptyScreen();
  }

  void ShowHouseAd(AdFormat format) {
    Shared<Platform>().ads->Load(format, "unit");
    Shared<Platform>().ads->Show(format, "pause");
  }
  void ShowCrossPromotion(bool framed) {
    const CustomAdPopup::Parts& parts = Instance<CustomAdPopup>()->parts;
    parts.framed.root->Show(framed);
    parts.unframed.root->Show(!framed);
    parts.custAdPopup->Show();
  }

  /// The buttons, texts and tags (what a text is written on) of the sheet that come closer to the window's edge
  /// than the margin, or are cut by it.
  std::vector<std::string> AtTheEdge(const Object& sheet) {
    const Rect screen = Game().View().Screen();
    const Rect inside{screen.min + kMargin, screen.max - kMargin};
    const std::vector<Sighting> sightings = Look(Game());
    std::set<const Object*> tags;
    for (const Sighting& seen : sightings) {
      if (!seen.text.empty()) tags.insert(seen.object->Parent());
    }
    std::vector<std::string> atTheEdge;
    for (const Sighting& seen : sightings) {
      const bool isButton = seen.object->GetInParents<Button>() && !seen.sprite.empty();
      const bool counts = isButton || !seen.text.empty() || tags.contains(seen.object);
      if (!IsWithin(seen.object, sheet) || !counts || seen.rect.Union(inside) == inside) continue;
      const Rect& r = seen.rect;
      atTheEdge.push_back(
          fmt::format("{} [{}, {}, {}, {}]", seen.object->Path(), r.min.x, r.min.y, r.Size().x, r.Size().y));
    }
    return atTheEdge;
  }

  std::unique_ptr<TestStore> store;
};

const Sheet kSheets[] = {
    {"Interstitial", "InterstitialAd", &SheetsInTheWindow::Interstitial, 1.2},
    {"RewardedClip", "RewardedAd", &SheetsInTheWindow::RewardedClip, 3.2},
    {"Banner", "BannerAd", &SheetsInTheWindow::Banner, 0.5},
    {"Checkout", "TestStore", &SheetsInTheWindow::Checkout, 0.5},
    {"Share", "ShareSheet", &SheetsInTheWindow::Share, 0.5},
    {"Notice", "Notice", &SheetsInTheWindow::Notice, 0.5},
    {"ScoreBoard", "ScoreBoard", &SheetsInTheWindow::ScoreBoard, 0.5},
    {"FramedPromotion", "CustAdPopup", &SheetsInTheWindow::FramedPromotion, 0.5},
    {"UnframedPromotion", "CustAdPopup", &SheetsInTheWindow::UnframedPromotion, 0.5},
};

TEST_P(SheetsInTheWindow, ShowEveryButtonWholeAsTheyOpen) {
  const Sheet& sheet = std::get<0>(GetParam());
  (this->*sheet.open)();
  Frame();
  const Object& root = Require(sheet.root);
  std::set<std::string> told;
  for (double moment = 0; moment <= sheet.settlesIn; moment += 1.0 / 60) {
    for (const std::string& cut : AtTheEdge(root)) {
      if (told.insert(cut.substr(0, cut.find(' '))).second) {
        ADD_FAILURE() << cut << " at " << moment << " s of its opening";
      }
    }
    Frame();
  }
}

std::string NameSheetAndWindow(const testing::TestParamInfo<std::tuple<Sheet, Vec2>>& info) {
  const auto& [sheet, window] = info.param;
  return fmt::format("{}_{}x{}", sheet.name, window.x, window.y);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SheetsInTheWindow,
                         testing::Combine(testing::ValuesIn(kSheets), testing::ValuesIn(kWindowShapes)),
                         NameSheetAndWindow);

} // namespace
} // namespace zestova
