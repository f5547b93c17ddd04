/*
 * Looks up functions by name in a shared library opened at run time, and checks that one miss, of
 * the file or of a function, marks the whole library as not whole.
 */
#include "engine/core/late_library.h"

#include <cstring>
#include <gtest/gtest.h>

namespace zestova {
namespace {

TEST(LateLibrary, GivesTheFunctionsOfALibraryThatIsThere) {
  LateLibrary library("libc.so.6");
  const auto length = library.Find<decltype(std::strlen)>("strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("Zestova"), 7u);
  EXPECT_TRUE(library.IsWhole());
}

TEST(LateLibrary, IsNotWholeWhenTheLibraryOrOneOfItsFunctionsIsMissing) {
  struct Case {
    const char* file;
    const char* function;
  };
  for (const auto [file, function] : {Case{"libzestova-none.so.0", "strlen"}, Case{"libc.so.6", "zestova_none"}}) {
    SCOPED_TRACE(file);
    LateLibrary library(file);
    EXPECT_EQ(library.Find<void()>(function), nullptr);
    // With libc.so.6 this lookup is of a function that exists; it must not wipe out the miss
    // before it.
    library.Find<decltype(std::strlen)>("strlen");
    EXPECT_FALSE(library.IsWhole());
    EXPECT_FALSE(library.Error().empty());
  }
}

} // namespace
} // namespace zestova
