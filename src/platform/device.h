#pragma once

#include "engine/core/color.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace zestova {

struct LocalNotification {
  enum class Icon { Bell, Clock, Event, Heart, Message, Star };

  std::chrono::seconds delay{};
  std::string title;
  std::string message;
  Icon smallIcon = Icon::Message;
  Color smallIconColor;
};

/// Reminders that the system shows, with the application's icon, once their delay has passed.
class Notifications {
public:
  virtual ~Notifications() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
};

/// Hands a picture to the player to pass on.
class ShareSheet {
public:
  virtual ~ShareSheet() = default;
  virtual void Share(const std::filesystem::path& picture, const std::string& title) = 0;
};

/// Opens web pages outside the game.
class Browser {
public:
  virtual ~Browser() = default;
  /// False, with nothing opened, for anything but an http or https address.
  virtual bool Open(const std::string& url) = 0;
};

class Reachability {
public:
  virtual ~Reachability() = default;
  virtual bool IsOnline() const = 0;
};

/// An http or https address with a host, and with no space or control character.
bool IsWebAddress(std::string_view url);

} // namespace zestova
