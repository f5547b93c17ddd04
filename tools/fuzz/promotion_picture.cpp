// A downloaded or cached picture of the cross-promotion, refused unless it is a PNG or JPEG of a sensible size.
#include "engine/draw/pixels.h"
#include "fuzz.h"
#include "services/promotion/custom_ad_data_handler.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Pixels picture(24, 16);
  for (std::size_t at = 0; at < picture.rgba.size(); ++at) picture.rgba[at] = std::uint8_t(at * 7);
  fuzz::WriteSeedsIfAsked(*argc, *argv, {EncodePng(picture), EncodeJpeg(picture)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CustomAdDataHandler::TextureToSprite(fuzz::Text(data, size));
  return 0;
}
