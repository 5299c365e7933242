// The language the game speaks, from the environment.
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kFilePrefix = QStringLiteral("quillion_");

// The translators in place: the game's own, then Qt's for its standard texts.
std::unique_ptr<QTranslator> g_game;
std::unique_ptr<QTranslator> g_qt;

bool IsProgramLocale(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C.")) || locale.startsWith(QLatin1String("POSIX."));
}

// "de_DE.UTF-8@euro" -> de_DE, de; "de" -> de.
void AddLanguage(QStringList& languages, QString entry) {
    entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
    if (entry.isEmpty() || IsProgramLocale(entry))
        return;
    const QString language = entry.section(QLatin1Char('_'), 0, 0);
    for (const QString& candidate : {entry, language}) {
        if (!candidate.isEmpty() && !languages.contains(candidate))
            languages << candidate;
    }
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// Qt's own texts (the menus of text boxes, for one) in the same language, where the system has
// them; without them those few texts stay in English.
void InstallQtLanguage(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        g_qt = std::move(translator);
    }
}

} // namespace

QStringList PreferredLanguages(const EnvironmentReader& environment) {
    QString locale = environment("LC_ALL");
    if (locale.isEmpty())
        locale = environment("LC_MESSAGES");
    if (locale.isEmpty())
        locale = environment("LANG");
    QStringList languages;
    if (IsProgramLocale(locale.section(QLatin1Char('@'), 0, 0)))
        return languages;
    for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':')))
        AddLanguage(languages, entry);
    AddLanguage(languages, locale);
    return languages;
}

QStringList AvailableLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(kResourceDir)
            .entryList({kFilePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(kFilePrefix.size()).chopped(3);
    return languages;
}

bool InstallLanguage(const QString& language) {
    Remove(g_game);
    Remove(g_qt);
    // Month names and the like follow the language the game speaks, not the locale's.
    QLocale::setDefault(QLocale(QLocale::English));
    if (language.isEmpty() || !AvailableLanguages().contains(language))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(kFilePrefix + language, kResourceDir))
        return false;
    QCoreApplication::installTranslator(translator.get());
    g_game = std::move(translator);
    InstallQtLanguage(language);
    QLocale::setDefault(QLocale(language));
    return true;
}

void RunTranslatedEarly(const std::function<void()>& work) {
    if (QCoreApplication::instance() != nullptr) {
        work();
        return;
    }
    int argc = 1;
    char name[] = "quillion";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    InstallLanguageFromEnvironment();
    work();
    InstallLanguage(QString());
}

QString TranslateEarly(const char* context, const char* text) {
    QString translated;
    RunTranslatedEarly([&] { translated = QCoreApplication::translate(context, text); });
    return translated;
}

QString InstallLanguageFromEnvironment() {
    const QStringList available = AvailableLanguages();
    const QStringList preferred =
        PreferredLanguages([](const char* name) { return qEnvironmentVariable(name); });
    for (const QString& language : preferred) {
        // A player who put English first reads the game's own texts.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            break;
        if (available.contains(language) && InstallLanguage(language))
            return language;
    }
    InstallLanguage(QString());
    return {};
}
