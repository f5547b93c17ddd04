/*
 * Chooses the label's text at each enabling, so a cached price that has changed appears the next
 * time.
 */
#include "services/store/set_inapp_prices.h"

#include "data/game_data.h"
#include "engine/draw/text.h"
#include "services/purchases/products.h"

namespace zestova {

SetInappPrices::SetInappPrices(Text& label, int inappNum, std::string_view whenUnknown)
    : label_(label), inappNum_(inappNum), whenUnknown_(whenUnknown) {}

void SetInappPrices::OnEnabled() {
  // Tested first, because the number is then a booster index: 3 means the fourth booster, not
  // product 3.
  if (isBoosters) return label_->Set(GameData::GemsRequiredToBuyBoosters.at(inappNum_));
  label_->Set(inappNum_ == kFree ? "Free" : CachedPrice(Prefs(), inappNum_, whenUnknown_));
}

} // namespace zestova
