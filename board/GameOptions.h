// The options a player sets from the menu, kept between runs in the user's settings
// ($XDG_CONFIG_HOME/quillion/quillion.conf, ~/.config/quillion/ when it is unset), apart from
// the records.
#pragma once

#include <QString>

// An option never saved, or saved unreadably, reads as `fallback`.
bool LoadOption(const char* key, bool fallback);
QString LoadOptionText(const char* key, const QString& fallback);
// False when the settings could not be written: the option then holds until the program ends.
bool SaveOption(const char* key, bool value);
bool SaveOptionText(const char* key, const QString& value);
// The file the options are kept in, for the message that it could not be written.
QString OptionsFilePath();
// After a save: when it failed, says so in a message box, naming the file.
void SayIfOptionNotSaved(bool saved);
