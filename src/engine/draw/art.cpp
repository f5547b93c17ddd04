#include "engine/draw/art.h"

#include "engine/core/faults.h"
#include "engine/core/files.h"

#include <array>
#include <fmt/format.h>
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
  const FileBytes read = ReadRegularFile(AssetFolder() / file, kLargestFile, Links::Follow);
  // A sprite's name is tried at each of its slashes, so most names asked for have no index: only one that is there
  // and cannot be used is a fault.
  if (read.fault == ReadFault::Missing) return pages;
  if (!read.bytes) {
    faults_.Report(fmt::format("the atlas index {} cannot be used: {}", file.string(), WhyUnread(read, kLargestFile)));
    return pages;
  }
  try {
    ReadIndex(name, *read.bytes);
  } catch (const std::exception& error) {
    faults_.Report(fmt::format("the atlas index {} is damaged: {}", file.string(), error.what()));
  }
  return pages;
}

// All of an index or nothing: its pages and sprites are kept only once every one of them has been read.
void Art::ReadIndex(const std::string& atlas, std::string_view text) {
  const auto index = nlohmann::json::parse(text);
  std::vector<Texture> pages;
  for (const nlohmann::json& entry : index.at("pages")) {
    Texture& page = pages.emplace_back();
    page.file = "art/" + entry.at("file").get<std::string>();
    page.size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
  }
  std::vector<std::pair<Sprite, std::size_t>> sprites;
  for (const auto& [id, entry] : index.at("sprites").items()) {
    const std::string fullName = atlas + "/" + id;
    const auto page = entry.at("page").get<std::size_t>();
    sprites.emplace_back(ReadSprite(fullName, entry, pages.at(page)), page);
  }
  std::vector<const Texture*>& kept = atlases_[atlas];
  for (Texture& page : pages) kept.push_back(&pages_.emplace_back(std::move(page)));
  for (auto& [sprite, page] : sprites) {
    sprite.texture = kept[page];
    sprites_[sprite.name] = std::move(sprite);
  }
}

void Art::Adopt(std::string name, Pixels pixels) {
  Texture& texture = adopted_[name];
  texture.size = Vec2(pixels.width, pixels.height);
  texture.pixels = std::move(pixels);
  ++texture.version;
  sprites_[name] = {name, &texture, {{0, 0}, {1, 1}}, Rect::Around({}, texture.size), std::nullopt};
}

} // namespace zestova
