// The three pages of the Instructions window, line by line; a blank line is one space.
#pragma once

#include <span>

std::span<const char* const> DisclaimerPage();
std::span<const char* const> RulesPage();
std::span<const char* const> ExamplePage();
