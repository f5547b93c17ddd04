#pragma once

namespace zestova {

class Random;
class SaveStore;

enum class StartingSave { Empty, MidCampaign, Finished };
inline constexpr int kStartingSaves = 3;

const char* NameOf(StartingSave kind);

/// The dice choose how far the campaign has come, how rich the player is and which hints are still due.
void WriteStartingSave(SaveStore& prefs, StartingSave kind, Random& dice);

/// Puts values of the wrong kind or out of range under a few, many or all of the names that the game knows.
void SpoilSave(SaveStore& prefs, Random& dice);

} // namespace zestova
