// What a file at the store's path is, and what can be saved of one that is no longer usable.
#include "platform/RegistryRepair.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A salvage never does more work, reads more rows or carries bigger values than these: a store
// of the game holds about a hundred values of at most 32 bytes. The work is counted in steps of
// SQLite's engine, a thousand at a time (about half a second of a desktop), not on the clock: a
// file salvaged on a busy or slow machine carries over just what it would on an idle one.
constexpr int kSalvageThousandSteps = 2500;
constexpr int kStepsPerCount = 1000;
constexpr int kSalvageRows = 100000;
constexpr int kSalvageValueBytes = 65536;
// A schema with more entries than this is not ours, and is not read on.
constexpr int kSchemaEntries = 16;

int StepOnce(sqlite3* db, const char* sql, sqlite3_int64& value) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return rc;
}

// Every table, index and trigger as SQLite keeps its definition, read from the schema table
// itself (so that nothing in it runs) and sorted here (so that a schema of a million entries
// costs no temporary file); a store whose list differs in anything from a fresh store's is not
// in the shape the game reads and writes.
int SchemaOf(sqlite3* db, std::vector<std::string>& schema) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema"
                                " LIMIT ?",
                                -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int(statement, 1, kSchemaEntries + 1);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < 4; ++column) {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.append(text ? text : "").append(1, '\0');
        }
        schema.push_back(std::move(row));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    std::sort(schema.begin(), schema.end());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

const std::vector<std::string>& OurSchema() {
    static const std::vector<std::string> schema = [] {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
            sqlite3_exec(db, kStoreSchema, nullptr, nullptr, nullptr) == SQLITE_OK)
            SchemaOf(db, rows);
        sqlite3_close(db);
        return rows;
    }();
    return schema;
}

StoreShape ShapeOf(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreShape::Unreadable
                                                                 : StoreShape::Failed;
}

// "ok" from the integrity check, which reads every page, every index and every key order;
// the quick check misses keys out of order, which lose records at the next write.
int CheckIntegrity(sqlite3* db, bool& sound) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check);
    const auto* verdict =
        rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    sound = verdict && std::strcmp(verdict, "ok") == 0;
    sqlite3_finalize(check);
    return rc;
}

struct TableCopy {
    const char* table;
    const char* forward;
    const char* backward;
    const char* insert;
    int columns;
};

// Our schema's keys in the order of its primary keys, so that reading needs no sorting (which
// would read every page first) and stops only at a page that cannot be read. A value too big
// to be one of ours is read as NULL, so that the fresh store refuses it.
constexpr TableCopy kTables[] = {
    {"registry_keys", "SELECT path FROM registry_keys ORDER BY path",
     "SELECT path FROM registry_keys ORDER BY path DESC",
     "INSERT OR IGNORE INTO registry_keys (path) VALUES (?)", 1},
    {"registry_values",
     "SELECT key_path, name, type, CASE WHEN length(data) <= ?1 THEN data END"
     " FROM registry_values ORDER BY key_path, name",
     "SELECT key_path, name, type, CASE WHEN length(data) <= ?1 THEN data END"
     " FROM registry_values ORDER BY key_path DESC, name DESC",
     "INSERT OR IGNORE INTO registry_values (key_path, name, type, data) VALUES (?, ?, ?, ?)", 4},
};

// The rows of one table, each counted once however often it is read, and those written.
struct RowCount {
    std::set<std::string> seen;
    int carried = 0;
    int rows = 0;
};

std::string RowKey(sqlite3_stmt* read, int columns) {
    std::string key;
    for (int c = 0; c < std::min(columns, 2); ++c) {
        const auto* text = sqlite3_column_blob(read, c);
        key.append(static_cast<const char*>(text ? text : ""),
                   static_cast<std::size_t>(sqlite3_column_bytes(read, c)));
        key.append(1, '\0');
    }
    return key;
}

