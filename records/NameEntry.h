// The name box shared by the two name prompts: shown with the current name selected, read back
// into the prompt's name buffer when the player confirms.
#pragma once

#include <QString>
#include <cstddef>

class CEdit;

inline constexpr std::size_t kNameBufferSize = 64;

// The default names ("Player 1", "Player 2", "Combined") lie in the store in English whatever
// language shows them, so that the records read alike in every language. ShownName gives a
// stored name as the player reads it; StoredName takes a shown default back to the stored one
// and leaves every other name as it is.
QString ShownName(const QString& stored);
QString StoredName(const QString& shown);

// Shows `name` whole (the typing limit binds only what the player types), takes the focus and
// selects it all, so that typing replaces it.
void ShowNameForEditing(CEdit& box, const char* name);
// Copies at most `maxChars` characters of the box into `name`; an empty box leaves it alone.
// A default name left in the box is copied as it is stored.
void TakeEnteredName(CEdit& box, int maxChars, char (&name)[kNameBufferSize]);
