// The connection to the registry store file, and the upkeep of that file.
//
// Each thread keeps one connection for its life (the game has one thread), and the file's
// integrity is checked once, when the connection is first made to it: checking reads the
// whole file, so checking at every transaction would make every save as slow as the store is
// large. Every transaction first looks whether the path still names the file the connection
// holds, so that a store another copy of the game moved aside or began afresh, a file left in
// its place, or a changed XDG_DATA_HOME, is seen at the next call; a file that proves bad
// while it is held is checked again before anything more is written to it.
#include "platform/RegistryStore.h"

#include "platform/Registry.h"
#include "platform/RegistryRepair.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// How long a call waits for a lock that another program holds: long enough for another copy of
// the game to finish a save, short enough that the board never seems to hang.
constexpr auto kLockWait = std::chrono::milliseconds(1000);
constexpr const char* kSettings = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        m_nResult = sqlite3_prepare_v2(db, sql, -1, &m_pStatement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_pStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(std::string_view text) {
        if (m_nResult == SQLITE_OK)
            m_nResult = sqlite3_bind_text(m_pStatement, ++m_nBound, text.data(),
                                          static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(std::int64_t number) {
        if (m_nResult == SQLITE_OK)
            m_nResult = sqlite3_bind_int64(m_pStatement, ++m_nBound, number);
        return *this;
    }
    // Empty data is bound as a zero-length blob, never as NULL.
    Statement& BindBlob(const unsigned char* data, std::uint32_t length) {
        static const unsigned char kNothing = 0;
        if (m_nResult == SQLITE_OK)
            m_nResult = sqlite3_bind_blob64(m_pStatement, ++m_nBound, length ? data : &kNothing,
                                            length, SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or the error of any step so far.
    int Step() {
        if (m_nResult == SQLITE_OK || m_nResult == SQLITE_ROW)
            m_nResult = sqlite3_step(m_pStatement);
        return m_nResult;
    }
    void Reset() {
        sqlite3_reset(m_pStatement);
        sqlite3_clear_bindings(m_pStatement);
        m_nBound = 0;
        if (m_nResult == SQLITE_ROW || m_nResult == SQLITE_DONE)
            m_nResult = SQLITE_OK;
    }
    sqlite3_stmt* Get() const { return m_pStatement; }

private:
    sqlite3_stmt* m_pStatement = nullptr;
    int m_nResult;
    int m_nBound = 0;
};

long StoreResult(int rc) {
    return rc == SQLITE_OK || rc == SQLITE_DONE ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
}

thread_local RegistryFault t_fault = RegistryFault::None;
thread_local std::string t_faultPath;
thread_local std::vector<RegistryNotice> t_notices;

RegistryFault FaultOfErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return RegistryFault::DiskFull;
    case EROFS:
        return RegistryFault::ReadOnly;
    case EACCES:
    case EPERM:
        return RegistryFault::NoPermission;
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EEXIST:
        return RegistryFault::NoPlace;
    default:
        return RegistryFault::DiskError;
    }
}

RegistryFault FaultOf(int rc, int error) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return RegistryFault::InUse;
    case SQLITE_READONLY:
        return RegistryFault::ReadOnly;
    case SQLITE_FULL:
        return RegistryFault::DiskFull;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return RegistryFault::NoPermission;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return RegistryFault::NotAStore;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        return error != 0 ? FaultOfErrno(error) : RegistryFault::DiskError;
    default:
        return RegistryFault::DiskError;
    }
}

// The first fault of a call is its cause; what follows from it says nothing new.
long Fail(RegistryFault fault) {
    if (t_fault == RegistryFault::None)
        t_fault = fault;
    return ERROR_REGISTRY_IO_FAILED;
}

bool IsError(int rc) {
    return rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE;
}

thread_local std::chrono::steady_clock::time_point t_waitStart;

// Looks again every millisecond, so that a lock another copy of the game lets go of between
// two of its saves is taken at once rather than after a growing sleep.
int WaitForLock(void*, int tries) {
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0)
        t_waitStart = now;
    if (now - t_waitStart >= kLockWait)
        return 0;
    usleep(1000);
    return 1;
}

int Configure(sqlite3* db) {
    int rc = sqlite3_busy_handler(db, WaitForLock, nullptr);
    if (rc == SQLITE_OK)
        rc = Harden(db);
    return rc == SQLITE_OK ? sqlite3_exec(db, kSettings, nullptr, nullptr, nullptr) : rc;
}