// Copies rows until the reading ends; SQLITE_DONE when it read to the end.
int CopyRows(sqlite3* from, const char* select, sqlite3* to, sqlite3_stmt* insert, int columns,
             RowCount& count) {
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(from, select, -1, &read, nullptr);
    if (rc == SQLITE_OK && columns > 1)
        rc = sqlite3_bind_int(read, 1, kSalvageValueBytes);
    while (rc == SQLITE_OK && (rc = sqlite3_step(read)) == SQLITE_ROW) {
        if (++count.rows > kSalvageRows) {
            rc = SQLITE_TOOBIG;
            break;
        }
        if (!count.seen.insert(RowKey(read, columns)).second) {
            rc = SQLITE_OK;
            continue;
        }
        for (int c = 0; c < columns; ++c)
            sqlite3_bind_value(insert, c + 1, sqlite3_column_value(read, c));
        // A row the fresh store refuses (a NULL, a value too big) is found but not carried.
        const int inserted = sqlite3_step(insert);
        count.carried += inserted == SQLITE_DONE ? sqlite3_changes(to) : 0;
        sqlite3_reset(insert);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(read);
    return rc;
}

// Whether the file holds `table` as a real table of exactly our definition; anything else of
// that name (a view, a virtual table, a table of other columns) is never read.
bool HasOurTable(sqlite3* db, const char* table) {
    const std::string ours = [&] {
        for (const std::string& row : OurSchema()) {
            if (row.rfind(std::string("table") + '\0' + table + '\0', 0) == 0)
                return row;
        }
        return std::string();
    }();
    std::vector<std::string> schema;
    if (SchemaOf(db, schema) != SQLITE_OK)
        return false;
    return std::count(schema.begin(), schema.end(), ours) == 1;
}

// Whether the table could be read whole; rows are counted in `count`.
bool CopyTable(sqlite3* from, sqlite3* to, const TableCopy& table, RowCount& count) {
    if (!HasOurTable(from, table.table))
        return false;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(to, table.insert, -1, &insert, nullptr) != SQLITE_OK)
        return false;
    bool whole = CopyRows(from, table.forward, to, insert, table.columns, count) == SQLITE_DONE;
    if (!whole)
        CopyRows(from, table.backward, to, insert, table.columns, count);
    sqlite3_finalize(insert);
    return whole;
}

int StopWhenSpent(void* budget) {
    return --*static_cast<int*>(budget) < 0;
}

// The file as it lies: no lock, no journal played back into it, nothing written.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

bool ReadAt(int fd, std::vector<unsigned char>& buffer, off_t offset) {
    return pread(fd, buffer.data(), buffer.size(), offset) == static_cast<ssize_t>(buffer.size());
}

// Whether any connection holds a lock on the file (SQLite's lock bytes): a journal is then a
// transaction in progress, not one left behind.
bool Locked(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0x40000000;
    probe.l_len = 512;
    return fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
}

