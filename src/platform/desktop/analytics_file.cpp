#include "platform/desktop/analytics_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/run.h"

#include <nlohmann/json.hpp>

namespace zestova {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array kFormatNames{"interstitial", "rewarded", "banner"};

} // namespace

AnalyticsFile::AnalyticsFile(Run& run, std::filesystem::path file) : clock_(run.clock), file_(std::move(file)) {}

void AnalyticsFile::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Json fields = Json::object();
  for (const auto& [key, value] : parameters)
    fields[key] = std::visit([](const auto& held) { return Json(held); }, value);
  Append(name, fields);
}

void AnalyticsFile::ReportRevenue(const PurchaseRevenue& revenue) {
  Json fields{{"price", revenue.price}, {"currency", revenue.currency}};
  if (revenue.receipt) {
    fields["productId"] = revenue.productId;
    fields["receipt"] = {{"data", revenue.receipt->data}, {"signature", revenue.receipt->signature}};
  }
  Append("revenue", fields);
}

void AnalyticsFile::ReportAdRevenue(AdFormat format, const AdEvent& paid) {
  Append("ad_revenue", {{"revenue", paid.revenue},
                        {"currency", "USD"},
                        {"adType", kFormatNames[int(format)]},
                        {"adNetwork", paid.network},
                        {"adUnitId", paid.unitId},
                        {"placementId", paid.placement},
                        {"precision", paid.revenuePrecision}});
}

void AnalyticsFile::Append(const std::string& name, const Json& parameters) {
  std::error_code error;
  if (std::filesystem::file_size(file_, error) >= kFullSize && !error) {
    std::filesystem::rename(file_, file_.string() + ".1", error);
    if (error) return;
  }
  const Json report{{"time", ToIso(clock_.Now())}, {"event", name}, {"parameters", parameters}};
  const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (AppendToFile(file_, line) != Appended::NotRegular) return;
  // A link, a pipe or a folder in its place is never written through: it is set aside, and a new file begun.
  LogError("{} is damaged: {}", file_.string(), DamageOf(ReadFault::NotRegular, 0));
  if (SetAside(file_)) AppendToFile(file_, line);
}

} // namespace zestova
