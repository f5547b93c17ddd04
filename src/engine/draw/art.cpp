#include "engine/draw/art.h"

#include "engine/core/faults.h"
#include "engine/core/files.h"

#include <array>
#include <nlohmann/json.hpp>

namespace zestova {

namespace {

Sprite ReadSprite(std::string name, const nlohmann::json& entry, const Texture& page) {
  using Four = std::array<float, 4>;
  const auto [left, top, columns, rows] = entry.at("rect").get<Four>();
  const auto [x, y, width, height] = entry.at("box").get<Four>();
  Sprite sprite{std::move(name),
                &page,
                {Vec2(left, top) / page.size, Vec2(left + columns, top + rows) / page.size},
                {{x, -y - height}, {x + width, -y}},
                std::nullopt};
  if (entry.contains("slice")) {
    const Four edges = entry["slice"].get<Four>();
    sprite.slice = Rect{{edges[0], edges[3]}, {edges[2], edges[1]}};
  }
  return sprite;
}

} // namespace

const Sprite* Art::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  if (!sprite) faults_.Report("missing sprite \"" + std::string(name) + '"');
  return sprite;
}

const Sprite* Art::Find(std::string_view name) {
  // Both an atlas's name and a sprite's may hold slashes, so try each way to split them.
  for (std::size_t slash = 0;;) {
    if (const auto found = sprites_.find(name); found != sprites_.end()) return &found->second;
    slash = name.find('/', slash + 1);
    if (slash == name.npos) return nullptr;
    Pages(name.substr(0, slash));
  }
}

const std::vector<const Texture*>& Art::Pages(std::string_view atlas) {
  if (const auto found = atlases_.find(atlas); found != atlases_.end()) return found->second;
  const std::string name(atlas);
  std::vector<const Texture*>& pages = atlases_[name];
  const std::filesystem::path file = std::filesystem::path("art") / (name + ".json");
  const std::optional<std::string> text = ReadFile(AssetFolder() / file, kLargestFile, Links::Follow);
  if (!text) return pages;

  const auto index = nlohmann::json::parse(*text);
  for (const nlohmann::json& entry : index.at("pages")) {
    Texture& page = pages_.emplace_back();
    page.file = file.parent_path() / entry.at("file").get<std::string>();
    page.size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
    pages.push_back(&page);
  }
  for (const auto& [id, entry] : index.at("sprites").items()) {
    const std::string fullName = std::string(name).append("/").append(id);
    sprites_[fullName] = ReadSprite(fullName, entry, *pages.at(entry.at("page").get<int>()));
  }
  return pages;
}

void Art::Adopt(std::string name, Pixels pixels) {
  Texture& texture = adopted_[name];
  texture.size = Vec2(pixels.width, pixels.height);
  texture.pixels = std::move(pixels);
  ++texture.version;
  sprites_[name] = {name, &texture, {{0, 0}, {1, 1}}, Rect::Around({}, texture.size), std::nullopt};
}

} // namespace zestova
