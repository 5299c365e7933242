// The language the game speaks, from the environment.
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kFilePrefix = QStringLiteral("quillion_");

// The game's catalogue and Qt's own (the menus of text boxes, for one, where the system has
// them; without them those few texts stay in English), asked as one. A text of one of Qt's
// classes, whose contexts begin with a Q, is looked up in Qt's first, so that Qt's wording wins
// and the game's copies only fill Qt's gaps; any other text in the game's first, which holds
// every one of its own texts, so that the start never reads through Qt's much larger catalogue.
class Catalogues : public QTranslator {
public:
    bool Load(const QString& language) {
        if (!m_game.load(kFilePrefix + language, kResourceDir))
            return false;
        // Qt's is not on every system; without it the game's alone is still the language.
        static_cast<void>(m_qt.load(QStringLiteral("qtbase_") + language,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        return true;
    }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        const bool ofQt = context != nullptr && context[0] == 'Q';
        const QTranslator& first = ofQt ? m_qt : m_game;
        const QTranslator& then = ofQt ? m_game : m_qt;
        const QString text = first.translate(context, sourceText, disambiguation, n);
        return text.isNull() ? then.translate(context, sourceText, disambiguation, n) : text;
    }
    bool isEmpty() const override { return m_game.isEmpty() && m_qt.isEmpty(); }

private:
    QTranslator m_game;
    QTranslator m_qt;
};

// The catalogues in place.
std::unique_ptr<Catalogues> g_catalogues;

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
    QStringList languages = QStringLiteral(QUILLION_LANGUAGES).split(QLatin1Char(','));
    languages.sort();
    return languages;
}

bool InstallLanguage(const QString& language) {
    if (g_catalogues) {
        QCoreApplication::removeTranslator(g_catalogues.get());
        g_catalogues.reset();
    }
    // Month names and the like follow the language the game speaks, not the locale's.
    QLocale::setDefault(QLocale(QLocale::English));
    if (language.isEmpty() || !AvailableLanguages().contains(language))
        return false;
    auto catalogues = std::make_unique<Catalogues>();
    if (!catalogues->Load(language))
        return false;
    QCoreApplication::installTranslator(catalogues.get());
    g_catalogues = std::move(catalogues);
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
