// The connection to the registry store file, and the upkeep of that file: finding it,
// creating it, and moving aside a file in its place that is not a store.
#pragma once

#include "platform/Registry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

struct sqlite3;
struct stat;

class RegistryStore {
public:
    struct Value {
        std::uint32_t type = 0;
        std::vector<unsigned char> data;
    };

    // The file a connection holds, as the file system names it.
    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileId&) const = default;
    };
    // What the file looked like when this connection last had it in hand.
    struct FileState {
        std::int64_t modifiedNs = -1;
        std::int64_t size = -1;
        bool operator==(const FileState&) const = default;
    };

    // $XDG_DATA_HOME/quillion/registry.sqlite3 as the environment says now; empty without home.
    static std::string FilePath();
    // The calling thread's connection to the store, kept from one call to the next while the
    // path names the same sound file. When there is no store yet, `create` makes one; without
    // it the answer is ERROR_SUCCESS and a null `store`.
    // `glance`: a file found in place may be served before its integrity check (see
    // RegistryTransaction::Mode::Glance); any other call checks it first.
    static long Open(bool create, bool glance, RegistryStore*& store);
    // A new call on the store begins: the fault of the last one is forgotten.
    static void StartCall();
    static RegistryProblem LastProblem();
    static std::vector<RegistryNotice> TakeNotices();
    static void NoticesShown();

    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    long Begin(bool write);
    long Commit();
    void Rollback();
    // True once the file proved bad while this connection held it.
    bool Suspect() const;
    int Version();
    long SetVersion(int version);
    long BeginSavepoint();
    long ReleaseSavepoint();
    void RollbackToSavepoint();

    // Every call below runs only inside a transaction begun with Begin.
    long FindKey(const std::string& path);
    // Creates the key and every missing key along its path.
    long CreateKey(const std::string& path);
    // Reads the value's data only when it fits `capacity` bytes; `length` is its length always.
    long ReadValue(const std::string& keyPath, const char* name, std::uint32_t capacity,
                   Value& value, std::uint32_t& length);
    // Stores the value, creating its key if another copy of the game began a fresh store
    // since the key was opened.
    long WriteValue(const std::string& keyPath, const char* name, std::uint32_t type,
                    const unsigned char* data, std::uint32_t length);

private:
    RegistryStore(sqlite3* db, std::string path, const struct stat& file);
    static long OpenFile(const std::string& path, bool create, bool glance,
                         std::unique_ptr<RegistryStore>& store);
    static long Take(const std::string& path, const struct stat& info, bool glance,
                     std::unique_ptr<RegistryStore>& store);
    static long Begin(const std::string& path, const struct stat* bad,
                      std::unique_ptr<RegistryStore>& store);
    bool StillServes(const std::string& path, bool write, bool glance) const;
    bool SchemaStillOurs();
    void LoadNotices();
    long ForgetNotice(const std::string& keptCopy);
    int Note(int rc);
    void NoteOwnChange();
    long Execute(const char* sql);
    bool InTransaction() const;

    sqlite3* m_pDb;
    std::string m_path;
    FileId m_file;
    FileState m_seen;
    std::int64_t m_nDataVersion = -1;
    pid_t m_pid;
    bool m_bSuspect = false;
    std::int64_t m_nSchemaVersion = -1; // the schema's change count when it was last checked
    bool m_bNewer = false;              // written by a newer version: read, never changed
    bool m_bUnchecked = false;          // served to a glance before its integrity check
};
