#pragma once

#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/purchases.h"

namespace zestova {

/// Everything outside the game, reached as `Shared<Platform>()`. The application fills it before the first screen,
/// with the desktop's services or a test's scripted ones. Every answer arrives on the game loop.
struct Platform {
  Platform(Config settings, std::filesystem::path folder)
      : config(std::move(settings)), dataFolder(std::move(folder)) {}

  Config config;
  /// The game's private files. It exists and can be written.
  std::filesystem::path dataFolder;
  /// The developer's `--testing` switch.
  bool testing = false;

  std::unique_ptr<Http> http;
  std::unique_ptr<Purchases> purchases;
  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<ShareSheet> shareSheet;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Reachability> reachability;
};

} // namespace zestova
