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

#include <sqlite3.h>

#include <cerrno>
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

constexpr int kBusyTimeoutMs = 5000;
// "QUIL" in the file's header tells our store from any other file that may lie in its place.
constexpr int kApplicationId = 0x5155494C;
constexpr const char* kSettings = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";
constexpr const char* kSchema =
    "CREATE TABLE registry_keys (path TEXT PRIMARY KEY COLLATE NOCASE) WITHOUT ROWID;"
    "CREATE TABLE registry_values (key_path TEXT NOT NULL COLLATE NOCASE,"
    " name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY (key_path, name)) WITHOUT ROWID;";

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

enum class Check { Valid, NotAStore, Failed };

// Only what proves the file is no store of ours may move it aside; a busy lock, a missing
// permission or an I/O error is a failure of this call and leaves the file alone.
Check CheckOf(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Check::NotAStore : Check::Failed;
}

int Configure(sqlite3* db) {
    const int rc = sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return rc == SQLITE_OK ? sqlite3_exec(db, kSettings, nullptr, nullptr, nullptr) : rc;
}

// `thorough` adds the integrity check, which reads the whole file.
Check Inspect(sqlite3* db, bool thorough) {
    Statement id(db, "PRAGMA application_id");
    int rc = id.Step();
    if (rc != SQLITE_ROW)
        return CheckOf(rc);
    if (sqlite3_column_int(id.Get(), 0) != kApplicationId)
        return Check::NotAStore;
    if (!thorough)
        return Check::Valid;
    Statement check(db, "PRAGMA quick_check");
    rc = check.Step();
    if (rc != SQLITE_ROW)
        return CheckOf(rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    return verdict && std::strcmp(verdict, "ok") == 0 ? Check::Valid : Check::NotAStore;
}

Check Connect(const std::string& path, bool thorough, sqlite3*& db) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = Configure(db);
    return rc == SQLITE_OK ? Inspect(db, thorough) : CheckOf(rc);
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
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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

// Never deletes: the old file stays for its owner to look at.
bool MoveAside(const std::string& path) {
    const std::string aside = AsideName(path);
    if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) {
        std::fprintf(stderr, "quillion: %s is not a registry store and could not be moved aside\n",
                     path.c_str());
        return false;
    }
    // A journal beside it belongs to the old file and goes with it. Should that fail, SQLite
    // discards a journal found beside an empty database, so the fresh store is safe anyway.
    std::rename((path + "-journal").c_str(), (aside + "-journal").c_str());
    std::fprintf(stderr, "quillion: %s was not a registry store; moved it to %s\n", path.c_str(),
                 aside.c_str());
    return true;
}

// The file is made first and exclusively, so that the database is only ever begun in a file
// that this call owns; a failed start leaves no half-made store behind.
long Create(const std::string& path, sqlite3*& db) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return ERROR_REGISTRY_IO_FAILED;
    close(fd);
    const std::string schema =
        "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(kApplicationId) + ";" +
        kSchema + "COMMIT;";
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = Configure(db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return ERROR_SUCCESS;
    sqlite3_close(db);
    db = nullptr;
    unlink(path.c_str());
    return ERROR_REGISTRY_IO_FAILED;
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

} // namespace

std::string RegistryStore::FilePath() {
    // Relative values are to be ignored, as the base directory rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (dataHome && dataHome[0] == '/')
        base = dataHome;
    else if (home && home[0] != '\0')
        base = std::string(home) + "/.local/share";
    else
        return {};
    return base + "/quillion/registry.sqlite3";
}

long RegistryStore::Open(bool create, RegistryStore*& store) {
    store = nullptr;
    const std::string path = FilePath();
    if (path.empty()) {
        t_connection.reset();
        return ERROR_REGISTRY_IO_FAILED;
    }
    if (t_connection && t_connection->m_pid != getpid()) {
        // A connection must not be used, nor closed, on both sides of a fork: the parent's
        // is left to the parent.
        t_abandoned.push_back(t_connection.release());
    }
    if (t_connection && t_connection->StillServes(path, create)) {
        store = t_connection.get();
        return ERROR_SUCCESS;
    }
    t_connection.reset();
    const long opened = OpenFile(path, create, t_connection);
    store = t_connection.get();
    return opened;
}

