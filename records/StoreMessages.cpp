// What the player is told about the records' file, in plain words.
#include "records/StoreMessages.h"

#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "records/NameEntry.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <utility>

namespace {

// Every text the player can be shown about the records' file. %1 stands for a path or name.
enum TextId {
    kSaveGameFailed,
    kSaveNameFailed,
    kReadNamesFailed,
    kReadTablesFailed,
    kWhyInUse,
    kWhyReadOnly,
    kWhyNoPermission,
    kWhyDiskFull,
    kWhyNewerVersion,
    kWhyNotAStore,
    kWhyNoPlace,
    kWhyRelativeHome,
    kWhyDiskError,
    kWhyUnknown,
    kKeptForLater,
    kKeptNameForLater,
    kShownThisRun,
    kNameShownThisRun,
    kDefaultNamesShown,
    kFileAt,
    kNoFile,
    kSavedLater,
    kRecovered,
    kMovedAside,
    kCarriedAll,
    kCarriedSome,
    kCarriedSomeOfFound,
    kCarriedNone,
    kCarriedNoneOfFound,
    kHeldNone,
    kNewerVersion,
    kIgnoredDataHome,
    kUnreadable,
    kRecoveryKept,
    kMissingValues,
    kExitKeptGame,
    kExitKeptName,
    kExitQuestion,
    kTryAgain,
    kQuitWithoutSaving,
    kTitle,
    kTextCount
};

constexpr std::array<const char*, kTextCount> kTexts{
    QT_TRANSLATE_NOOP("StoreMessages", "The scores of this game could not be saved"),
    QT_TRANSLATE_NOOP("StoreMessages", "The new player name could not be saved"),
    QT_TRANSLATE_NOOP("StoreMessages", "The player names could not be read"),
    QT_TRANSLATE_NOOP("StoreMessages", "The high scores could not be read"),
    QT_TRANSLATE_NOOP("StoreMessages", "the records file is in use by another program"),
    QT_TRANSLATE_NOOP("StoreMessages", "the records file or its disk is read-only"),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "Quillion is not allowed to read or change the records file or its folder"),
    QT_TRANSLATE_NOOP("StoreMessages", "the disk is full"),
    QT_TRANSLATE_NOOP(
        "StoreMessages",
        "the records belong to a newer version of Quillion, and this version does not change them"),
    QT_TRANSLATE_NOOP(
        "StoreMessages",
        "a file that is not Quillion's records file is in its place and cannot be moved aside"),
    QT_TRANSLATE_NOOP("StoreMessages", "the records file cannot be made there (a file is in the "
                                       "way, the path is too long or there is no home folder)"),
    QT_TRANSLATE_NOOP("StoreMessages", "HOME is set to a relative path, which names no place "
                                       "for the records file"),
    QT_TRANSLATE_NOOP("StoreMessages", "the disk reported an error"),
    QT_TRANSLATE_NOOP("StoreMessages", "the records file could not be used"),
    QT_TRANSLATE_NOOP(
        "StoreMessages",
        "Quillion keeps them, and tries again with the next save and when it closes."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "Quillion keeps it, and tries again with the next save and when it closes."),
    QT_TRANSLATE_NOOP("StoreMessages", "High Scores shows them for this run only."),
    QT_TRANSLATE_NOOP("StoreMessages", "The name is shown for this run only."),
    QT_TRANSLATE_NOOP("StoreMessages", "The board shows the default names."),
    QT_TRANSLATE_NOOP("StoreMessages", "Records file: %1"),
    QT_TRANSLATE_NOOP(
        "StoreMessages",
        "There is no place for a records file: neither HOME nor XDG_DATA_HOME is set."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "The scores and names that could not be saved before are now saved."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "The scores and names that Quillion kept when it was last closed are now "
                      "saved."),
    QT_TRANSLATE_NOOP("StoreMessages", "The records file could not be used, so it was moved aside "
                                       "and kept as %1. A new records file was begun."),
    QT_TRANSLATE_NOOP("StoreMessages", "All its records were carried over (%1)."),
    QT_TRANSLATE_NOOP("StoreMessages", "Some of its records were carried over (%1 of %2); the "
                                       "others could not be read and are missing."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "Some of its records were carried over (%1 of the %2 found); the file was "
                      "damaged, so others may be missing too."),
    QT_TRANSLATE_NOOP("StoreMessages", "None of its records could be read."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "None of its records could be carried over (0 of the %1 found)."),
    QT_TRANSLATE_NOOP("StoreMessages", "It held no records of Quillion."),
    QT_TRANSLATE_NOOP(
        "StoreMessages",
        "The records file was written by a newer version of Quillion. This version shows the "
        "records but does not change them, so new scores and names are not saved."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "XDG_DATA_HOME is set to the relative path \"%1\", which is ignored, as the "
                      "desktop's rules ask."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "In the %1 table, %2 stored values could not be read (of another kind, or "
                      "too long). They are not shown, and Quillion leaves them as they are in "
                      "the records file."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "The scores and names that Quillion kept when it was last closed could not "
                      "be saved yet: %1. They stay in %2, and Quillion tries again at its next "
                      "start."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "In the %1 table, %2 stored values are missing: the records file was "
                      "damaged. The entries they belonged to are empty from now on."),
    QT_TRANSLATE_NOOP("StoreMessages", "the scores of the game that ended %1"),
    QT_TRANSLATE_NOOP("StoreMessages", "the name \"%1\" of player %2"),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "Quillion could not save what it kept (%1): %2.\n%3\n\nTry to save them "
                      "again, or quit and lose them?"),
    QT_TRANSLATE_NOOP("StoreMessages", "Try Again"),
    QT_TRANSLATE_NOOP("StoreMessages", "Quit Without Saving"),
    QT_TRANSLATE_NOOP("StoreMessages", "Quillion"),
};