StoreShape Connect(const std::string& path, bool thorough, sqlite3*& db, int& rc) {
    rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = Configure(db);
    if (rc == SQLITE_OK)
        return InspectStore(db, thorough, rc);
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreShape::Unreadable
                                                                 : StoreShape::Failed;
}

// A file in exactly our shape that lacks only the marker (a store restored from a dump, or
// one written before stores had a version) is taken as ours and marked, as of the oldest
// version, whose content its user brings up to date; where it cannot be marked it is still
// read and written as ours.
void Stamp(sqlite3* db) {
    const std::string stamp =
        "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
        "; PRAGMA user_version = 1; COMMIT;";
    if (sqlite3_exec(db, stamp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Data folders are made private, as is usual for them.
bool MakeDirectories(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        return false;
    errno = ENOTDIR;
    return S_ISDIR(info.st_mode);
}

// Serialises between copies of the game the moments when the file itself changes: its
// creation and moving a bad one aside. Locking the folder leaves no lock file behind.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : m_fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          m_nError(m_fd < 0 ? errno : 0) {
        // Where folders cannot be locked (some network mounts) the store still works, only
        // without this guard against two copies repairing the same file at the same moment.
        while (m_fd >= 0 && flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (m_fd >= 0)
            close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    int Error() const { return m_nError; }

private:
    int m_fd;
    int m_nError;
};

std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "";
    if (localtime_r(&now, &local))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".corrupt-" + stamp;
    for (int n = 0; n < 100; ++n) {
        std::string name = n == 0 ? base : base + "-" + std::to_string(n);
        struct stat info {};
        if (lstat(name.c_str(), &info) != 0 && errno == ENOENT)
            return name;
    }
    return {};
}

// Never deletes: the old file stays for its owner to look at. The fresh store, with what could
// be carried of the old one and the notice of it, is made whole under another name first and
// then put in the old file's place in one rename, while a hard link keeps the old file under
// its new name: a process killed at any moment leaves either the old file in place (the next
// start does it all again) or the fresh store holding its notice. Answers false when the
// file could not be moved.
bool MoveAside(const std::string& path, const std::string& fresh, const std::string& aside,
               bool foreignJournal) {
    // A journal beside it belongs to the old file and goes with it, before the fresh store
    // takes the place, which would otherwise play it back. Another store's journal is kept
    // under a name that no database looks for.
    const std::string journal = path + "-journal";
    std::rename(journal.c_str(),
                (aside + (foreignJournal ? ".foreign-journal" : "-journal")).c_str());
    struct stat info {};
    const bool file = lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    const bool linked = file && link(path.c_str(), aside.c_str()) == 0;
    if (!linked && std::rename(path.c_str(), aside.c_str()) != 0) {
        std::fprintf(stderr, "quillion: %s is not a registry store and could not be moved aside\n",
                     path.c_str());
        return false;
    }
    if (std::rename(fresh.c_str(), path.c_str()) != 0) {
        if (!linked)
            std::rename(aside.c_str(), path.c_str());
        else
            unlink(aside.c_str());
        return false;
    }
    std::fprintf(stderr, "quillion: %s was not a registry store; moved it to %s\n", path.c_str(),
                 aside.c_str());
    return true;
}

// Puts a fresh store where nothing is, never over anything that appeared meanwhile (a link, even
// a dangling one, is the player's and stays).
bool PutInPlace(const std::string& fresh, const std::string& path) {
    if (link(fresh.c_str(), path.c_str()) == 0) {
        unlink(fresh.c_str());
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EMLINK)
        return false;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(fresh.c_str(), path.c_str()) == 0;
}

// A moved-aside store's notice, kept in the fresh store under a key no registry path reaches.
constexpr const char* kNoticeKey = "\\notices";

std::string NoticeData(const RegistryNotice& notice) {
    return std::to_string(static_cast<int>(notice.carried)) + " " +
           std::to_string(notice.carriedRows) + " " + std::to_string(notice.foundRows) + " " +
           (notice.wholeFile ? "1" : "0");
}

int KeepNotice(sqlite3* db, const RegistryNotice& notice) {
    sqlite3_stmt* insert = nullptr;
    int rc = sqlite3_prepare_v2(
        db,
        "INSERT OR REPLACE INTO registry_values (key_path, name, type, data) VALUES (?, ?, 0, ?)",
        -1, &insert, nullptr);
    const std::string data = NoticeData(notice);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(insert, 1, kNoticeKey, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(insert, 2, notice.keptCopy.c_str(), -1, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_blob(insert, 3, data.data(), static_cast<int>(data.size()),
                               SQLITE_TRANSIENT);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(insert);
    sqlite3_finalize(insert);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

RegistryNotice::Carried CarriedOf(const SalvageCount& count) {
    if (count.carried == 0)
        return RegistryNotice::Carried::None;
    return count.whole && count.carried == count.found ? RegistryNotice::Carried::All
                                                       : RegistryNotice::Carried::Some;
}

// The database is begun in a file that this call makes exclusively; a failed start leaves no
// half-made file behind.
long Create(const std::string& path, sqlite3*& db) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(FaultOfErrno(errno));
    close(fd);
    const std::string schema =
        "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
        "; PRAGMA user_version = " + std::to_string(kStoreSchemaVersion) + ";" + kStoreSchema +
        "COMMIT;";
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = Configure(db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return ERROR_SUCCESS;
    Fail(FaultOf(rc, sqlite3_system_errno(db)));
    sqlite3_close(db);
    db = nullptr;
    unlink(path.c_str());
    return ERROR_REGISTRY_IO_FAILED;
}

// A store made whole under a name of its own, carrying what can be read of `bad` (a file, not
// yet moved) and the notice of it, to be renamed into place.
long MakeFresh(const std::string& fresh, const std::string& bad, bool readBad,
               RegistryNotice* notice) {
    sqlite3* db = nullptr;
    // Left by a copy of the game killed while it made one; the folder lock is ours.
    unlink(fresh.c_str());
    long made = Create(fresh, db);
    if (made == ERROR_SUCCESS && notice) {
        if (readBad) {
            const SalvageCount count = SalvageStore(bad, db);
            notice->carriedRows = count.carried;
            notice->foundRows = count.found;
            notice->wholeFile = count.whole;
            notice->carried = CarriedOf(count);
        }
        if (KeepNotice(db, *notice) != SQLITE_OK)
            made = Fail(FaultOf(sqlite3_errcode(db), sqlite3_system_errno(db)));
    }
    if (sqlite3_close(db) != SQLITE_OK && made == ERROR_SUCCESS)
        made = Fail(RegistryFault::DiskError);
    if (made != ERROR_SUCCESS)
        unlink(fresh.c_str());
    return made;
}

using FileId = RegistryStore::FileId;

RegistryStore::FileState StateOf(const struct stat& info) {
    return {static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<std::int64_t>(info.st_size)};
}

thread_local std::unique_ptr<RegistryStore> t_connection;
// Connections inherited through a fork; kept, not closed, so they stay the parent's alone.
thread_local std::vector<RegistryStore*> t_abandoned;
// The last file whose integrity was checked; no file has inode 0.
thread_local FileId t_checked;
// Notices handed out and not yet shown, and the data home whose relative value was told.
thread_local std::vector<RegistryNotice> t_handed;
thread_local std::string t_toldDataHome;

bool Known(const RegistryNotice& notice) {
    const auto same = [&](const RegistryNotice& other) {
        return other.kind == notice.kind && other.keptCopy == notice.keptCopy;
    };
    return std::any_of(t_notices.begin(), t_notices.end(), same) ||
           std::any_of(t_handed.begin(), t_handed.end(), same);
}

RegistryNotice Notice(RegistryNotice::Kind kind, const std::string& path) {
    RegistryNotice notice;
    notice.kind = kind;
    notice.path = path;
    return notice;
}

void Tell(const RegistryNotice& notice) {
    if (!Known(notice))
        t_notices.push_back(notice);
}

} // namespace

std::string RegistryStore::FilePath() {
    // Relative values are to be ignored, as the base directory rules say; a relative HOME
    // names no place at all (it would put the records wherever the game was started).
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (dataHome && dataHome[0] == '/')
        base = dataHome;
    else if (home && home[0] == '/')
        base = std::string(home) + "/.local/share";
    else
        return {};
    return base + "/quillion/registry.sqlite3";
}

long RegistryStore::Open(bool create, bool glance, RegistryStore*& store) {
    store = nullptr;
    const std::string path = FilePath();
    t_faultPath = path;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] != '\0' && dataHome[0] != '/' && t_toldDataHome != dataHome) {
        t_toldDataHome = dataHome;
        RegistryNotice ignored = Notice(RegistryNotice::Kind::IgnoredDataHome, path);
        ignored.keptCopy = dataHome;
        Tell(ignored);
    }
    if (path.empty()) {
        t_connection.reset();
        const char* home = std::getenv("HOME");
        return Fail(home && home[0] != '\0' ? RegistryFault::RelativeHome : RegistryFault::NoPlace);
    }
    if (t_connection && t_connection->m_pid != getpid()) {
        // A connection must not be used, nor closed, on both sides of a fork: the parent's
        // is left to the parent.
        t_abandoned.push_back(t_connection.release());
    }
    if (t_connection && t_connection->StillServes(path, create, glance)) {
        store = t_connection.get();
        return ERROR_SUCCESS;
    }
    // A file that proved bad under a glance is not glanced at again, but checked whole.
    glance = glance && !(t_connection && t_connection->m_bSuspect);
    t_connection.reset();
    const long opened = OpenFile(path, create, glance, t_connection);
    store = t_connection.get();
    return opened;
}

void RegistryStore::StartCall() {
    t_fault = RegistryFault::None;
}

RegistryProblem RegistryStore::LastProblem() {
    return {t_fault, t_fault == RegistryFault::None ? std::string() : t_faultPath};
}

std::vector<RegistryNotice> RegistryStore::TakeNotices() {
    std::vector<RegistryNotice> notices = std::exchange(t_notices, {});
    t_handed.insert(t_handed.end(), notices.begin(), notices.end());
    return notices;
}

void RegistryStore::NoticesShown() {
    std::vector<RegistryNotice> kept;
    for (const RegistryNotice& notice : std::exchange(t_handed, {})) {
        if (notice.kind != RegistryNotice::Kind::MovedAside)
            continue;
        RegistryTransaction transaction(RegistryTransaction::Mode::Write);
        if (transaction.Status() != ERROR_SUCCESS || !transaction.Store() ||
            transaction.Store()->ForgetNotice(notice.keptCopy) != ERROR_SUCCESS ||
            transaction.Commit() != ERROR_SUCCESS)
            kept.push_back(notice); // said again at the next start, not again in this run
    }
    t_handed = std::move(kept);
}

void RegistryStore::LoadNotices() {
    Statement read(m_pDb, "SELECT name, CAST(data AS TEXT) FROM registry_values"
                          " WHERE key_path = ? ORDER BY name LIMIT 16");
    read.Bind(std::string_view(kNoticeKey));
    while (read.Step() == SQLITE_ROW) {
        RegistryNotice notice;
        notice.path = m_path;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 0));
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 1));
        int carried = 2;
        int whole = 0;
        if (!name || !data ||
            std::sscanf(data, "%d %d %d %d", &carried, &notice.carriedRows, &notice.foundRows,
                        &whole) != 4)
            continue;
        notice.keptCopy = name;
        notice.carried = static_cast<RegistryNotice::Carried>(std::clamp(carried, 0, 2));
        notice.wholeFile = whole != 0;
        Tell(notice);
    }
}