class Fd {
public:
    explicit Fd(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Fd() {
        if (m_fd >= 0)
            close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

struct JournalHeader {
    std::uint32_t records = 0;
    std::uint32_t initialPages = 0;
    std::uint32_t sector = 0;
    std::uint32_t pageSize = 0;
};

constexpr std::array<unsigned char, 8> kJournalMagic{0xd9, 0xd5, 0x05, 0xf9,
                                                     0x20, 0xa1, 0x63, 0xd7};

// What SQLite would play back of the journal: false for a file it would only discard.
bool ReadJournalHeader(int fd, off_t size, JournalHeader& header) {
    std::vector<unsigned char> bytes(28);
    if (!ReadAt(fd, bytes, 0) ||
        !std::equal(kJournalMagic.begin(), kJournalMagic.end(), bytes.begin()))
        return false;
    header = {BigEndian(&bytes[8]), BigEndian(&bytes[16]), BigEndian(&bytes[20]),
              BigEndian(&bytes[24])};
    const auto valid = [](std::uint32_t n, std::uint32_t low) {
        return n >= low && n <= 65536 && (n & (n - 1)) == 0;
    };
    if (!valid(header.pageSize, 512) || !valid(header.sector, 32))
        return false;
    const off_t recordSize = header.pageSize + 8;
    const off_t room = (size - header.sector) / recordSize;
    if (header.records == 0xffffffff || header.records > room)
        header.records = static_cast<std::uint32_t>(std::max<off_t>(room, 0));
    return true;
}

// A journal of our own transaction holds the original of page 1 (every write transaction of
// ours begins by writing it): the same database header and schema as the file, with a change
// counter equal to the file's (the file's page 1 not written yet) or one less (written, its
// counter moved on by one). A journal without page 1, or with another file's, is not ours.
bool JournalFitsFile(int journal, const JournalHeader& header, int db, off_t dbSize) {
    const std::uint32_t pageSize = header.pageSize;
    std::vector<unsigned char> filePage(pageSize);
    if (dbSize < static_cast<off_t>(pageSize) || !ReadAt(db, filePage, 0))
        return false;
    const std::uint32_t filePageSize = filePage[16] * 256u + filePage[17];
    if ((filePageSize == 1 ? 65536u : filePageSize) != pageSize || header.initialPages == 0)
        return false;
    // Nothing is played back of a journal whose records were never counted but the cut to
    // its first size, which is harmless when it cuts nothing.
    if (header.records == 0)
        return static_cast<off_t>(header.initialPages) * pageSize >= dbSize;
    std::vector<unsigned char> record(pageSize + 4);
    const std::uint32_t fileCounter = BigEndian(&filePage[24]);
    for (std::uint32_t n = 0; n < header.records; ++n) {
        const off_t at = header.sector + static_cast<off_t>(n) * (pageSize + 8);
        if (!ReadAt(journal, record, at))
            return false;
        if (BigEndian(record.data()) != 1)
            continue;
        const unsigned char* image = record.data() + 4;
        const std::uint32_t counter = BigEndian(image + 24);
        return std::equal(image, image + 24, filePage.begin()) &&
               std::equal(image + 100, image + pageSize, filePage.begin() + 100) &&
               (counter == fileCounter || counter + 1 == fileCounter);
    }
    return false;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

int Harden(sqlite3* db) {
    int rc = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // No value the game reads is near this; a file's giant value is refused, not held in memory.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
    return rc == SQLITE_OK
               ? sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA cell_size_check = ON;",
                              nullptr, nullptr, nullptr)
               : rc;
}

StoreShape InspectStore(sqlite3* db, bool thorough, int& rc) {
    sqlite3_int64 id = 0;
    sqlite3_int64 version = 0;
    rc = StepOnce(db, "PRAGMA application_id", id);
    if (rc == SQLITE_ROW)
        rc = StepOnce(db, "PRAGMA user_version", version);
    if (rc != SQLITE_ROW)
        return ShapeOf(rc);
    const bool marked = id == kStoreApplicationId;
    if (marked && version > kStoreSchemaVersion)
        return StoreShape::Newer;
    if (!marked && (id != 0 || version > kStoreSchemaVersion))
        return StoreShape::Foreign;
    std::vector<std::string> schema;
    rc = SchemaOf(db, schema);
    if (rc != SQLITE_OK)
        return ShapeOf(rc) == StoreShape::Unreadable && marked ? StoreShape::Damaged : ShapeOf(rc);
    if (schema != OurSchema())
        return marked ? StoreShape::Damaged : StoreShape::Foreign;
    if (thorough) {
        bool sound = false;
        rc = CheckIntegrity(db, sound);
        if (rc != SQLITE_ROW)
            return ShapeOf(rc) == StoreShape::Unreadable ? StoreShape::Damaged : StoreShape::Failed;
        if (!sound)
            return StoreShape::Damaged;
    }
    rc = SQLITE_OK;
    return marked && version >= 1 ? StoreShape::Ours : StoreShape::Unmarked;
}

SalvageCount SalvageStore(const std::string& oldPath, sqlite3* fresh) {
    SalvageCount count;
    sqlite3* old = nullptr;
    int budget = kSalvageThousandSteps;
    bool whole = sqlite3_open_v2(ImmutableUri(oldPath).c_str(), &old,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                 Harden(old) == SQLITE_OK &&
                 sqlite3_exec(fresh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (whole) {
        sqlite3_progress_handler(old, kStepsPerCount, StopWhenSpent, &budget);
        // A file that holds none of our tables at all is some other program's, and whole.
        const bool anyOurs =
            HasOurTable(old, kTables[0].table) || HasOurTable(old, kTables[1].table);
        for (const TableCopy& table : kTables) {
            RowCount rows;
            whole = CopyTable(old, fresh, table, rows) && whole;
            count.carried += rows.carried;
            count.found += static_cast<int>(rows.seen.size());
        }
        whole = whole || !anyOurs;
        // Pages lost whole leave no trace in a reading: only a file that passes the check of
        // every page and key can be known to have held no more than was found.
        bool sound = false;
        whole = whole && CheckIntegrity(old, sound) == SQLITE_ROW && sound;
        if (sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(fresh, "ROLLBACK", nullptr, nullptr, nullptr);
            count.carried = 0;
        }
    }
    sqlite3_close(old);
    count.whole = whole;
    return count;
}

bool JournalIsForeign(const std::string& path) {
    const std::string journalPath = path + "-journal";
    const Fd journal(journalPath);
    const Fd db(path);
    struct stat before {};
    struct stat dbInfo {};
    if (journal.Get() < 0 || db.Get() < 0 || fstat(journal.Get(), &before) != 0 ||
        fstat(db.Get(), &dbInfo) != 0 || before.st_size == 0 || Locked(db.Get()))
        return false;
    JournalHeader header;
    if (!ReadJournalHeader(journal.Get(), before.st_size, header))
        return false;
    const bool fits = JournalFitsFile(journal.Get(), header, db.Get(), dbInfo.st_size);
    // A copy of the game that began a transaction meanwhile wrote the journal as it was read.
    struct stat after {};
    if (Locked(db.Get()) || stat(journalPath.c_str(), &after) != 0 || !SameFile(before, after))
        return false;
    return !fits;
}