// In the player's language. The reasons follow "<what failed>: " and so start in lower case.
QString Text(TextId id) {
    return QCoreApplication::translate("StoreMessages", kTexts[static_cast<std::size_t>(id)]);
}

TextId WhyText(RegistryFault fault) {
    switch (fault) {
    case RegistryFault::InUse:
        return kWhyInUse;
    case RegistryFault::ReadOnly:
        return kWhyReadOnly;
    case RegistryFault::NoPermission:
        return kWhyNoPermission;
    case RegistryFault::DiskFull:
        return kWhyDiskFull;
    case RegistryFault::NewerVersion:
        return kWhyNewerVersion;
    case RegistryFault::NotAStore:
        return kWhyNotAStore;
    case RegistryFault::NoPlace:
        return kWhyNoPlace;
    case RegistryFault::RelativeHome:
        return kWhyRelativeHome;
    case RegistryFault::DiskError:
        return kWhyDiskError;
    case RegistryFault::None:
        break;
    }
    return kWhyUnknown;
}

constexpr std::array<TextId, 4> kTaskTexts{kSaveGameFailed, kSaveNameFailed, kReadNamesFailed,
                                           kReadTablesFailed};

QString Where(const std::string& path) {
    return path.empty() ? Text(kNoFile) : Text(kFileAt).arg(QString::fromStdString(path));
}

// How much of a moved-aside file came over, in rows written to the fresh store.
QString CarriedMessage(const RegistryNotice& notice) {
    const int carried = notice.carriedRows;
    const int found = notice.foundRows;
    switch (notice.carried) {
    case RegistryNotice::Carried::All:
        return Text(kCarriedAll).arg(carried);
    case RegistryNotice::Carried::Some:
        return Text(notice.wholeFile ? kCarriedSome : kCarriedSomeOfFound).arg(carried).arg(found);
    case RegistryNotice::Carried::None:
        break;
    }
    if (found > 0)
        return Text(kCarriedNoneOfFound).arg(found);
    return Text(notice.wholeFile ? kHeldNone : kCarriedNone);
}

QString NoticeMessage(const RegistryNotice& notice) {
    switch (notice.kind) {
    case RegistryNotice::Kind::NewerVersion:
        return Text(kNewerVersion) + "\n" + Where(notice.path);
    case RegistryNotice::Kind::IgnoredDataHome:
        return Text(kIgnoredDataHome).arg(QString::fromStdString(notice.keptCopy)) + "\n" +
               Where(notice.path);
    case RegistryNotice::Kind::MovedAside:
        break;
    }
    return Text(kMovedAside).arg(QString::fromStdString(notice.keptCopy)) + " " +
           CarriedMessage(notice);
}

