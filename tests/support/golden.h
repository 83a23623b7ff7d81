// Golden pages: a page compared pixel for pixel with a palette PNG kept in
// tests/golden/. When they differ, the actual page is written beside the
// expected one as <name>-ACTUAL.png so a person can look at both.
// With MARV_UPDATE_GOLDEN=1 in the environment the expected file is written
// instead (look at every picture that changes before committing it).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "screen/page.h"

namespace marv::testing {

// Writes the page as an 8-bit palette PNG.
void writePng(const Page::Pixels& pixels, const std::string& path);
// Reads a palette PNG of the page's size; nullopt if missing or unreadable.
std::optional<Page::Pixels> readPng(const std::string& path);

::testing::AssertionResult matchesGolden(const Page& page, const std::string& name);

}  // namespace marv::testing
