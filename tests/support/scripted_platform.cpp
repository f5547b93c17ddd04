/*
 * Fills a platform with services that take their answers from a PlatformScript and write down in
 * it what the game asked of them. Answers that would arrive late on a device go through the pump's
 * Later, and most of that work reads the script when it runs, so a test can still change the
 * outcome after the call. All services share the one script by reference, so it must outlive them.
 */
#include "support/scripted_platform.h"

#include "platform/desktop/curl_http.h"
#include "platform/pump.h"

#include <algorithm>
#include <set>

namespace zestova {
namespace {

// Implements what the services have in common: the shared script and a way to put off work until
// the run's pump gets to it.
template <class Service>
class Scripted : public Service {
public:
  Scripted(Run& run, PlatformScript& script) : script_(script), pump_(PlatformPump::Of(run)) {}

protected:
  void Later(std::function<void()> work) { pump_->Later(std::move(work)); }

  PlatformScript& script_;

private:
  Handle<PlatformPump> pump_;
};

class ScriptedHttp : public Scripted<Http> {
public:
  ScriptedHttp(Run& run, PlatformScript& script) : Scripted(run, script), real_(run) {}

  Download Get(const std::string& url, int timeoutSeconds, std::size_t longestBody = kLongestBody) override {
    if (!url.empty()) script_.requestedUrls.push_back(url);
    // Loopback addresses go to the real client, so a test can use a real server; so do addresses
    // that are not for the web, which get the real client's own handling. They are noted above all
    // the same, unless empty.
    if (!IsWebAddress(url) || url.starts_with("http://127.0.0.1:")) return real_.Get(url, timeoutSeconds, longestBody);
    // Shared between the caller, who gets it unfilled, and the work below, which fills it in.
    auto reply = std::make_shared<HttpReply>();
    Later([this, url, reply, longestBody] {
      // Looked up when the work runs, so a page served or a connection lost after Get still
      // counts.
      const auto page = script_.pages.find(url);
      const bool answers = script_.online && page != script_.pages.end();
      *reply = answers ? page->second : HttpReply{.error = "Couldn't connect to server"};
      // A body of exactly the limit passes. A longer one is dropped whole, but the status is kept,
      // so a page with 200 still reports 200.
      if (reply->body.size() > longestBody) *reply = {.error = "The reply is too long", .status = reply->status};
      // Set last, because the assignments above replace the whole reply, this flag included.
      reply->done = true;
    });
    return reply;
  }
  // Replies from the script that are still to come do not count as busy.
  bool IsBusy() const override { return real_.IsBusy(); }

private:
  CurlHttp real_;
};

class ScriptedPurchases : public Scripted<Purchases> {
public:
  ScriptedPurchases(Run& run, PlatformScript& script) : Scripted(run, script) {
    // Lets a test deliver a purchase that no Buy began. It holds this object, so it may be called
    // only while these purchases exist; installing the services again points it to the new ones.
    script.deliver = [this](const std::string& productId, const std::string& transactionId) {
      Deliver(productId, transactionId);
    };
  }

  void Initialize(std::vector<ProductListing> listings) override {
    for (const auto& [id, consumable] : listings) {
      // Price and currency are copied here, so changing them in the script later does not alter
      // products already listed.
      products_.push_back({id, consumable, true, script_.priceText, script_.price, script_.currency});
    }
    Later([this] { script_.storeStarts ? initialized.Emit() : initializeFailed.Emit("PurchasingUnavailable"); });
  }
  const StoreProduct* Find(std::string_view productId) const override {
    const auto found = std::ranges::find(products_, productId, &StoreProduct::id);
    // Points into the list, so it holds only until another Initialize adds products.
    return found == products_.end() ? nullptr : &*found;
  }
  void Buy(const std::string& productId) override {
    script_.purchasesStarted.push_back(productId);
    // If checkout is neither of these two, the purchase is noted but gets no answer, as when a
    // payment stays pending.
    if (script_.checkout == PlatformScript::Checkout::Succeeds) Deliver(productId);
    if (script_.checkout == PlatformScript::Checkout::IsCancelled) {
      Later([this, productId] { purchaseFailed.Emit(productId, "UserCancelled"); });
    }
  }
  std::string PlatformName() const override { return "Scripted"; }
  bool CanRestore() const override { return script_.canRestore; }
  void Restore(std::function<void(bool)> done) override {
    // The products are handed to the pump before the call to done.
    for (const std::string& productId : script_.restorable) Deliver(productId);
    Later([this, done] { done(script_.canRestore); });
  }

private:
  void Deliver(const std::string& productId, std::string transactionId = {}) {
    // The counter lives in the script, so numbering goes on when the services are installed anew.
    // With 4 transactions so far, the next is "scripted-5". An id given by the caller is kept,
    // which allows the same transaction to be delivered twice.
    if (transactionId.empty()) transactionId = "scripted-" + std::to_string(++script_.transactions);
    Later([this, productId, transactionId] {
      const StoreProduct* listed = Find(productId);
      // A product that was never listed is delivered too, with little more than its id.
      purchased.Emit({listed ? *listed : StoreProduct{productId}, transactionId, script_.receipt});
    });
  }

  std::vector<StoreProduct> products_;
};

class ScriptedAds : public Scripted<AdNetwork> {
public:
  using Scripted::Scripted;

