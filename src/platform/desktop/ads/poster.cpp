/*
 * Turns each entry of the asset into a Poster, in order; at() throws when a key is missing.
 */
#include "platform/desktop/ads/poster.h"

#include "engine/core/json_asset.h"

#include <nlohmann/json.hpp>

namespace zestova {

std::vector<Poster> ReadPosters() {
  std::vector<Poster> posters;
  for (const nlohmann::json& entry : ReadJsonAsset("house-ads.json")) {
    // Read as hexadecimal: "ff8000" gives 0xff8000.
    const Color color = Color::Hex(std::stoul(entry.at("color").get<std::string>(), nullptr, 16));
    posters.push_back({entry.at("headline"), entry.at("line"), entry.at("picture"), color, entry.at("dishes"),
                       entry.at("thumbnail")});
  }
  return posters;
}

} // namespace zestova
