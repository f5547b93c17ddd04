#pragma once

#include "engine/core/color.h"

#include <string>
#include <vector>

namespace zestova {

class Button;
class FullScreenAd;
class Object;
class Run;

/// What one house ad says and shows.
struct Poster {
  std::string headline;
  std::string line;
  std::string picture;
  Color color;
  std::vector<std::string> dishes;
  /// The banner's picture.
  std::string thumbnail;
};

std::vector<Poster> ReadPosters();

FullScreenAd& BuildFullScreenAd(Run& run, const Poster& poster, bool rewarded);
/// `background` tints the strip as far as its alpha says.
Button& BuildBanner(Run& run, const Poster& poster, Color background);

} // namespace zestova