// Only the news that kept records are saved after all is good news.
void ShowInBox(QWidget* parent, const QString& text) {
    const bool good = text == Text(kSavedLater) || text == Text(kRecovered);
    const unsigned icon = good ? MB_ICONINFORMATION : MB_ICONWARNING;
    MessageBox(parent, text, Text(kTitle), MB_OK | icon);
}

StoreMessageSink& Sink() {
    static StoreMessageSink sink = ShowInBox;
    return sink;
}

} // namespace

QString FailureMessage(RecordsTask task, const RegistryProblem& problem) {
    QString text = Text(kTaskTexts[static_cast<std::size_t>(task)]) + ": " +
                   Text(WhyText(problem.fault)) + ".";
    // No later save can work on a newer version's store.
    const bool never = problem.fault == RegistryFault::NewerVersion;
    if (task == RecordsTask::SaveGame)
        text += "\n" + Text(never ? kShownThisRun : kKeptForLater);
    if (task == RecordsTask::SaveName)
        text += "\n" + Text(never ? kNameShownThisRun : kKeptNameForLater);
    if (task == RecordsTask::ReadNames)
        text += "\n" + Text(kDefaultNamesShown);
    // A relative HOME names no file, and the reason says so already.
    if (problem.fault == RegistryFault::RelativeHome)
        return text;
    return text + "\n" + Where(problem.path.empty() ? RegistryFilePath() : problem.path);
}

QString TableName(int table) {
    static constexpr std::array<const char*, 3> kTables{"Player 1", "Player 2", "Combined"};
    return ShownName(QString::fromLatin1(kTables[static_cast<std::size_t>(table)]));
}

QString UnreadableMessage(int table, int count) {
    if (count == 0 || table < 0 || table >= kHighScoreTables)
        return {};
    return Text(kUnreadable).arg(TableName(table)).arg(count);
}

QString MissingMessage(int table, int count) {
    if (count == 0 || table < 0 || table >= kHighScoreTables)
        return {};
    return Text(kMissingValues).arg(TableName(table)).arg(count);
}

QString RecoveryKeptMessage(const RegistryProblem& problem, const QString& file) {
    return Text(kRecoveryKept).arg(Text(WhyText(problem.fault)), file);
}

QString ExitQuestion(const PendingRecords& pending, const RegistryProblem& problem) {
    QStringList kept;
    for (const RecordedGame& game : pending.Games())
        kept.append(Text(kExitKeptGame).arg(QString::fromStdString(game.dateText)));
    for (int player = 1; player <= 2; ++player) {
        if (const auto& name = pending.Name(player))
            kept.append(
                Text(kExitKeptName).arg(ShownName(QString::fromStdString(*name))).arg(player));
    }
    return Text(kExitQuestion)
        .arg(kept.join(QStringLiteral(", ")), Text(WhyText(problem.fault)),
             Where(problem.path.empty() ? RegistryFilePath() : problem.path));
}

bool AskTryAgain(const QString& question) {
    return ChoiceBox(nullptr, question, Text(kTitle), MB_ICONWARNING, Text(kTryAgain),
                     Text(kQuitWithoutSaving)) == IDOK;
}

QString TakeStoreNotices() {
    QString text;
    for (const RegistryNotice& notice : RegistryTakeNotices())
        text = JoinMessages(text, NoticeMessage(notice));
    return text;
}

QString SavedLaterMessage() {
    return Text(kSavedLater);
}

QString RecoveredMessage() {
    return Text(kRecovered);
}

QString JoinMessages(const QString& first, const QString& second) {
    if (first.isEmpty())
        return second;
    return second.isEmpty() ? first : first + "\n\n" + second;
}

StoreMessageSink SetStoreMessageSink(StoreMessageSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void ShowStoreMessage(QWidget* parent, const QString& text) {
    if (!text.isEmpty() && Sink())
        Sink()(parent, text);
    // Whatever the store had to say has now been said.
    RegistryNoticesShown();
}
