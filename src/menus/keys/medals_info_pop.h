#pragma once

#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace zestova {

class Button;
class Image;
class Popup;
class Text;

/// The map's keys popup: how far the latest restaurant is from opening the next, the sale of its missing keys, and
/// the announcement of a new restaurant. Each showing reads everything afresh.
class MedalsInfoPop : public Component {
public:
  struct Parts {
    Handle<Popup> popup;
    Handle<Image> resPreview, keysBar;
    Handle<Object> lock, progress, celebration;
    Handle<Text> restaurantName, details, keysText, mLevelsCountText;
    /// Find, Ok or Play.
    Handle<Button> fOPUBtn;
    Handle<Button> buyMadelsBtn;
  };
  Parts parts;

  void BtnBuyClick();
  void OnActionButton();
  void BtnClose(bool didFindClicked);
  void UnlockNewRestaurent();

  void OnEnabled() override;
  void OnDisabled() override;

private:
  enum class Mode { Locked, KeysInfo, KeysNeeded, NewRestaurant };

  /// The global index of a level of the latest restaurant.
  int GetLevelNumber(int localLevel) const;
  bool IsKeyMising();
  int CalculatedPrice() const;
  void SetUiForFindKey();
  void SetUiforNewRes();
  void Present(Mode mode, int restaurant, std::string_view details, std::string_view action);
  void SetTitleText(std::string_view title);
  void SetDetailText(std::string_view details, std::string_view action);
  Routine HideThis(bool find);

  Mode mode_ = Mode::KeysInfo;
  /// Indexes within the latest restaurant of the levels that have stars but no key.
  std::vector<int> missinglevelsNumbers_;
};

/// Adds the hidden popup to the map's canvas.
MedalsInfoPop& AddKeysPopup(Object& canvas);
/// Centres the action button, or the pair of them while keys are for sale.
void ArrangeKeysButtons(const MedalsInfoPop::Parts& parts);

} // namespace zestova
