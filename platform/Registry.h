// The game's registry: keys named by backslash paths under a root, each holding typed values
// of exact bytes, kept for each user in $XDG_DATA_HOME/quillion/registry.sqlite3.
//
// Key paths and value names compare without regard to ASCII case. The file comes into being
// at the first write. Every call answers ERROR_SUCCESS only when it did what was asked; store
// failures (unreadable file, full or read-only disk, a lock held too long) answer
// ERROR_REGISTRY_IO_FAILED. A transaction belongs to the thread that began it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RegistryKey;
using HKEY = RegistryKey*;
using REGSAM = std::uint32_t;

extern HKEY const HKEY_LOCAL_MACHINE;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_INVALID_PARAMETER = 87;
inline constexpr long ERROR_MORE_DATA = 234;
inline constexpr long ERROR_REGISTRY_IO_FAILED = 1016;
// Inside the store only: a file at its path that is to be moved aside.
inline constexpr long ERROR_REGISTRY_FILE_UNUSABLE = 1015;

inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;

inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Opens an existing key below `key`; ERROR_FILE_NOT_FOUND when it does not exist. A key opened
// without KEY_SET_VALUE refuses writes.
long RegOpenKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result);
// Opens a key below `key`, creating it and every missing key along the path.
long RegCreateKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result);
// Reads a value. `*dataLength` is the buffer's capacity in and the data's length out; a buffer
// too small answers ERROR_MORE_DATA with the length needed and leaves the buffer alone. A null
// `data` asks only for the length, a null `type` does not ask for the type.
long RegQueryValueEx(HKEY key, const char* valueName, std::uint32_t* type, unsigned char* data,
                     std::uint32_t* dataLength);
// Stores exactly `dataLength` bytes as the value, replacing any value of that name.
long RegSetValueEx(HKEY key, const char* valueName, std::uint32_t type, const unsigned char* data,
                   std::uint32_t dataLength);
long RegCloseKey(HKEY key);

// Where the store lives for this process's environment now; empty when there is no home, or
// HOME is not an absolute path. A relative XDG_DATA_HOME is ignored, as the base directory
// rules say, and a notice says so.
std::string RegistryFilePath();

// Why a call on the store failed: the first fault since the outermost transaction began, and
// the store's path. None for a failure with no cause to name, such as tables another program
// reshaped while the game held the file (the next call checks the file again).
enum class RegistryFault {
    None,
    InUse,        // another program held the store's lock longer than the short wait
    ReadOnly,     // the file or its disk is read-only
    NoPermission, // the file or its folder may not be read or changed by this user
    DiskFull,
    NewerVersion, // the store was written by a newer version, which it is left to
    NotAStore,    // a file that is no store lies in its place and cannot be moved aside
    NoPlace,      // no home, or the path cannot be a file (a file on the way, too long, a loop)
    RelativeHome, // HOME is a relative path, which names no place for the records
    DiskError,
};
struct RegistryProblem {
    RegistryFault fault = RegistryFault::None;
    std::string path;
};

// What the store did on its own that its user should hear of.
struct RegistryNotice {
    enum class Kind {
        MovedAside,   // a file that could not be used was renamed to keptCopy; a fresh store began
        NewerVersion, // the store belongs to a newer version and is only read
        IgnoredDataHome, // XDG_DATA_HOME is relative and was ignored; `keptCopy` holds its value
    };
    // How much of a moved-aside store was carried over into the fresh one: All when every row
    // found was carried and the file could be read to its end.
    enum class Carried { All, Some, None };
    Kind kind = Kind::MovedAside;
    std::string path;
    std::string keptCopy;
    Carried carried = Carried::None;
    int carriedRows = 0;    // rows written into the fresh store
    int foundRows = 0;      // rows found in the old file, each counted once
    bool wholeFile = false; // the old file was sound and its tables could be read to their end
};
// The notices not yet handed out, oldest first. A moved-aside store's notice is kept in the
// fresh store until RegistryNoticesShown, so that a process that dies before it could say it
// leaves it for the next start; within one process each is handed out once.
std::vector<RegistryNotice> RegistryTakeNotices();
// The notices handed out so far have been shown: the store forgets them.
void RegistryNoticesShown();

class RegistryStore;

// Groups the registry calls made while it lives into one transaction: a Write transaction
// holds the store's write lock from its start, so what it reads stays true until Commit, and
// either all its writes reach the file or none. A transaction begun while another is open on
// the same thread joins it: a nested Write one commits or rolls back only its own part, and a
// Read one sees the outer one's writes. Whatever is not committed is rolled back when the
// object goes; after Commit, calls run as they would without the object. A transaction that
// failed to begin makes every call within it fail, so that no write slips out on its own.
class RegistryTransaction {
public:
    // Glance reads a store found in place after a look at its marker and its schema alone,
    // without the check of every page that Read and Write begin with on a file first met:
    // for what must be shown before anything else (the names on the board as it opens).
    enum class Mode { Glance, Read, Write };

    explicit RegistryTransaction(Mode mode = Mode::Write);
    ~RegistryTransaction();
    RegistryTransaction(const RegistryTransaction&) = delete;
    RegistryTransaction& operator=(const RegistryTransaction&) = delete;

    // ERROR_SUCCESS while the transaction can be used.
    long Status() const { return m_nStatus; }
    // Why a call within it (or its beginning, or its commit) failed; read right after the call.
    RegistryProblem Problem() const;
    // For the outermost transaction: ERROR_SUCCESS once the writes are safely in the file.
    long Commit();

    // The version of the store's content, which its user gives it: 0 while no store exists.
    // Versions up to the store's own are read and written; a higher one is a newer program's
    // store, read only.
    int StoreVersion() const;
    // For a Write transaction: the version the store has once the transaction commits.
    long SetStoreVersion(int version);

    // The store the registry calls run on; null for a Read transaction while no store exists.
    RegistryStore* Store() const { return m_pStore; }

private:
    // How this transaction stands on the store's own transaction.
    enum class Level { None, Outermost, Savepoint, Joined };

    long Begin(Mode mode);
    void End(bool commit);

    RegistryTransaction* m_pOuter;
    RegistryStore* m_pStore = nullptr;
    bool m_bWritable = false;
    Level m_level = Level::None;
    long m_nStatus = ERROR_SUCCESS;
};
