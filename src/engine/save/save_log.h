#pragma once

#include <cstddef>

namespace zestova {

/// A log of no more bytes than its header holds no frame.
inline constexpr std::size_t kLogHeaderBytes = 32;

/// Whether the save's log, open for reading at `log`, holds a committed transaction that SQLite will not play: one
/// behind a header that fails its sum, or behind a frame that breaks the chain of sums. SQLite skips such frames
/// without a word and then writes over them. A torn last frame, or frames of a transaction that never committed,
/// were never the player's, and do not count.
bool LogHoldsUnplayableCommit(int log);

} // namespace zestova
