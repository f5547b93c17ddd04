/*
 * Checks the reply against fixed bounds before parsing it, then takes the country code only from a
 * reply whose status is "success".
 */
#include "data/remote/country_reply.h"

#include "engine/core/item_bounds.h"

#include <nlohmann/json.hpp>

namespace zestova {
namespace {

constexpr ItemBounds kCountryReplyBounds{.items = 1000, .depth = 8};

} // namespace

std::string CountryIn(std::string_view reply) {
  if (!JsonIsWithin(reply, kCountryReplyBounds)) return {};
  // A failed parse gives a discarded value instead of throwing, and contains is false for it.
  const auto json = nlohmann::json::parse(reply, nullptr, false);
  if (!json.contains("status") || json["status"] != "success") return {};
  const auto code = json.find("countryCode");
  return code != json.end() && code->is_string() ? code->get<std::string>() : std::string();
}

} // namespace zestova
