#pragma once

#include "platform/desktop/launcher.h"
#include "platform/device.h"

namespace zestova {

class Run;

/// Sharing on a desktop: a sheet that shows the picture and where it is, and opens it in the player's viewer.
class PictureSheet final : public ShareSheet {
public:
  /// The longest side of a picture that the sheet reads back: a shot of the largest window that the game opens.
  static constexpr int kLongestSide = 8192;

  explicit PictureSheet(Run& run) : run_(run) {}

  void Share(const std::filesystem::path& picture, const std::string& title) override;

private:
  Run& run_;
  Launcher launcher_;
};

} // namespace zestova
