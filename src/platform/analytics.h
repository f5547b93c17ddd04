#pragma once

#include "platform/ad_network.h"
#include "platform/purchases.h"

#include <variant>

namespace zestova {

using AnalyticsValue = std::variant<int, bool, std::string>;
/// In the order in which they are reported.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct PurchaseRevenue {
  double price = 0;
  std::string currency;
  /// These two only with a receipt.
  std::string productId;
  std::optional<StoreReceipt> receipt;
};

/// Takes reports of what players do. It never blocks and never fails.
class Analytics {
public:
  virtual ~Analytics() = default;
  virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void ReportRevenue(const PurchaseRevenue& revenue) = 0;
  virtual void ReportAdRevenue(AdFormat format, const AdEvent& paid) = 0;
  virtual void SendBuffer() = 0;
};

} // namespace zestova
