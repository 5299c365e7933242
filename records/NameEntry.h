// The name box shared by the two name prompts: shown with the current name selected, read back
// into the prompt's name buffer when the player confirms.
#pragma once

#include <cstddef>

class CEdit;

inline constexpr std::size_t kNameBufferSize = 64;

// Shows `name` whole (the typing limit binds only what the player types), takes the focus and
// selects it all, so that typing replaces it.
void ShowNameForEditing(CEdit& box, const char* name);
// Copies at most `maxChars` characters of the box into `name`; an empty box leaves it alone.
void TakeEnteredName(CEdit& box, int maxChars, char (&name)[kNameBufferSize]);
