/*
 * Reads a saved picture back, decodes it and lays it out on a popup. A picture that cannot be read
 * or decoded ends in a notice, before any sheet is opened. Share returns once the sheet stands;
 * the clicks that follow work from what their handlers have captured.
 */
#include "platform/desktop/picture_sheet.h"

#include "engine/core/files.h"
#include "engine/draw/art.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "platform/desktop/sheet.h"

#include <fmt/core.h>

namespace zestova {
namespace {

/// Far more than a screenshot of the largest screen takes.
constexpr std::size_t kLargestPicture = 64 << 20;
constexpr const char* kSprite = "share/picture";
constexpr Vec2 kSheetSize{720, 600};
constexpr Vec2 kPictureAt{0, 76}, kPictureRoom{520, 280}, kFrameMargin{36, 36};
constexpr Vec2 kPlaceAt{0, -132}, kPlaceWellSize{620, 78};
constexpr Vec2 kPlaceIconAt{-266, 0}, kPlaceIconSize{52, 52}, kPlaceLabelAt{30, 16}, kPathAt{30, -14}, kPathBox{520, 0};
constexpr Vec2 kOpenAt{-120, -220}, kDoneAt{120, -220}, kButtonSize{210, 78};

/// The picture was written just before, so whatever keeps it from the sheet happened to it since.
std::string WhyNoPicture(const FileBytes& read) {
  // Bytes that arrived mean the read went well, so it was the decoding that failed.
  if (read.bytes) return "What stands in its place is not a picture. Try again.";
  if (read.fault == ReadFault::Missing) return "It is missing from the game's data folder. Try again.";
  return fmt::format("It could not be read back: {}. Try again.", WhyUnread(read, kLargestPicture));
}

} // namespace

void PictureSheet::Share(const std::filesystem::path& picture, const std::string& title) {
  const FileBytes read = ReadRegularFile(picture, kLargestPicture);
  std::optional<Pixels> pixels = DecodePicture(read.bytes.value_or(""), PictureSheet::kLongestSide);
  if (!pixels) {
    const std::string details = WhyNoPicture(read);
    ShowNotice(run_, {"ShareFailed", "Share", "chef/sad", "The picture could not be saved.", details});
    return;
  }
  // Taken before the pixels are moved into the art below.
  Vec2 size(pixels->width, pixels->height);
  // The smaller ratio keeps the proportions and fits both sides: 1920 x 1080 gives min(0.271,
  // 0.259), so about 498 x 280. A picture smaller than the room is enlarged.
  size *= std::min(kPictureRoom.x / size.x, kPictureRoom.y / size.y);
  run_.Art().Adopt(kSprite, std::move(*pixels));

  Popup& popup = OpenSheet(run_, "ShareSheet", {.title = title, .size = kSheetSize});
  Object& body = popup.Body();
  AddImage(body, "ui/card-gold", kPictureAt, size + kFrameMargin);
  AddImage(body, kSprite, kPictureAt, size);

  // Absolute, so that neither the player nor the viewer depends on the game's working directory.
  const std::string path = std::filesystem::absolute(picture);
  Object& place = AddImage(body, "ui/well", kPlaceAt, kPlaceWellSize).Self();
  AddImage(place, "ui/share", kPlaceIconAt, kPlaceIconSize);
  Text& status = AddNote(place, "Your picture is saved as", kPlaceLabelAt, 23, kPathBox);
  AddNote(place, path, kPathAt, 19, kPathBox);

  // The path is captured by value, as the click comes after Share has returned. Both texts of the
  // status lead into the path shown beneath it, so only the status changes.
  AddButton(body, "OpenBtn", "Open", kOpenAt, Hue::Blue, kButtonSize).clicked.Connect(status, [this, &status, path] {
    if (!launcher_.Launch({"xdg-open", path})) status.Set("No picture viewer was found. It is saved as");
  });
  AddButton(body, "DoneBtn", "Done", kDoneAt, Hue::Green, kButtonSize).clicked.Connect(popup, &Popup::CloseAndDestroy);
}

} // namespace zestova
