#pragma once

#include "platform/platform.h"

namespace zestova {

class Run;

/// What the scripted services will do, and what the game has asked of them. It outlives restarts of the game.
/// As it comes, the device is online, the store sells everything, ads load, and no web page answers.
struct PlatformScript { // NOLINT(clang-analyzer-optin.performance.Padding): grouped by service, and one to a test.
  bool online = true;

  /// Replies by address, given a frame later. Any other address fails, except one of a LoopbackServer.
  std::map<std::string, HttpReply> pages;
  std::vector<std::string> requestedUrls;
  void Serve(const std::string& url, std::string body, std::map<std::string, std::string> headers = {});

  enum class Checkout { Succeeds, IsCancelled, StaysOpen };
  bool storeStarts = true;
  Checkout checkout = Checkout::Succeeds;
  /// What every product costs.
  std::string priceText = "€2.50";
  double price = 2.5;
  std::string currency = "EUR";
  bool canRestore = false;
  std::vector<std::string> restorable;
  std::vector<std::string> purchasesStarted;
  /// Has the store deliver a product unasked, in the next frame.
  std::function<void(const std::string& productId, const std::string& transactionId)> deliver;
  /// The store's own transactions are "scripted-1", "scripted-2" and so on.
  int transactions = 0;
  /// What comes as the receipt of every purchase.
  std::optional<std::string> receipt =
      R"({"Store":"Scripted","TransactionID":"scripted","Payload":"{\"Json\":\"receipt\",\"Signature\":\"signature\"}"})";

  bool adsLoad = true;
  bool adsDisplay = true;
  /// When off, an ad stays up until the test emits `hidden` from the network's events.
  bool adsCloseThemselves = true;
  std::vector<AdFormat> adLoads;
  struct ShownAd {
    AdFormat format;
    std::string placement;
    bool operator==(const ShownAd&) const = default;
  };
  std::vector<ShownAd> adsShown;
  bool bannerShown = false;

  struct Event {
    std::string name;
    AnalyticsParameters parameters;
    /// Throws when the event has no such parameter.
    const AnalyticsValue& operator[](std::string_view key) const;
  };
  std::vector<Event> events;
  std::vector<Event> EventsNamed(std::string_view name) const;
  std::vector<PurchaseRevenue> revenues;
  std::vector<AdFormat> adRevenues;
  int buffersSent = 0;

  std::vector<LocalNotification> notifications;
  struct SharedPicture {
    std::filesystem::path picture;
    std::string title;
  };
  std::vector<SharedPicture> shares;
  std::vector<std::string> openedUrls;

  bool signsIn = true;
  std::vector<BoardScore> scores;
  std::vector<std::string> boardsShown;
};

void InstallScriptedServices(Run& run, Platform& platform, PlatformScript& script);

} // namespace zestova
