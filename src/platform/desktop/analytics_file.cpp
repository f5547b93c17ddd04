/*
 * Writes each report as one JSON object on a line of its own. The three Report methods differ in
 * the fields they gather; Append then adds the time and the event's name, moves a full file out of
 * the way first, and picks a remedy when the file does not take the line.
 */
#include "platform/desktop/analytics_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/run.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the number of the AdFormat, so the order must follow that enum.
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
  // The product's id is written only together with a receipt; otherwise the report has price and
  // currency alone.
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
  // For a missing file file_size returns the largest number and sets the error, so !error is what
  // keeps a first report from trying to move it. At 524288 bytes or more the file is moved; if
  // that fails, the report is dropped and the file grows no further.
  if (std::filesystem::file_size(file_, error) >= kFullSize && !error && !MoveOn()) return;
  const Json report{{"time", ToIso(clock_.Now())}, {"event", name}, {"parameters", parameters}};
  // An indent of -1 keeps the report on one line, and the replace handler swaps broken UTF-8 for a
  // substitute character where dump would otherwise throw.
  const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  switch (AppendToFile(file_, line)) {
  case Appended::Yes:
  case Appended::Failed: return;
  case Appended::NotWritable: return TakeOver(std::strerror(errno), line);
  case Appended::NotRegular:
    // A link, a pipe or a folder in its place is never written through: it is set aside, and a new file begun.
    LogError("{} is damaged: {}", file_.string(), DamageOf(ReadFault::NotRegular, 0));
    if (SetAside(file_)) AppendToFile(file_, line);
  }
}

bool AnalyticsFile::MoveOn() const {
  const std::filesystem::path full = file_.string() + ".1";
  if (RenameDurably(file_, full)) return true;
  // A folder in the full file's place would stop every report from now on: it is set aside.
  return (errno == EISDIR || errno == ENOTEMPTY) && SetAside(full) && RenameDurably(file_, full);
}

// Reads the old lines and writes them back with the new one in a replacement file, so the refused
// report is kept too. When the old file cannot be read within 1048576 bytes, it is set aside and
// the line begins a new file.
void AnalyticsFile::TakeOver(std::string_view refusal, const std::string& line) {
  // A file grows past kFullSize by a line at most before it is moved.
  const FileBytes read = ReadRegularFile(file_, 2 * kFullSize);
  if (!read.bytes) {
    LogError("{} cannot be written ({}), and {}: it is set aside", file_.string(), refusal,
             WhyUnread(read, 2 * kFullSize));
    if (SetAside(file_)) AppendToFile(file_, line);
    return;
  }
  const Written written = ReplaceFile(file_, *read.bytes + line);
  if (written) {
    LogError("{} cannot be written ({}): a file of the game's own takes its place, with all its lines", file_.string(),
             refusal);
  } else {
    LogError("{} cannot be written ({}), nor replaced ({})", file_.string(), refusal, Cause(written.fault));
  }
}

} // namespace zestova
