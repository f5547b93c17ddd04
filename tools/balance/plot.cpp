/*
 * Draws the tallies as an SVG page with two panels, seconds above and wins below, that share one
 * horizontal scale of levels. PlotDifficulty adds the background and the restaurants' names, and
 * each panel takes its grid and legend from Frame and its lines from Curve. Everything is text
 * joined in drawing order, and later elements cover earlier ones, so the grid must come before the
 * data.
 */
#include "balance/plot.h"

#include "data/campaign/progression.h"

#include <fmt/core.h>
#include <functional>

namespace zestova {
namespace {

// The right edge follows from the number of levels, so the page widens with the campaign.
constexpr double kLeft = 60, kLevelWidth = 5, kRight = kLeft + kLevelWidth * kCampaignLevels;
constexpr std::string_view kInk = "#4a2112", kRule = "#e3d5bf";

struct Panel {
  double top, height, highest, step;
  std::string_view unit;

  // SVG counts downwards, so the highest value lies at the top. In kSeconds, 105 of 210 gives 70 +
  // 240 * 0.5 = 190, and 0 gives 310.
  double Y(double value) const { return top + height * (1 - value / highest); }
};
constexpr Panel kSeconds{70, 240, 210, 30, " s"}, kWins{370, 160, 100, 25, "%"};

struct Swatch {
  std::string_view label, color;
};
constexpr Swatch kEasy{"given: e", "#9bd76e"}, kMedium{"given: m", "#ffc94a"}, kHard{"given: h", "#f0705a"};
constexpr Swatch kUsed{"used by the test player", kInk};

/// By the index of kTrials; one without a colour is not drawn.
constexpr std::array<std::string_view, kTrials.size()> kTrialColors{kInk,      "", "#d6455d", "",
                                                                    "#2a86d2", "", "#9a7fc0", ""};

// Takes a level counted from 0, or a fraction to reach inside its column: X(10) is 110 and X(10.4)
// is 112.
double X(double level) {
  return kLeft + kLevelWidth * level;
}

// The text goes in as it stands, so it must not contain characters that mean something in XML.
std::string Label(double x, double y, std::string_view text, std::string_view anchor) {
  return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string Box(double x, double y, double width, double height, std::string_view color) {
  return fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}'/>\n", x, y, width, height,
                     color);
}

std::string Frame(const Panel& panel, std::string_view title, const std::vector<Swatch>& legend) {
  std::string svg = fmt::format("<g font-weight='bold'>{}</g>\n", Label(kLeft, panel.top - 14, title, "start"));
  // Both panels' steps divide their highest value, so the top line is drawn too: 0, 30 and so on
  // up to 210 seconds.
  for (double value = 0; value <= panel.highest; value += panel.step) {
    svg += Box(kLeft, panel.Y(value), kRight - kLeft, 1, kRule);
    svg += Label(kLeft - 8, panel.Y(value) + 4, fmt::format("{}{}", value, panel.unit), "end");
  }
  // One unit before the next restaurant's first bar, in the gap that bars four units wide leave in
  // a column of five.
  for (const int end : GameData::LevelsNumByRes) svg += Box(X(end) - 1, panel.top, 1, panel.height, "#b59c7c");
  double x = kLeft + 380;
  for (const Swatch& swatch : legend) {
    svg += Box(x, panel.top - 25, 12, 12, swatch.color) + Label(x + 18, panel.top - 14, swatch.label, "start");
    x += 130;
  }
  return svg;
}

std::string Curve(const Panel& panel, std::string_view color, const std::function<double(int level)>& valueOf) {
  std::string points;
  for (int level = 0; level < kCampaignLevels; ++level) {
    // Adding 0.4 of a five-unit column puts the point two units in, at the middle of a bar.
    points += fmt::format("{:.1f},{:.1f} ", X(level + 0.4), panel.Y(valueOf(level)));
  }
  return fmt::format("<polyline points='{}' fill='none' stroke='{}' stroke-width='1.6'/>\n", points, color);
}

std::string SecondsPanel(const Tallies& tallies) {
  std::string svg = Frame(kSeconds, "Seconds of a first play", {kEasy, kMedium, kHard, kUsed});
  for (int level = 0; level < kCampaignLevels; ++level) {
    const Tally& first = tallies[level][kFirstPlay];
    // Any mode other than h and m gets the colour for e.
    const Swatch& swatch = first.mode == 'h' ? kHard : first.mode == 'm' ? kMedium : kEasy;
    const double top = kSeconds.Y(first.secondsGiven);
    // Reaches from the value down to the zero line: 90 seconds start at about 207 and are about
    // 103 high.
    svg += Box(X(level), top, kLevelWidth - 1, kSeconds.Y(0) - top, swatch.color);
  }
  // The curve comes last, so that the bars do not hide it.
  return svg + Curve(kSeconds, kUsed.color, [&](int level) { return tallies[level][kFirstPlay].secondsUsed; });
}

std::string WinsPanel(const Tallies& tallies) {
  constexpr int kReach = 2;
  std::vector<Swatch> legend;
  std::string curves;
  for (std::size_t trial = 0; trial < kTrials.size(); ++trial) {
    // The first level stands for the whole campaign here: a trial with no plays there gets neither
    // a curve nor a legend entry.
    if (kTrialColors[trial].empty() || tallies[0][trial].plays == 0) continue;
    legend.push_back({kTrials[trial].name, kTrialColors[trial]});
    curves += Curve(kWins, kTrialColors[trial], [&](int level) {
      // The end is exclusive, and the window shrinks at the campaign's edges. Level 5 averages
      // levels 3 to 7, level 0 only 0 to 2, so the sum is divided by the actual count.
      const int from = std::max(level - kReach, 0), to = std::min(level + kReach + 1, kCampaignLevels);
      double sum = 0;
      for (int near = from; near < to; ++near) sum += tallies[near][trial].WinRate();
      return 100 * sum / (to - from);
    });
  }
  // The curves are made first because they fill the legend, but the frame is placed beneath them.
  return Frame(kWins, "Levels won, as a mean of five neighbours", legend) + curves;
}

} // namespace

std::string PlotDifficulty(const Tallies& tallies) {
  constexpr double kWidth = kRight + 25, kHeight = 565;
  std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {} {}' font-family='sans-serif' "
                                "font-size='13' fill='{}'>\n",
                                kWidth, kHeight, kInk);
  svg += Box(0, 0, kWidth, kHeight, "#fff8ea");
  for (int position = 0; position < kCampaignRestaurants; ++position) {
    // Levels are counted through the whole campaign, so this is both the boundary's position and
    // the number of levels up to it.
    const int end = GameData::LevelsNumByRes[position];
    // Positions follow the order of unlocking, while names are stored by restaurant, hence the
    // lookup in between.
    const std::string_view name = GameData::kDisplayNames[GameData::restaurantUnlockOrder[position]];
    svg += Label(X((FirstGlobalLevelAt(position) + end) / 2.0), 26, name, "middle");
    svg += Label(X(end), kWins.Y(0) + 20, std::to_string(end), "middle");
  }
  return svg + SecondsPanel(tallies) + WinsPanel(tallies) + "</svg>\n";
}

} // namespace zestova