  void Initialize(const std::string&) override {
    Later([this] { initialized.Emit(); });
  }
  void Load(AdFormat format, const std::string& unitId) override {
    script_.adLoads.push_back(format);
    Later([this, format, unitId] {
      // A failed load leaves the set of ready formats as it was.
      if (!script_.adsLoad) return Events(format).loadFailed.Emit({.unitId = unitId, .error = "NoFill"});
      ready_.insert(format);
      Events(format).loaded.Emit({unitId});
    });
  }
  bool IsReady(AdFormat format) const override { return ready_.contains(format); }
  void Show(AdFormat format, const std::string& placement) override {
    // Showing uses up the loaded ad, even when the script then refuses to display it, so another
    // Show needs another Load. This is settled at the call; the events follow later.
    const bool displays = ready_.erase(format) && script_.adsDisplay;
    if (displays) script_.adsShown.push_back({format, placement});
    Later([this, format, placement, displays] {
      if (!displays) return Events(format).displayFailed.Emit({.placement = placement, .error = "DisplayFailed"});
      const AdEvent event{"unit", "Scripted", placement, 0.01, "exact"};
      Events(format).displayed.Emit(event);
      Events(format).revenuePaid.Emit(event);
      // Without this the ad stays open: it has been displayed and paid for, but neither the reward
      // nor the closing is reported.
      if (!script_.adsCloseThemselves) return;
      // The reward comes before hidden, so a listener that acts on the closing already knows of
      // it.
      if (format == AdFormat::Rewarded) Events(format).rewardReceived.Emit(event);
      Events(format).hidden.Emit(event);
    });
  }
  // Takes the same way as other ads, so it too is noted among the loads and can fail.
  void CreateBanner(const std::string& unitId, Color) override { Load(AdFormat::Banner, unitId); }
  void ShowBanner(bool shown) override { script_.bannerShown = shown; }

private:
  std::set<AdFormat> ready_;
};

struct ScriptedAnalytics : Scripted<Analytics> {
  using Scripted::Scripted;
  void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    script_.events.push_back({name, parameters});
  }
  void ReportRevenue(const PurchaseRevenue& revenue) override { script_.revenues.push_back(revenue); }
  void ReportAdRevenue(AdFormat format, const AdEvent&) override { script_.adRevenues.push_back(format); }
  void SendBuffer() override { ++script_.buffersSent; }
};

struct ScriptedNotifications : Scripted<Notifications> {
  using Scripted::Scripted;
  void Schedule(const LocalNotification& notification) override { script_.notifications.push_back(notification); }
};

struct ScriptedShareSheet : Scripted<ShareSheet> {
  using Scripted::Scripted;
  void Share(const std::filesystem::path& picture, const std::string& title) override {
    script_.shares.push_back({picture, title});
  }
};

struct ScriptedGameServices : Scripted<GameServices> {
  using Scripted::Scripted;
  void SignIn(std::function<void(bool)> done) override {
    Later([this, done] { done(script_.signsIn); });
  }
  void LoadScores(const std::string&, std::function<void(bool, const std::vector<BoardScore>&)> done) override {
    // The scores are passed along even when signing in fails, so the flag alone tells the two
    // apart.
    Later([this, done] { done(script_.signsIn, script_.scores); });
  }
  void ReportScore(const std::string&, int score, std::function<void(bool)> done) override {
    // Added at once, at the end and without sorting, whatever the board; only the answer waits for
    // the pump.
    if (script_.signsIn) script_.scores.push_back({"Tester", score});
    SignIn(std::move(done));
  }
  void ShowBoard(const std::string& board) override { script_.boardsShown.push_back(board); }
};

struct ScriptedBrowser : Scripted<Browser> {
  using Scripted::Scripted;
  bool Open(const std::string& url) override {
    // Other addresses are refused and leave no trace in the script.
    if (IsWebAddress(url)) script_.openedUrls.push_back(url);
    return IsWebAddress(url);
  }
};

struct ScriptedReachability : Scripted<Reachability> {
  using Scripted::Scripted;
  bool IsOnline() const override { return script_.online; }
};

} // namespace

void PlatformScript::Serve(const std::string& url, std::string body, std::map<std::string, std::string> headers) {
  pages[url] = {.status = 200, .body = std::move(body), .headers = std::move(headers)};
}

const AnalyticsValue& PlatformScript::Event::operator[](std::string_view key) const {
  for (const auto& [parameter, value] : parameters) {
    if (parameter == key) return value;
  }
  // Throws instead of returning a default, so a test that misspells a parameter fails with the
  // event's name and the key.
  throw std::out_of_range(name + " has no parameter " + std::string(key));
}

std::vector<PlatformScript::Event> PlatformScript::EventsNamed(std::string_view name) const {
  // A copy in the order of reporting, which stays as it is when more events come in.
  std::vector<Event> named = events;
  std::erase_if(named, [&](const Event& event) { return event.name != name; });
  return named;
}

void InstallScriptedServices(Run& run, Platform& platform, PlatformScript& script) {
  // New services start with no banner shown. The other records are left alone, so a test that
  // installs the services again for a second run still sees what the first one did.
  script.bannerShown = false;
  platform.http = std::make_unique<ScriptedHttp>(run, script);
  platform.purchases = std::make_unique<ScriptedPurchases>(run, script);
  platform.ads = std::make_unique<ScriptedAds>(run, script);
  platform.analytics = std::make_unique<ScriptedAnalytics>(run, script);
  platform.notifications = std::make_unique<ScriptedNotifications>(run, script);
  platform.shareSheet = std::make_unique<ScriptedShareSheet>(run, script);
  platform.gameServices = std::make_unique<ScriptedGameServices>(run, script);
  platform.browser = std::make_unique<ScriptedBrowser>(run, script);
  platform.reachability = std::make_unique<ScriptedReachability>(run, script);
}

} // namespace zestova