long RegistryStore::ForgetNotice(const std::string& keptCopy) {
    Statement forget(m_pDb, "DELETE FROM registry_values WHERE key_path = ? AND name = ?");
    return StoreResult(Note(forget.Bind(std::string_view(kNoticeKey)).Bind(keptCopy).Step()));
}

long RegistryStore::OpenFile(const std::string& path, bool create, bool glance,
                             std::unique_ptr<RegistryStore>& store) {
    const std::string folder = path.substr(0, path.rfind('/'));
    if (create && !MakeDirectories(folder))
        return Fail(FaultOfErrno(errno));
    const FolderLock lock(folder);
    if (lock.Error() != 0)
        return !create && lock.Error() == ENOENT ? ERROR_SUCCESS : Fail(FaultOfErrno(lock.Error()));
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return Fail(FaultOfErrno(errno));
        return create ? Begin(path, nullptr, store) : ERROR_SUCCESS;
    }
    // Another store's journal beside ours would turn ours into that store when played back.
    if (S_ISREG(info.st_mode) && !JournalIsForeign(path)) {
        const long found = Take(path, info, glance, store);
        if (found != ERROR_REGISTRY_FILE_UNUSABLE)
            return found;
    }
    // The fresh store is begun at once, also for a read, so that what can be read of the old
    // one is carried over before anything else is written.
    return Begin(path, &info, store);
}

