// A downloaded or cached picture of the cross-promotion, refused unless it is a PNG or JPEG of a sensible size, and
// the same bytes as the share sheet reads its picture back, with the longer sides that a shot of the window may have.
#include "engine/draw/pixels.h"
#include "fuzz.h"
#include "platform/desktop/picture_sheet.h"
#include "services/promotion/custom_ad_data_handler.h"

using namespace zestova;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Pixels picture(24, 16);
  for (std::size_t at = 0; at < picture.rgba.size(); ++at) picture.rgba[at] = std::uint8_t(at * 7);
  // A shot of a window as wide as the share sheet takes, which the cross-promotion refuses.
  Pixels wide(8192, 4);
  for (std::size_t at = 0; at < wide.rgba.size(); ++at) wide.rgba[at] = std::uint8_t(at / 4096);
  fuzz::WriteSeedsIfAsked(*argc, *argv, {EncodePng(picture), EncodeJpeg(picture), EncodePng(wide), EncodeJpeg(wide)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  CustomAdDataHandler::TextureToSprite(bytes);
  DecodePicture(bytes, PictureSheet::kLongestSide);
  return 0;
}
