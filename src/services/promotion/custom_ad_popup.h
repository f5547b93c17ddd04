#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zestova {

class Image;
struct CustomAdInfo;

/// Shows the prepared cross-promotion over any screen. It is run-long, beside the service that prepares it.
class CustomAdPopup : public Component {
public:
  /// A place for the picture, with its own close button.
  struct Place {
    Handle<Object> root;
    Handle<Image> picture;
  };
  struct Parts {
    Handle<Object> custAdPopup;
    Place framed, unframed;
  };

  Parts parts;

  void ShowCustomAd();
  /// Prepares the next ad.
  void RequestBtnPressed();
  void LinkBtnPressed();
  void CloseBtnPressed();

private:
  void SetAdPopup(const CustomAdInfo& ad);

  std::string myAdAppLink_;
};

/// Creates the run-long downloader and its popup.
void AddCrossPromotion(Run& run);

} // namespace zestova
