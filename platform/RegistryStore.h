// One connection to the registry store file, and the upkeep of that file: finding it,
// creating it, and moving aside a file in its place that is not a store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

class RegistryStore {
public:
    struct Value {
        std::uint32_t type = 0;
        std::vector<unsigned char> data;
    };

    // $XDG_DATA_HOME/quillion/registry.sqlite3 as the environment says now; empty without home.
    static std::string FilePath();
    // Connects to the store. When there is none yet, `create` makes one; without it the answer
    // is ERROR_SUCCESS and a null `store`.
    static long Open(bool create, std::unique_ptr<RegistryStore>& store);

    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    long Begin(bool write);
    long Commit();
    void Rollback();
    long BeginSavepoint();
    long ReleaseSavepoint();
    void RollbackToSavepoint();

    // Every call below runs only inside a transaction begun with Begin.
    long FindKey(const std::string& path);
    // Creates the key and every missing key along its path.
    long CreateKey(const std::string& path);
    long ReadValue(const std::string& keyPath, const char* name, Value& value);
    // Stores the value, creating its key if another copy of the game began a fresh store
    // since the key was opened.
    long WriteValue(const std::string& keyPath, const char* name, std::uint32_t type,
                    const unsigned char* data, std::uint32_t length);

private:
    explicit RegistryStore(sqlite3* db) : m_pDb(db) {}
    long Execute(const char* sql);
    bool InTransaction() const;

    sqlite3* m_pDb;
};
