// The language the game speaks: chosen from the environment the way the desktop's own programs
// choose theirs, English (the game's own texts, untranslated) when nothing else fits.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Reads one environment variable; empty when it is unset.
using EnvironmentReader = std::function<QString(const char*)>;

// The languages the environment asks for, most wanted first: LANGUAGE's list, then the locale
// of messages (LC_ALL, else LC_MESSAGES, else LANG). A locale of C or POSIX, or none at all,
// asks for the program's own texts, and LANGUAGE is then not read. Each entry is given as
// "ll_CC" and then "ll", without encoding or modifier ("de_DE.UTF-8@euro" gives de_DE, de).
QStringList PreferredLanguages(const EnvironmentReader& environment);

// The languages the game has a translation for ("de", "pt_BR", ...), sorted.
QStringList AvailableLanguages();

// Puts the game's translation of `language` in place, with Qt's own for its standard texts,
// replacing any earlier one. "en" or an empty or unknown language puts back the game's own
// English texts. Returns whether a translation of the game was loaded.
bool InstallLanguage(const QString& language);

// `text` of `context` in the language of the environment, also before the program has an
// application object (the command line is answered, and a missing display reported, before
// there is one): a short-lived one then reads the translation.
QString TranslateEarly(const char* context, const char* text);
// Runs `work` in the language of the environment in the same way.
void RunTranslatedEarly(const std::function<void()>& work);

// Installs the first preferred language the game has; English when none fits or an English
// one comes first. Returns the language installed, empty for English.
QString InstallLanguageFromEnvironment();
