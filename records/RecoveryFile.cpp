// Recovery files: what was kept at an end where no one could be asked, merged at the next start.
#include "records/RecoveryFile.h"

#include "platform/Registry.h"
#include "records/StoreMessages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kPattern = "recovery-*.txt";
// Merged files are marked by their id under this key, inside the merge's own transaction.
constexpr const char* kMergedKey = "Software\\Quillion\\Recovered";

QString Absolute(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? QFile::decodeName(value) : QString();
}

std::string NewId() {
    const quint64 high = QRandomGenerator::system()->generate64();
    const quint64 low = QRandomGenerator::system()->generate64();
    return QByteArray::number(high, 16).rightJustified(16, '0').toStdString() +
           QByteArray::number(low, 16).rightJustified(16, '0').toStdString();
}

// Written whole under a name no reader looks for, made durable, then given its name: a full
// disk or a kill leaves no file cut short under that name.
bool WriteInto(const QString& folder, const QByteArray& text, QString& path) {
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    path = folder + "/recovery-" + QString::fromStdString(NewId()) + ".txt";
    const QByteArray name = QFile::encodeName(path);
    const QByteArray temporary = name + ".part";
    const int fd = open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool written = write(fd, text.constData(), static_cast<std::size_t>(text.size())) ==
                       static_cast<ssize_t>(text.size()) &&
                   fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (written && std::rename(temporary.constData(), name.constData()) == 0)
        return true;
    unlink(temporary.constData());
    return false;
}

// Whether the file with this id was merged before, as read in the merge's own transaction.
bool MergedBefore(const std::string& id, bool& failed) {
    HKEY key = nullptr;
    const long opened = RegOpenKeyEx(HKEY_LOCAL_MACHINE, kMergedKey, KEY_READ, &key);
    if (opened == ERROR_FILE_NOT_FOUND)
        return false;
    std::uint32_t length = 0;
    const long read = opened == ERROR_SUCCESS
                          ? RegQueryValueEx(key, id.c_str(), nullptr, nullptr, &length)
                          : opened;
    RegCloseKey(key);
    failed = read != ERROR_SUCCESS && read != ERROR_FILE_NOT_FOUND;
    return read == ERROR_SUCCESS;
}

bool MarkMerged(const std::string& id) {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kMergedKey, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return false;
    const unsigned char one[] = {'1', 0};
    const bool marked = RegSetValueEx(key, id.c_str(), REG_SZ, one, sizeof one) == ERROR_SUCCESS;
    RegCloseKey(key);
    return marked;
}

enum class Merge { Done, AlreadyMerged, Failed, NotAFile };

// One file, in one transaction: its records and its mark, or nothing.
Merge MergeOne(const QString& path, RegistryProblem& problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Merge::NotAFile;
    const QByteArray text = file.readAll();
    PendingRecords kept;
    std::string id;
    if (!kept.FromText(text.toStdString(), id))
        return Merge::NotAFile;
    RegistryTransaction transaction(RegistryTransaction::Mode::Write);
    bool failed = transaction.Status() != ERROR_SUCCESS;
    const bool merged = !failed && MergedBefore(id, failed);
    if (!failed && !merged)
        failed = !kept.Write().done || !MarkMerged(id);
    if (failed || transaction.Commit() != ERROR_SUCCESS) {
        problem = transaction.Problem();
        return Merge::Failed;
    }
    QFile::remove(path);
    return merged ? Merge::AlreadyMerged : Merge::Done;
}

} // namespace

std::vector<std::string> RecoveryFolders() {
    std::vector<std::string> folders;
    const std::string store = RegistryFilePath();
    if (!store.empty())
        folders.push_back(store.substr(0, store.rfind('/')));
    QString state = Absolute("XDG_STATE_HOME");
    if (state.isEmpty() && !Absolute("HOME").isEmpty())
        state = Absolute("HOME") + "/.local/state";
    if (!state.isEmpty())
        folders.push_back(QFile::encodeName(state + "/quillion").toStdString());
    return folders;
}

std::string WriteRecoveryFile(const PendingRecords& pending) {
    const QByteArray text = QByteArray::fromStdString(pending.ToText(NewId()));
    for (const std::string& folder : RecoveryFolders()) {
        QString path;
        if (WriteInto(QFile::decodeName(folder.c_str()), text, path))
            return QFile::encodeName(path).toStdString();
    }
    return {};
}

QString MergeRecoveryFiles() {
    bool saved = false;
    QString message;
    for (const std::string& folder : RecoveryFolders()) {
        const QDir dir(QFile::decodeName(folder.c_str()));
        for (const QString& name : dir.entryList({kPattern}, QDir::Files, QDir::Name)) {
            RegistryProblem problem;
            const Merge merge = MergeOne(dir.filePath(name), problem);
            saved = saved || merge == Merge::Done;
            if (merge == Merge::Failed && message.isEmpty())
                message = RecoveryKeptMessage(problem, dir.filePath(name));
        }
    }
    return JoinMessages(saved ? RecoveredMessage() : QString(), message);
}
