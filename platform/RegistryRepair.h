// What a file at the store's path is, and what can be saved of one that is no longer usable:
// the store's shape (marker, schema version, tables) and the carrying over of readable rows.
#pragma once

#include "platform/Registry.h"

#include <string>

struct sqlite3;

// "QUIL" in the file's header tells our store from any other file that may lie in its place.
inline constexpr int kStoreApplicationId = 0x5155494C;
// The shape of the tables below; a store of a higher version was written by a newer game.
inline constexpr int kStoreSchemaVersion = 1;
inline constexpr const char* kStoreSchema =
    "CREATE TABLE registry_keys (path TEXT PRIMARY KEY COLLATE NOCASE) WITHOUT ROWID;"
    "CREATE TABLE registry_values (key_path TEXT NOT NULL COLLATE NOCASE,"
    " name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY (key_path, name)) WITHOUT ROWID;";

enum class StoreShape {
    Ours,       // our marker, our version, our tables
    Unmarked,   // our tables exactly but no marker or version yet (a restored dump, an older store)
    Newer,      // our marker and a higher version: to be read, never changed
    Damaged,    // our marker (or our tables) but tables not ours, or pages that fail the check
    Foreign,    // a database of some other program, or an empty file
    Unreadable, // no database at all, or one too broken to say what it is
    Failed,     // the look itself failed (the file busy, no permission): nothing is proven
};

// Looks at an open file. `thorough` adds the schema comparison and the integrity check, which
// reads the whole file; without it a file with our marker and version counts as ours. `rc`
// is the SQLite result of a look that failed.
StoreShape InspectStore(sqlite3* db, bool thorough, int& rc);

// Copies what SQLite can still read of the keys and values of the store at `oldPath` into
// `fresh`, an empty store of ours: each table is read in key order, and from its end again if
// the first reading stopped at a bad page.
RegistryNotice::Carried SalvageStore(const std::string& oldPath, sqlite3* fresh);
