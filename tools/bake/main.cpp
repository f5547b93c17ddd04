// Bakes one folder of SVG sheets into an atlas. docs/art.md says how a sheet is written.

#include "atlas.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Directory order is unspecified. Sorting keeps the order of sprites, and with it the cache key,
// the same from run to run.
std::vector<fs::path> SheetsIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

std::vector<bake::PaintedSprite> PaintAll(const std::vector<bake::Sheet>& sheets) {
  std::vector<bake::PaintedSprite> sprites;
  for (const bake::Sheet& sheet : sheets) {
    for (const bake::SpriteRequest& request : sheet.sprites) sprites.push_back(bake::Paint(sheet, request));
  }
  return sprites;
}

/// Copies the atlas from the cache, baking it there first unless another build folder already has.
void BakeThroughCache(const std::vector<bake::Sheet>& sheets, const fs::path& cache, const fs::path& stem) {
  // The files in an entry are named after the stem, so two folders with equal art still need
  // separate entries.
  std::string content = stem.filename();
  // The markup already contains the shared style and every sheet used, so a change in any of them
  // gives a new key.
  for (const bake::Sheet& sheet : sheets) content += sheet.markup;
  const fs::path entry = cache / std::to_string(std::hash<std::string>{}(content));
  if (!fs::exists(entry)) {
    // The process id gives each build its own folder to fill. An entry appears under its final
    // name only by the rename, when it is complete.
    const fs::path unfinished = entry.string() + '.' + std::to_string(getpid());
    bake::SaveAtlas(PaintAll(sheets), unfinished / stem.filename());
    std::error_code anotherBuildWasFirst;
    // If another build has put its entry there, the rename fails without throwing and that entry
    // is copied instead. The next line then clears away the leftover folder.
    fs::rename(unfinished, entry, anotherBuildWasFirst);
    fs::remove_all(unfinished);
  }
  fs::create_directories(stem.parent_path());
  fs::copy(entry, stem.parent_path(), fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

} // namespace

int main(int argc, char** argv) try {
  std::string art, folder, output, overview, depfile, cache;
  CLI::App options("Bakes one folder of SVG sheets into an atlas");
  options.add_option("art", art, "The folder that holds style.svg")->required();
  options.add_option("folder", folder, "The folder to bake, below the first")->required();
  options.add_option("output", output, "Where atlases go")->required();
  options.add_option("--overview", overview, "Also write a PNG of every sprite with its name");
  options.add_option("--depfile", depfile, "Also list the files read, for the build");
  options.add_option("--cache", cache, "A folder of atlases baked before");
  CLI11_PARSE(options, argc, argv);

  // Every filter takes and frees a whole surface; keeping that memory halves the time.
  mallopt(M_MMAP_MAX, 0);
  // Up to 1 GiB may lie free at the top of the heap before it goes back to the system.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);

  std::vector<bake::Sheet> sheets;
  // All sheets are read and checked before any is painted, so a bad reference stops the bake
  // before an atlas is written.
  for (const fs::path& file : SheetsIn(fs::path(art) / folder)) sheets.push_back(bake::ReadSheet(art, file));

  const fs::path stem = fs::path(output) / folder;
  if (cache.empty()) {
    bake::SaveAtlas(PaintAll(sheets), stem);
  } else {
    BakeThroughCache(sheets, cache, stem);
  }
  // Paints afresh, since after a cache hit there are no sprites in memory.
  if (!overview.empty()) bake::SaveOverview(PaintAll(sheets), overview);
  if (!depfile.empty()) {
    std::ofstream list(depfile);
    // Writes one make rule, such as "out/food.json: art/style.svg art/food/soup.svg".
    list << stem.string() << ".json:";
    for (const bake::Sheet& sheet : sheets) {
      for (const fs::path& source : sheet.sources) list << ' ' << source.string();
    }
    list << '\n';
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
