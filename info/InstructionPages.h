// The three pages of the Instructions window, paragraph by paragraph: the lines of a paragraph
// are parted by '\n'; a blank line is one space. Paragraphs are translated in the context
// kInstructionsContext; blank lines are shown as they stand.
#pragma once

#include <span>

inline constexpr const char* kInstructionsContext = "CInstructionsDlg";

std::span<const char* const> DisclaimerPage();
std::span<const char* const> RulesPage();
std::span<const char* const> ExamplePage();
