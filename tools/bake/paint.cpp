/*
 * Renders sprites out of SVG sheets with librsvg and Cairo, and lays finished ones out on one page
 * for viewing. Paint takes the requested box or measures one, renders it at the sprite's scale,
 * converts the result to a Bitmap and trims it if the box was measured. Boxes stay in the sheet's
 * units, relative to the pivot, while bitmaps are in pixels, so the two differ by the scale.
 * Cairo's pixels are premultiplied and Bitmap's are not; ToBitmap and ToSurface convert between
 * them.
 */
#include "paint.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <memory>
#include <stdexcept>
#include <utility>

namespace bake {
namespace {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Blurs and cast shadows reach this far beyond the measured outline.
constexpr double kShadowMargin = 24;

Surface NewSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// Puts the whole sheet inside defs, where nothing draws by itself, and draws the one element
// through a use. The view becomes the picture's edges, and without a fixed aspect ratio it fills a
// size rounded to whole pixels exactly.
Svg Load(const Sheet& sheet, const std::string& id, const Box& view) {
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                  R"(stroke-linejoin="round" stroke-linecap="round" font-family="Cherry Bomb" text-anchor="middle">)"
                  R"(<defs>{}</defs><use id="the-sprite" href="#{}"/></svg>)",
                  view[0], view[1], view[2], view[3], sheet.markup, id);
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr),
          g_object_unref);
  if (!svg) throw std::runtime_error(sheet.file.string() + ": not valid SVG");
  return svg;
}

// The viewport equals the view box, so one pixel is one unit and the result is in the sheet's
// units. An outline that starts at -10.5 and is 21 wide gives a box from -35 that is 69 wide.
// Paint crops the spare margin later.
Box Measure(const Sheet& sheet, const std::string& id) {
  constexpr double kProbe = 64;
  const RsvgRectangle viewport{0, 0, kProbe, kProbe};
  RsvgRectangle ink{};
  rsvg_handle_get_geometry_for_layer(Load(sheet, id, {0, 0, kProbe, kProbe}).get(), "#the-sprite", &viewport, &ink,
                                     nullptr, nullptr);
  return {std::floor(ink.x) - kShadowMargin, std::floor(ink.y) - kShadowMargin,
          std::ceil(ink.width) + 2 * kShadowMargin, std::ceil(ink.height) + 2 * kShadowMargin};
}

// Rows are a stride apart, which may be more than four bytes per pixel. A word holds alpha in its
// top byte, then red, green and blue.
std::uint32_t& Word(cairo_surface_t* surface, int x, int y) {
  unsigned char* row =
      cairo_image_surface_get_data(surface) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<std::uint32_t*>(row)[x];
}

Bitmap ToBitmap(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const std::uint32_t word = Word(surface, x, y);
      const std::uint32_t alpha = word >> 24;
      // Leaves the pixel at its initial zeros and avoids dividing by zero.
      if (alpha == 0) continue;
      // Undoes the premultiplication: 64 at alpha 128 becomes 64 * 255 / 128 = 127. The minimum
      // keeps a channel larger than its alpha from wrapping round.
      const auto channel = [&](int shift) { return std::uint8_t(std::min((word >> shift & 255) * 255 / alpha, 255u)); };
      bitmap.At(x, y) = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
    }
  }
  return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
  Surface surface = NewSurface(bitmap.Width(), bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const auto [r, g, b, a] = bitmap.At(x, y);
      Word(surface.get(), x, y) = std::uint32_t(a) << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
    }
  }
  // Cairo must be told that the pixels were written behind its back before it draws from them.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

} // namespace

PaintedSprite Paint(const Sheet& sheet, const SpriteRequest& request) {
  Box box = request.box ? *request.box : Measure(sheet, request.id);
  const double width = std::round(box[2] * request.scale);
  const double height = std::round(box[3] * request.scale);
  const Surface surface = NewSurface(int(width), int(height));
  const RsvgRectangle viewport{0, 0, width, height};
  rsvg_handle_render_document(Load(sheet, request.id, box).get(), Pen(cairo_create(surface.get()), cairo_destroy).get(),
                              &viewport, nullptr);

  Bitmap bitmap = ToBitmap(surface.get());
  const PixelRect ink = bitmap.InkBounds();
  if (ink.width == 0)
    throw std::runtime_error(fmt::format("{}: \"{}\" draws nothing", sheet.file.string(), request.id));
  // A box given by the sheet is kept whole, clear margins included. Only a measured one is
  // trimmed.
  if (!request.box) {
    bitmap = bitmap.Cropped(ink);
    // Moves the box along with the crop. At scale 2, a box from -35 cropped at pixel 40 starts at
    // -35 + 20 = -15, and 46 pixels of ink are 23 units wide.
    box = {box[0] + ink.x / request.scale, box[1] + ink.y / request.scale, ink.width / request.scale,
           ink.height / request.scale};
  }
  // ToBitmap leaves clear pixels black, which filtering would blend into the edges.
  bitmap.BleedColour();
  return {request, box, std::move(bitmap)};
}

void SaveOverview(const std::vector<PaintedSprite>& sprites, const std::filesystem::path& file) {
  constexpr double kWidth = 1920, kLargest = 620, kNarrowest = 130, kGap = 24;
  struct Place {
    double x, y, zoom;
  };
  // Places are worked out first because the page's height is known only after the last row.
  std::vector<Place> places;
  double x = kGap, y = kGap, rowHeight = 0;
  for (const PaintedSprite& sprite : sprites) {
    // Shrinks large sprites but enlarges none: a box 1240 wide gets a zoom of 0.5.
    const double zoom = std::min(1.0, kLargest / std::max(sprite.box[2], sprite.box[3]));
    const double width = std::max(sprite.box[2] * zoom, kNarrowest);
    if (x + width > kWidth) {
      x = kGap;
      y += std::exchange(rowHeight, 0) + kGap;
    }
    places.push_back({x, y, zoom});
    x += width + kGap / 2;
    rowHeight = std::max(rowHeight, sprite.box[3] * zoom);
  }

  const Surface surface = NewSurface(int(kWidth), int(y + rowHeight + kGap));
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(pen.get(), 0.5, 0.68, 0.7);
  cairo_paint(pen.get());
  cairo_set_font_size(pen.get(), 14);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const auto& [request, box, bitmap] = sprites[i];
    const Place place = places[i];
    cairo_save(pen.get());
    cairo_translate(pen.get(), place.x, place.y);
    // Dividing by the scale brings bitmap pixels back to sheet units before the zoom applies.
    cairo_scale(pen.get(), place.zoom / request.scale, place.zoom / request.scale);
    // Cairo keeps its own reference to the source, so the temporary surface may be released at the
    // end of this line.
    cairo_set_source_surface(pen.get(), ToSurface(bitmap).get(), 0, 0);
    cairo_paint(pen.get());
    cairo_restore(pen.get());
    cairo_set_source_rgb(pen.get(), 0.1, 0, 0.5);
    // Marks the pivot, the origin of the box: with a left edge at -15 it lies 15 units, times the
    // zoom, right of the sprite's corner.
    cairo_rectangle(pen.get(), place.x - box[0] * place.zoom - 2, place.y - box[1] * place.zoom - 2, 4, 4);
    cairo_fill(pen.get());
    cairo_move_to(pen.get(), place.x, place.y - 4);
    cairo_show_text(pen.get(), request.id.c_str());
  }
  cairo_surface_write_to_png(surface.get(), file.c_str());
}

} // namespace bake
