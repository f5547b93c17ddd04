// Bakes one folder of SVG sheets into an atlas. docs/art.md says how a sheet is written.

#include "atlas.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> SheetsIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

} // namespace

int main(int argc, char** argv) try {
  std::string art, folder, output, overview, depfile;
  CLI::App options("Bakes one folder of SVG sheets into an atlas");
  options.add_option("art", art, "The folder that holds style.svg")->required();
  options.add_option("folder", folder, "The folder to bake, below the first")->required();
  options.add_option("output", output, "Where atlases go")->required();
  options.add_option("--overview", overview, "Also write a PNG of every sprite with its name");
  options.add_option("--depfile", depfile, "Also list the files read, for the build");
  CLI11_PARSE(options, argc, argv);

  std::vector<bake::PaintedSprite> sprites;
  std::set<fs::path> sources;
  for (const fs::path& file : SheetsIn(fs::path(art) / folder)) {
    bake::Sheet sheet = bake::ReadSheet(art, file);
    for (const bake::SpriteRequest& request : sheet.sprites) sprites.push_back(bake::Paint(sheet, request));
    sources.merge(sheet.sources);
  }

  const fs::path stem = fs::path(output) / folder;
  bake::SaveAtlas(sprites, stem);
  if (!overview.empty()) bake::SaveOverview(sprites, overview);
  if (!depfile.empty()) {
    std::ofstream list(depfile);
    list << stem.string() << ".json:";
    for (const fs::path& source : sources) list << ' ' << source.string();
    list << '\n';
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
