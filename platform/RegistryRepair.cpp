// What a file at the store's path is, and what can be saved of one that is no longer usable.
#include "platform/RegistryRepair.h"

#include <sqlite3.h>

#include <cstring>
#include <vector>

namespace {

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

// Every table, index and trigger as SQLite keeps its definition; a store whose list differs
// in anything from a fresh store's is not in the shape the game reads and writes.
int SchemaOf(sqlite3* db, std::vector<std::string>& schema) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema"
                                " ORDER BY type, name",
                                -1, &statement, nullptr);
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

struct TableCopy {
    const char* forward;
    const char* backward;
    const char* insert;
    int columns;
};

// Our schema's keys in the order of its primary keys, so that reading needs no sorting (which
// would read every page first) and stops only at a page that cannot be read.
constexpr TableCopy kTables[] = {
    {"SELECT path FROM registry_keys ORDER BY path",
     "SELECT path FROM registry_keys ORDER BY path DESC",
     "INSERT OR IGNORE INTO registry_keys (path) VALUES (?)", 1},
    {"SELECT key_path, name, type, data FROM registry_values ORDER BY key_path, name",
     "SELECT key_path, name, type, data FROM registry_values ORDER BY key_path DESC, name DESC",
     "INSERT OR IGNORE INTO registry_values (key_path, name, type, data) VALUES (?, ?, ?, ?)", 4},
};

// Copies rows until the reading ends; SQLITE_DONE when it read to the end.
int CopyRows(sqlite3* from, const char* select, sqlite3_stmt* insert, int columns, int& copied) {
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(from, select, -1, &read, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(read)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            sqlite3_bind_value(insert, c + 1, sqlite3_column_value(read, c));
        rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : SQLITE_ABORT;
        sqlite3_reset(insert);
        copied += rc == SQLITE_OK ? 1 : 0;
    }
    sqlite3_finalize(read);
    return rc;
}

// Whether the table could be read whole; rows are counted in `copied`.
bool CopyTable(sqlite3* from, sqlite3* to, const TableCopy& table, int& copied) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(to, table.insert, -1, &insert, nullptr) != SQLITE_OK)
        return false;
    bool whole = CopyRows(from, table.forward, insert, table.columns, copied) == SQLITE_DONE;
    if (!whole)
        CopyRows(from, table.backward, insert, table.columns, copied);
    sqlite3_finalize(insert);
    return whole;
}

} // namespace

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
    if (marked && version == kStoreSchemaVersion && !thorough)
        return StoreShape::Ours;
    if (!marked && (id != 0 || version > kStoreSchemaVersion))
        return StoreShape::Foreign;
    std::vector<std::string> schema;
    rc = SchemaOf(db, schema);
    if (rc != SQLITE_OK)
        return ShapeOf(rc);
    if (schema != OurSchema())
        return marked ? StoreShape::Damaged : StoreShape::Foreign;
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check);
    const auto* verdict =
        rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    const bool sound = verdict && std::strcmp(verdict, "ok") == 0;
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        return ShapeOf(rc) == StoreShape::Unreadable ? StoreShape::Damaged : StoreShape::Failed;
    if (!sound)
        return StoreShape::Damaged;
    return marked && version == kStoreSchemaVersion ? StoreShape::Ours : StoreShape::Unmarked;
}

RegistryNotice::Carried SalvageStore(const std::string& oldPath, sqlite3* fresh) {
    sqlite3* old = nullptr;
    int copied = 0;
    bool whole =
        sqlite3_open_v2(oldPath.c_str(), &old, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_exec(fresh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (whole) {
        for (const TableCopy& table : kTables)
            whole = CopyTable(old, fresh, table, copied) && whole;
        if (sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(fresh, "ROLLBACK", nullptr, nullptr, nullptr);
            whole = false;
            copied = 0;
        }
    }
    sqlite3_close(old);
    if (whole)
        return RegistryNotice::Carried::All;
    return copied > 0 ? RegistryNotice::Carried::Some : RegistryNotice::Carried::None;
}
