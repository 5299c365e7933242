// What a file at the store's path is, and what can be saved of one that is no longer usable:
// the store's shape (marker, schema version, tables) and the carrying over of readable rows.
#pragma once

#include "platform/Registry.h"

#include <string>

struct sqlite3;

// "QUIL" in the file's header tells our store from any other file that may lie in its place.
inline constexpr int kStoreApplicationId = 0x5155494C;
// The shape of the tables below, and the versions of the content they hold that this program
// reads and writes (its user brings older content up to date); a store of a higher version was
// written by a newer game. Version 2: texts are UTF-8.
inline constexpr int kStoreSchemaVersion = 2;
inline constexpr const char* kStoreSchema =
    "CREATE TABLE registry_keys (path TEXT PRIMARY KEY COLLATE NOCASE) WITHOUT ROWID;"
    "CREATE TABLE registry_values (key_path TEXT NOT NULL COLLATE NOCASE,"
    " name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY (key_path, name)) WITHOUT ROWID;";

enum class StoreShape {
    Ours,       // our marker, our version or an older one, our tables
    Unmarked,   // our tables exactly but no marker or version yet (a restored dump, an older store)
    Newer,      // our marker and a higher version: to be read, never changed
    Damaged,    // our marker (or our tables) but tables not ours, or pages that fail the check
    Foreign,    // a database of some other program, or an empty file
    Unreadable, // no database at all, or one too broken to say what it is
    Failed,     // the look itself failed (the file busy, no permission): nothing is proven
};

// Looks at an open file: its marker and version, and that it defines exactly our tables and
// nothing else (read from its schema alone, so that nothing it defines runs). `thorough` adds
// the integrity check, which reads the whole file. `rc` is the SQLite result of a look that
// failed.
StoreShape InspectStore(sqlite3* db, bool thorough, int& rc);

// Makes a connection safe against what a file may define: its views, triggers and functions
// are never run from its schema, and its schema cannot be written as data.
int Harden(sqlite3* db);

// What the salvage of a store carried: rows written into the fresh store of those found, and
// whether every table of ours in it could be read to its end in a file that passes the
// integrity check, so that nothing more can have been in it.
struct SalvageCount {
    int carried = 0;
    int found = 0;
    bool whole = false;
};

// Copies what SQLite can still read of the keys and values of the file at `oldPath` into
// `fresh`, an empty store of ours. Only real tables of exactly our shape are read, each in key
// order and from its end again if the first reading stopped at a bad page, within limits of
// time, rows and size, so that no file can hang the game or fill its disk. The file is read as
// it lies, without playing back any journal beside it.
SalvageCount SalvageStore(const std::string& oldPath, sqlite3* fresh);

// Whether a hot journal beside the store at `path` was not written for this file (another
// store's journal put beside it), so that playing it back would turn the store into another.
bool JournalIsForeign(const std::string& path);
