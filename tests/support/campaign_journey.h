#pragma once

#include "support/journey.h"

#include <initializer_list>

namespace zestova {

/// A journey over the map, from a save somewhere in the campaign.
class CampaignJourney : public Journey {
protected:
  /// The save of a player who has won so many levels and seen every hint. The levels in `withoutKey`, by global index,
  /// have one star and no key; the others have three and theirs. A restaurant is open once all keys before it are held.
  void HaveWon(int levels, std::initializer_list<int> withoutKey = {});
  void ForgetHints(std::initializer_list<int> ids);

  /// Opens the map and lets it settle.
  void OpenMap();
  /// These start on the map, and scroll to what they tap.
  void OpenLevelList(int restaurant);
  void PickLevel(int restaurant, int number);
  void ScrollAndTap(std::string_view target);

  /// Waits until the hint on show can be answered, and returns its text.
  std::string ReadHint();
  /// Fails unless the hint's text starts so.
  void AnswerHint(std::string_view start);
};

} // namespace zestova
