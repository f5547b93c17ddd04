#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zestova {

/// The country lookup's service answers with a dozen fields in a few hundred bytes; its download is cut off here.
inline constexpr std::size_t kLongestCountryReply = 16 << 10;

/// The country code of a lookup's reply that says it succeeded, else empty. The reply comes from the network, so
/// anything at all may be in it.
std::string CountryIn(std::string_view reply);

} // namespace zestova
