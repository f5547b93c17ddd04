#include "services/store/set_inapp_prices.h"

#include "engine/draw/text.h"
#include "services/purchases/products.h"

namespace zestova {

SetInappPrices::SetInappPrices(Text& label, int productIndex, std::string_view whenUnknown)
    : label_(label), inappNum_(productIndex), whenUnknown_(whenUnknown) {}

void SetInappPrices::OnEnabled() {
  label_->Set(CachedPrice(Prefs(), inappNum_, whenUnknown_));
}

} // namespace zestova
