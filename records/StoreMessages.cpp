// What the player is told about the records' file, in plain words.
#include "records/StoreMessages.h"

#include "platform/MessageBox.h"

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
    kWhyDiskError,
    kWhyUnknown,
    kKeptForLater,
    kKeptNameForLater,
    kDefaultNamesShown,
    kFileAt,
    kNoFile,
    kSavedLater,
    kMovedAside,
    kCarriedAll,
    kCarriedSome,
    kCarriedNone,
    kNewerVersion,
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
    QT_TRANSLATE_NOOP("StoreMessages", "the disk reported an error"),
    QT_TRANSLATE_NOOP("StoreMessages", "the records file could not be used"),
    QT_TRANSLATE_NOOP("StoreMessages", "Quillion keeps them and saves them with the next save that "
                                       "works, as long as it stays open."),
    QT_TRANSLATE_NOOP("StoreMessages", "Quillion keeps it and saves it with the next save that "
                                       "works, as long as it stays open."),
    QT_TRANSLATE_NOOP("StoreMessages", "The board shows the default names."),
    QT_TRANSLATE_NOOP("StoreMessages", "Records file: %1"),
    QT_TRANSLATE_NOOP(
        "StoreMessages",
        "There is no place for a records file: neither HOME nor XDG_DATA_HOME is set."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "The scores and names that could not be saved before are now saved."),
    QT_TRANSLATE_NOOP("StoreMessages", "The records file could not be used, so it was moved aside "
                                       "and kept as %1. A new records file was begun."),
    QT_TRANSLATE_NOOP("StoreMessages", "All its records were carried over."),
    QT_TRANSLATE_NOOP("StoreMessages", "Some of its records could not be read and are missing."),
    QT_TRANSLATE_NOOP("StoreMessages", "None of its records could be read."),
    QT_TRANSLATE_NOOP(
        "StoreMessages",
        "The records file was written by a newer version of Quillion. This version shows the "
        "records but does not change them, so new scores and names are not saved."),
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

QString NoticeMessage(const RegistryNotice& notice) {
    if (notice.kind == RegistryNotice::Kind::NewerVersion)
        return Text(kNewerVersion) + "\n" + Where(notice.path);
    const TextId carried = notice.carried == RegistryNotice::Carried::All    ? kCarriedAll
                           : notice.carried == RegistryNotice::Carried::Some ? kCarriedSome
                                                                             : kCarriedNone;
    return Text(kMovedAside).arg(QString::fromStdString(notice.keptCopy)) + " " + Text(carried);
}

// Only the news that kept records are saved after all is good news.
void ShowInBox(QWidget* parent, const QString& text) {
    const unsigned icon = text == Text(kSavedLater) ? MB_ICONINFORMATION : MB_ICONWARNING;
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
    if (task == RecordsTask::SaveGame)
        text += "\n" + Text(kKeptForLater);
    if (task == RecordsTask::SaveName)
        text += "\n" + Text(kKeptNameForLater);
    if (task == RecordsTask::ReadNames)
        text += "\n" + Text(kDefaultNamesShown);
    return text + "\n" + Where(problem.path.empty() ? RegistryFilePath() : problem.path);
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
}
