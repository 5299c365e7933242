// The command line, read with QCommandLineParser in two steps: help and version before there
// is any display (so they work from a plain terminal or a build machine), and the refusal of
// unknown arguments after Qt has removed the options it handles itself.
#include "app/CommandLine.h"

#include "translations/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr const char* kContext = "CommandLine";
constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "Usage: quillion [options]\n"
                   "A two-player code-breaking board game.\n"
                   "\n"
                   "Options:\n"
                   "  -h, --help     Show this help and exit.\n"
                   "  -v, --version  Show the program's version and exit.\n"
                   "\n"
                   "Records are kept in $XDG_DATA_HOME/quillion/registry.sqlite3\n"
                   "(~/.local/share/quillion/ when XDG_DATA_HOME is unset).\n");

// The parser's refusals are Qt's own texts, which Qt's translations carry; the game's carry them
// too, for a language Qt has none for (Swedish, for one).
[[maybe_unused]] constexpr const char* kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
};

// Qt's options are single-dash words (-platform, -reverse); read as words they stay whole
// instead of becoming runs of one-letter options such as -v.
void Prepare(QCommandLineParser& parser, const Options& options) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(options.help);
    parser.addOption(options.version);
}

int Refuse(const QString& what) {
    std::fprintf(stderr, "quillion: %s %s\n", qPrintable(what),
                 qPrintable(QCoreApplication::translate("CommandLine", "Try 'quillion --help'.")));
    return 2;
}

// Qt's own options, which QApplication takes from the command line before the game reads it,
// and whether each takes a value.
constexpr std::pair<const char*, bool> kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"style", true},
    {"stylesheet", true},    {"display", true},
    {"geometry", true},      {"title", true},
    {"name", true},          {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
};

std::optional<int> RefuseLeftOver(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) {
        return Refuse(parser.errorText().trimmed());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    }
    return std::nullopt;
}

} // namespace

std::optional<int> AnswerWithoutDisplay(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    Prepare(parser, options);
    parser.parse(arguments); // what it does not know may be Qt's, judged after Qt has read it
    if (parser.isSet(options.help)) {
        std::fputs(qPrintable(TranslateEarly(kContext, kHelp)), stdout);
        return 0;
    }
    if (parser.isSet(options.version)) {
        std::fputs("quillion " QUILLION_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftOverArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    Prepare(parser, options);
    return RefuseLeftOver(parser, arguments);
}

std::optional<int> RefuseArgumentsWithoutDisplay(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    Prepare(parser, options);
    for (const auto& [name, takesValue] : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        if (takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        parser.addOption(option);
    }
    // The refusal speaks the player's language, as it does once Qt has started.
    std::optional<int> refused;
    RunTranslatedEarly([&] { refused = RefuseLeftOver(parser, arguments); });
    return refused;
}