// Connects to a file found at the path, by its shape; ERROR_REGISTRY_FILE_UNUSABLE when it is
// to be moved aside.
long RegistryStore::Take(const std::string& path, const struct stat& info, bool glance,
                         std::unique_ptr<RegistryStore>& store) {
    const FileId id{info.st_dev, info.st_ino};
    const bool firstLook = !(id == t_checked);
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    const StoreShape shape = Connect(path, firstLook && !glance, db, rc);
    const int error = db ? sqlite3_system_errno(db) : errno;
    if (shape == StoreShape::Newer) {
        // Opened again for reading only, so that nothing this version does can change it.
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_busy_handler(db, WaitForLock, nullptr);
        if (rc == SQLITE_OK)
            rc = Harden(db);
        if (rc != SQLITE_OK) {
            const long failed = Fail(FaultOf(rc, sqlite3_system_errno(db)));
            sqlite3_close(db);
            return failed;
        }
        if (firstLook)
            Tell(Notice(RegistryNotice::Kind::NewerVersion, path));
        t_checked = id;
        store.reset(new RegistryStore(db, path, info));
        store->m_bNewer = true;
        return ERROR_SUCCESS;
    }
    if (shape == StoreShape::Ours || shape == StoreShape::Unmarked) {
        if (shape == StoreShape::Unmarked)
            Stamp(db);
        store.reset(new RegistryStore(db, path, info));
        store->m_bUnchecked = firstLook && glance;
        if (!store->m_bUnchecked)
            t_checked = id;
        sqlite3_int64 version = -1;
        Statement schema(db, "PRAGMA schema_version");
        if (schema.Step() == SQLITE_ROW)
            version = sqlite3_column_int64(schema.Get(), 0);
        store->m_nSchemaVersion = version;
        store->LoadNotices();
        return ERROR_SUCCESS;
    }
    sqlite3_close(db);
    if (shape == StoreShape::Failed)
        return Fail(FaultOf(rc, error));
    return ERROR_REGISTRY_FILE_UNUSABLE;
}