long RegistryStore::OpenFile(const std::string& path, bool create,
                             std::unique_ptr<RegistryStore>& store) {
    const std::string folder = path.substr(0, path.rfind('/'));
    if (create && !MakeDirectories(folder))
        return ERROR_REGISTRY_IO_FAILED;
    const FolderLock lock(folder);
    if (lock.Error() != 0)
        return !create && lock.Error() == ENOENT ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
    // A second round is for the fresh start after a bad file was moved aside.
    for (int round = 0; round < 2; ++round) {
        sqlite3* db = nullptr;
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return ERROR_REGISTRY_IO_FAILED;
            const long created = create ? Create(path, db) : ERROR_SUCCESS;
            if (db && stat(path.c_str(), &info) == 0)
                store.reset(new RegistryStore(db, path, info));
            else if (db)
                sqlite3_close(db);
            // A store this connection began itself needs no check.
            t_checked = {info.st_dev, info.st_ino};
            return db || !create ? created : ERROR_REGISTRY_IO_FAILED;
        }
        if (S_ISREG(info.st_mode)) {
            const FileId id{info.st_dev, info.st_ino};
            const Check check = Connect(path, !(id == t_checked), db);
            if (check == Check::Valid) {
                t_checked = id;
                store.reset(new RegistryStore(db, path, info));
                return ERROR_SUCCESS;
            }
            sqlite3_close(db);
            if (check == Check::Failed)
                return ERROR_REGISTRY_IO_FAILED;
        }
        if (!MoveAside(path))
            return ERROR_REGISTRY_IO_FAILED;
    }
    return ERROR_REGISTRY_IO_FAILED;
}

RegistryStore::RegistryStore(sqlite3* db, std::string path, const struct stat& file)
    : m_pDb(db), m_path(std::move(path)), m_file{file.st_dev, file.st_ino}, m_pid(getpid()) {}

// A connection opened read-only (the file or its disk was read-only then) is opened again for
// a write, so that a store made writable meanwhile takes the write.
bool RegistryStore::StillServes(const std::string& path, bool write) const {
    if (m_bSuspect || path != m_path || (write && sqlite3_db_readonly(m_pDb, "main") == 1))
        return false;
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && FileId{info.st_dev, info.st_ino} == m_file;
}

bool RegistryStore::Suspect() const {
    return m_bSuspect;
}

// Whatever proves the file bad makes the next transaction check it again, and move it aside
// if it is no store.
int RegistryStore::Note(int rc) {
    if (CheckOf(rc) == Check::NotAStore) {
        m_bSuspect = true;
        t_checked = {};
    }
    return rc;
}

RegistryStore::~RegistryStore() {
    sqlite3_close(m_pDb);
}

// Every copy of the game writes through SQLite, which counts each change in the file's header
// (data_version tells when that count moved). A file changed with no change counted was written
// by something else, and is checked before this connection trusts its own cache of it again.
long RegistryStore::Begin(bool write) {
    const long begun = Execute(write ? "BEGIN IMMEDIATE" : "BEGIN");
    if (begun != ERROR_SUCCESS)
        return begun;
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
    return ERROR_SUCCESS;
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
    Statement find(m_pDb, "SELECT 1 FROM registry_keys WHERE path = ?");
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

long RegistryStore::ReadValue(const std::string& keyPath, const char* name, Value& value) {
    if (!InTransaction())
        return ERROR_REGISTRY_IO_FAILED;
    Statement read(m_pDb, "SELECT type, data FROM registry_values WHERE key_path = ? AND name = ?");
    const int rc = Note(read.Bind(keyPath).Bind(name).Step());
    if (rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : ERROR_REGISTRY_IO_FAILED;
    value.type = static_cast<std::uint32_t>(sqlite3_column_int64(read.Get(), 0));
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(read.Get(), 1));
    value.data.assign(data, data + sqlite3_column_bytes(read.Get(), 1));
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
