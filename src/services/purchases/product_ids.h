/*
 * Names the products for the store, as constants shared by the files that include them. The
 * product table pairs each with its contents, IapHandler lists and buys by them, and FindProduct
 * matches them letter for letter when a purchase arrives.
 */
#pragma once

#include <string_view>

/// What the app store calls each product. The store's records hold these very strings.
namespace zestova::product {

inline constexpr std::string_view NO_ADDS = "com.zestova.kitchen.noads";
// The number is part of the name and is not parsed: what is given comes from the product table,
// which has 1200 coins for this one.
inline constexpr std::string_view COINS_1200 = "com.zestova.kitchen.1200coins";
inline constexpr std::string_view COINS_6000 = "com.zestova.kitchen.6000coins";
inline constexpr std::string_view COINS_15000 = "com.zestova.kitchen.15000coins";
inline constexpr std::string_view COINS_30000 = "com.zestova.kitchen.30000coins";
inline constexpr std::string_view COINS_50000 = "com.zestova.kitchen.50000coins";
inline constexpr std::string_view GEMS_60 = "com.zestova.kitchen.60gems";
inline constexpr std::string_view GEMS_300 = "com.zestova.kitchen.300gems";
inline constexpr std::string_view GEMS_770 = "com.zestova.kitchen.770gems";
inline constexpr std::string_view GEMS_1500 = "com.zestova.kitchen.1500gems";
inline constexpr std::string_view GEMS_3000 = "com.zestova.kitchen.3000gems";
inline constexpr std::string_view GEMS_6000 = "com.zestova.kitchen.6000gems";
// The packs' names say nothing of their contents, which stand in the product table.
inline constexpr std::string_view DailyPack = "com.zestova.kitchen.dailypack";
inline constexpr std::string_view StarterPack = "com.zestova.kitchen.starterpack";
inline constexpr std::string_view BasicPack = "com.zestova.kitchen.basicpack";
inline constexpr std::string_view SpecialOfferPack1 = "com.zestova.kitchen.specialoffer1";
inline constexpr std::string_view SpecialOfferPack2 = "com.zestova.kitchen.specialoffer2";

} // namespace zestova::product