// A fresh store at the path, made under another name and renamed into place: in place of
// nothing, or of `bad`, a file found there that is moved aside with what could be carried of
// it. One this connection began itself needs no check.
long RegistryStore::Begin(const std::string& path, const struct stat* bad,
                          std::unique_ptr<RegistryStore>& store) {
    const std::string fresh = path + ".fresh";
    RegistryNotice notice;
    notice.path = path;
    if (bad) {
        notice.keptCopy = AsideName(path);
        if (notice.keptCopy.empty())
            return Fail(RegistryFault::NotAStore);
    }
    const bool foreignJournal = bad && S_ISREG(bad->st_mode) && JournalIsForeign(path);
    const long made = MakeFresh(fresh, path, bad && S_ISREG(bad->st_mode), bad ? &notice : nullptr);
    if (made != ERROR_SUCCESS)
        return made;
    if (bad && !MoveAside(path, fresh, notice.keptCopy, foreignJournal)) {
        unlink(fresh.c_str());
        return Fail(RegistryFault::NotAStore);
    }
    if (!bad && !PutInPlace(fresh, path)) {
        const int error = errno;
        unlink(fresh.c_str());
        return Fail(FaultOfErrno(error));
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return Fail(FaultOfErrno(errno));
    t_checked = {info.st_dev, info.st_ino};
    return Take(path, info, false, store);
}

RegistryStore::RegistryStore(sqlite3* db, std::string path, const struct stat& file)
    : m_pDb(db), m_path(std::move(path)), m_file{file.st_dev, file.st_ino}, m_pid(getpid()) {}

// A connection opened read-only (the file or its disk was read-only then) is opened again for
// a write, so that a store made writable meanwhile takes the write; a newer version's store
// stays read-only.
bool RegistryStore::StillServes(const std::string& path, bool write, bool glance) const {
    if (m_bSuspect || path != m_path || (m_bUnchecked && !glance) ||
        (write && !m_bNewer && sqlite3_db_readonly(m_pDb, "main") == 1))
        return false;
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && FileId{info.st_dev, info.st_ino} == m_file;
}

bool RegistryStore::Suspect() const {
    return m_bSuspect;
}

// Whatever proves the file bad makes the next transaction check it again, and move it aside
// if it is no store. A failure is remembered as the call's fault.
int RegistryStore::Note(int rc) {
    if (!IsError(rc))
        return rc;
    const RegistryFault fault = FaultOf(rc, sqlite3_system_errno(m_pDb));
    // The game's own statements fail to run only on tables that are no longer in its shape:
    // another program changed them while this connection held the file.
    const int primary = rc & 0xff;
    const bool reshaped = primary == SQLITE_ERROR || primary == SQLITE_SCHEMA;
    if (fault == RegistryFault::NotAStore || reshaped) {
        m_bSuspect = true;
        t_checked = {};
    }
    if (!reshaped)
        Fail(fault);
    return rc;
}

RegistryStore::~RegistryStore() {
    sqlite3_close(m_pDb);
}

// Every copy of the game writes through SQLite, which counts each change in the file's header
// (data_version tells when that count moved). A file changed with no change counted was written
// by something else, and is checked before this connection trusts its own cache of it again.
long RegistryStore::Begin(bool write) {
    if (write && m_bNewer)
        return Fail(RegistryFault::NewerVersion);
    const long begun = Execute(write ? "BEGIN IMMEDIATE" : "BEGIN");
    if (begun != ERROR_SUCCESS)
        return begun;
    // Page 1 goes into the journal first, so that a journal left by a write of ours can be
    // told from another file's (JournalIsForeign): the version is written as it stands.
    if (write && SetVersion(Version()) != ERROR_SUCCESS) {
        Rollback();
        return ERROR_REGISTRY_IO_FAILED;
    }
    Statement version(m_pDb, "PRAGMA data_version");
    struct stat info {};
    if (Note(version.Step()) != SQLITE_ROW || stat(m_path.c_str(), &info) != 0) {
        Rollback();
        return ERROR_REGISTRY_IO_FAILED;
    }
    const std::int64_t dataVersion = sqlite3_column_int64(version.Get(), 0);
    if (dataVersion == m_nDataVersion && !(StateOf(info) == m_seen)) {
        m_bSuspect = true;
        t_checked = {};
        Rollback();
        return ERROR_REGISTRY_IO_FAILED;
    }
    m_nDataVersion = dataVersion;
    m_seen = StateOf(info);
    if (write && !SchemaStillOurs()) {
        Rollback();
        return ERROR_REGISTRY_IO_FAILED;
    }
    return ERROR_SUCCESS;
}

// Another program may add a trigger, a view or a column while the game runs, and a trigger
// would run with the game's next write: the schema is looked at again whenever its change
// count moved, under the write lock, before anything is written.
bool RegistryStore::SchemaStillOurs() {
    Statement schema(m_pDb, "PRAGMA schema_version");
    if (Note(schema.Step()) != SQLITE_ROW)
        return false;
    const std::int64_t version = sqlite3_column_int64(schema.Get(), 0);
    if (version == m_nSchemaVersion)
        return true;
    int rc = SQLITE_OK;
    const StoreShape shape = InspectStore(m_pDb, false, rc);
    if (shape != StoreShape::Ours) {
        m_bSuspect = true;
        t_checked = {};
        return false;
    }
    m_nSchemaVersion = version;
    return true;
}

long RegistryStore::Commit() {
    const long committed = InTransaction() ? Execute("COMMIT") : ERROR_REGISTRY_IO_FAILED;
    NoteOwnChange();
    return committed;
}

void RegistryStore::Rollback() {
    if (InTransaction())
        Execute("ROLLBACK");
    NoteOwnChange();
}

// This connection's own writes change the file without moving its own data_version.
void RegistryStore::NoteOwnChange() {
    struct stat info {};
    if (stat(m_path.c_str(), &info) == 0)
        m_seen = StateOf(info);
}

int RegistryStore::Version() {
    Statement version(m_pDb, "PRAGMA user_version");
    return Note(version.Step()) == SQLITE_ROW ? sqlite3_column_int(version.Get(), 0) : 0;
}

long RegistryStore::SetVersion(int version) {
    if (!InTransaction() || version < 0 || version > kStoreSchemaVersion)
        return ERROR_INVALID_PARAMETER;
    return Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

long RegistryStore::BeginSavepoint() {
    return InTransaction() ? Execute("SAVEPOINT nested") : ERROR_REGISTRY_IO_FAILED;
}

long RegistryStore::ReleaseSavepoint() {
    return InTransaction() ? Execute("RELEASE nested") : ERROR_REGISTRY_IO_FAILED;
}

void RegistryStore::RollbackToSavepoint() {
    if (InTransaction() && Execute("ROLLBACK TO nested") == ERROR_SUCCESS)
        Execute("RELEASE nested");
}

long RegistryStore::FindKey(const std::string& path) {
    if (!InTransaction())
        return ERROR_REGISTRY_IO_FAILED;
    // A key is there as long as anything is stored in or below it, even should its own row be
    // gone: values are never taken for missing, and then overwritten, for want of a key row.
    Statement find(m_pDb, "SELECT 1 FROM registry_keys WHERE path = ?1"
                          " UNION ALL SELECT 1 FROM registry_values WHERE key_path = ?1"
                          " UNION ALL SELECT 1 FROM registry_keys"
                          "  WHERE path > ?1 || '\\' AND path < ?1 || ']'"
                          " UNION ALL SELECT 1 FROM registry_values"
                          "  WHERE key_path > ?1 || '\\' AND key_path < ?1 || ']'"
                          " LIMIT 1");
    const int rc = Note(find.Bind(path).Step());
    return rc == SQLITE_ROW    ? ERROR_SUCCESS
           : rc == SQLITE_DONE ? ERROR_FILE_NOT_FOUND
                               : ERROR_REGISTRY_IO_FAILED;
}

long RegistryStore::CreateKey(const std::string& path) {
    const long found = FindKey(path);
    if (found != ERROR_FILE_NOT_FOUND)
        return found;
    Statement insert(m_pDb, "INSERT OR IGNORE INTO registry_keys (path) VALUES (?)");
    for (std::size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
        if (Note(insert.Bind(std::string_view(path).substr(0, end)).Step()) != SQLITE_DONE)
            return ERROR_REGISTRY_IO_FAILED;
        if (end == std::string::npos)
            return ERROR_SUCCESS;
        insert.Reset();
    }
}

// Data too long for the caller is never read, so that a giant value costs no memory.
long RegistryStore::ReadValue(const std::string& keyPath, const char* name, std::uint32_t capacity,
                              Value& value, std::uint32_t& length) {
    if (!InTransaction())
        return ERROR_REGISTRY_IO_FAILED;
    Statement read(m_pDb, "SELECT type, length(data), CASE WHEN length(data) <= ? THEN data END"
                          " FROM registry_values WHERE key_path = ? AND name = ?");
    const int rc = Note(read.Bind(std::int64_t{capacity}).Bind(keyPath).Bind(name).Step());
    if (rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : ERROR_REGISTRY_IO_FAILED;
    value.type = static_cast<std::uint32_t>(sqlite3_column_int64(read.Get(), 0));
    length = static_cast<std::uint32_t>(
        std::clamp<sqlite3_int64>(sqlite3_column_int64(read.Get(), 1), 0, UINT32_MAX));
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(read.Get(), 2));
    value.data.assign(data, data + sqlite3_column_bytes(read.Get(), 2));
    return ERROR_SUCCESS;
}

long RegistryStore::WriteValue(const std::string& keyPath, const char* name, std::uint32_t type,
                               const unsigned char* data, std::uint32_t length) {
    const long key = CreateKey(keyPath);
    if (key != ERROR_SUCCESS)
        return key;
    Statement write(m_pDb, "INSERT INTO registry_values (key_path, name, type, data)"
                           " VALUES (?, ?, ?, ?) ON CONFLICT (key_path, name)"
                           " DO UPDATE SET type = excluded.type, data = excluded.data");
    return StoreResult(
        Note(write.Bind(keyPath).Bind(name).Bind(type).BindBlob(data, length).Step()));
}

long RegistryStore::Execute(const char* sql) {
    return StoreResult(Note(sqlite3_exec(m_pDb, sql, nullptr, nullptr, nullptr)));
}

// After some errors (a full disk, an I/O error) SQLite rolls back the whole transaction by
// itself; nothing more may run then, or it would be written on its own.
bool RegistryStore::InTransaction() const {
    return sqlite3_get_autocommit(m_pDb) == 0;
}
