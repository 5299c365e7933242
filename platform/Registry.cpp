// The registry calls: key handles that name a path, and transactions that every call runs in,
// its own or the caller's.
#include "platform/Registry.h"

#include "platform/RegistryStore.h"

#include <algorithm>
#include <string_view>

// A handle holds no connection, only what the key is and what it may do.
struct RegistryKey {
    std::string path;
    REGSAM access;
};

namespace {

RegistryKey g_localMachine{"HKEY_LOCAL_MACHINE", KEY_ALL_ACCESS};
thread_local RegistryTransaction* t_pCurrent = nullptr;

// The full path of `subKey` below `key`; false for a path with an empty component.
bool SubKeyPath(HKEY key, const char* subKey, std::string& path) {
    path = key->path;
    if (!subKey || subKey[0] == '\0')
        return true;
    const std::string_view sub(subKey);
    if (sub.front() == '\\' || sub.back() == '\\' || sub.find("\\\\") != std::string_view::npos)
        return false;
    path.append("\\").append(sub);
    return true;
}

// Runs `work` on the store inside a transaction of its own, or inside the caller's.
template <class Work> long WithStore(RegistryTransaction::Mode mode, Work&& work) {
    RegistryTransaction transaction(mode);
    if (transaction.Status() != ERROR_SUCCESS)
        return transaction.Status();
    if (!transaction.Store())
        return ERROR_FILE_NOT_FOUND;
    const long status = work(*transaction.Store());
    if (status != ERROR_SUCCESS || mode == RegistryTransaction::Mode::Read)
        return status;
    return transaction.Commit();
}

// A new handle to the key below `key`, once it is found or, with `create`, made.
long KeyHandle(HKEY key, const char* subKey, REGSAM access, HKEY* result, bool create) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    std::string path;
    if (!result || !SubKeyPath(key, subKey, path))
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const long status = create
                            ? WithStore(RegistryTransaction::Mode::Write,
                                        [&](RegistryStore& store) { return store.CreateKey(path); })
                            : WithStore(RegistryTransaction::Mode::Read,
                                        [&](RegistryStore& store) { return store.FindKey(path); });
    if (status == ERROR_SUCCESS)
        *result = new RegistryKey{path, access};
    return status;
}

} // namespace

HKEY const HKEY_LOCAL_MACHINE = &g_localMachine;

long RegOpenKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result) {
    return KeyHandle(key, subKey, access, result, false);
}

long RegCreateKeyEx(HKEY key, const char* subKey, REGSAM access, HKEY* result) {
    return KeyHandle(key, subKey, access, result, true);
}

long RegQueryValueEx(HKEY key, const char* valueName, std::uint32_t* type, unsigned char* data,
                     std::uint32_t* dataLength) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (data && !dataLength)
        return ERROR_INVALID_PARAMETER;
    RegistryStore::Value value;
    std::uint32_t length = 0;
    const std::uint32_t capacity = data ? *dataLength : 0;
    const long status = WithStore(RegistryTransaction::Mode::Read, [&](RegistryStore& store) {
        return store.ReadValue(key->path, valueName ? valueName : "", capacity, value, length);
    });
    if (status != ERROR_SUCCESS)
        return status;
    if (type)
        *type = value.type;
    if (data && length > *dataLength) {
        *dataLength = length;
        return ERROR_MORE_DATA;
    }
    if (data)
        std::copy(value.data.begin(), value.data.end(), data);
    if (dataLength)
        *dataLength = length;
    return ERROR_SUCCESS;
}

long RegSetValueEx(HKEY key, const char* valueName, std::uint32_t type, const unsigned char* data,
                   std::uint32_t dataLength) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (!data && dataLength != 0)
        return ERROR_INVALID_PARAMETER;
    if ((key->access & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    return WithStore(RegistryTransaction::Mode::Write, [&](RegistryStore& store) {
        return store.WriteValue(key->path, valueName ? valueName : "", type, data, dataLength);
    });
}

long RegCloseKey(HKEY key) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (key != HKEY_LOCAL_MACHINE)
        delete key;
    return ERROR_SUCCESS;
}

std::string RegistryFilePath() {
    return RegistryStore::FilePath();
}

int RegistryTransaction::StoreVersion() const {
    return m_nStatus == ERROR_SUCCESS && m_pStore ? m_pStore->Version() : 0;
}

long RegistryTransaction::SetStoreVersion(int version) {
    if (m_nStatus != ERROR_SUCCESS)
        return m_nStatus;
    if (!m_bWritable || !m_pStore)
        return ERROR_ACCESS_DENIED;
    return m_pStore->SetVersion(version);
}

RegistryProblem RegistryTransaction::Problem() const {
    return RegistryStore::LastProblem();
}

std::vector<RegistryNotice> RegistryTakeNotices() {
    return RegistryStore::TakeNotices();
}

void RegistryNoticesShown() {
    RegistryStore::NoticesShown();
}

RegistryTransaction::RegistryTransaction(Mode mode) : m_pOuter(t_pCurrent) {
    t_pCurrent = this;
    m_nStatus = Begin(mode);
}

RegistryTransaction::~RegistryTransaction() {
    End(false);
    if (t_pCurrent == this)
        t_pCurrent = m_pOuter;
}

// A transaction that has ended takes no more calls; they run as they would without it.
long RegistryTransaction::Commit() {
    if (m_nStatus != ERROR_SUCCESS)
        return m_nStatus;
    End(true);
    if (t_pCurrent == this)
        t_pCurrent = m_pOuter;
    return m_nStatus;
}

long RegistryTransaction::Begin(Mode mode) {
    const bool write = mode == Mode::Write;
    if (!m_pOuter) {
        m_bWritable = write;
        RegistryStore::StartCall();
        long begun = ERROR_REGISTRY_IO_FAILED;
        // A file that proves bad as the transaction begins is checked at once, and moved
        // aside if it is no store, rather than failing this call.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const long opened = RegistryStore::Open(write, mode == Mode::Glance, m_pStore);
            if (opened != ERROR_SUCCESS || !m_pStore)
                return opened;
            begun = m_pStore->Begin(write);
            if (begun == ERROR_SUCCESS || !m_pStore->Suspect())
                break;
            RegistryStore::StartCall();
        }
        m_level = begun == ERROR_SUCCESS ? Level::Outermost : Level::None;
        return begun;
    }
    if (m_pOuter->m_nStatus != ERROR_SUCCESS)
        return m_pOuter->m_nStatus;
    m_pStore = m_pOuter->m_pStore;
    m_bWritable = m_pOuter->m_bWritable;
    // A read transaction may have begun before the store existed, and holds no write lock.
    if (write && !m_bWritable)
        return ERROR_ACCESS_DENIED;
    if (!m_pStore)
        return ERROR_SUCCESS;
    if (!write) {
        m_level = Level::Joined;
        return ERROR_SUCCESS;
    }
    const long begun = m_pStore->BeginSavepoint();
    m_level = begun == ERROR_SUCCESS ? Level::Savepoint : Level::None;
    return begun;
}

void RegistryTransaction::End(bool commit) {
    long status = ERROR_SUCCESS;
    if (m_level == Level::Outermost && commit)
        status = m_pStore->Commit();
    else if (m_level == Level::Outermost)
        m_pStore->Rollback();
    else if (m_level == Level::Savepoint && commit)
        status = m_pStore->ReleaseSavepoint();
    else if (m_level == Level::Savepoint)
        m_pStore->RollbackToSavepoint();
    m_level = Level::None;
    if (status != ERROR_SUCCESS)
        m_nStatus = status;
}
