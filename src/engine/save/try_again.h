#pragma once

#include <functional>

namespace zestova {

/// A call of the system's that the disk fails for a moment (an error of the disk, not a refusal, a full disk or a
/// name that is taken) is made again a few times, as a start's reads are. True once it went through; when it did
/// not, errno says why.
bool TryAgain(const std::function<bool()>& call);

} // namespace zestova
