// The records the game keeps between runs: the two player names and the three high-score
// tables with their game counts, as they lie in the registry.
//
// No failure here is shown to the player: readers fall back to the defaults, writers leave the
// stored values as they were. Each function answers whether the store did its part and why
// not, so that a caller does not write back defaults over records it merely could not read,
// and can say what failed.
#pragma once

#include "records/RecordsResult.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

inline constexpr int kHighScoreTables = 3; // 0 Player 1, 1 Player 2, 2 Combined
inline constexpr int kHighScoreEntries = 10;
inline constexpr int kEmptyScore = 999;
// The texts of an empty entry and of counts that were never stored.
inline constexpr std::string_view kEmptyEntryText = "XXX";
inline constexpr std::string_view kNoCountText = "0";
// Texts are UTF-8. The table texts lie in 32-byte fields, so 31 bytes of a longer text are
// stored, never part of a character.
inline constexpr std::size_t kRecordTextChars = 31;
// The board's name field holds 16 bytes: 15 of UTF-8 and the terminator.
inline constexpr std::size_t kPlayerNameChars = 15;
// The store's version from which its texts are UTF-8; older stores kept Latin-1.
inline constexpr int kUtf8StoreVersion = 2;

// The three tables in memory, entries indexed [entry][table], entry 0 the best. A new object
// holds what a first run reads: ten empty entries and counts "0" in every table.
struct HighScoreRecords {
    HighScoreRecords();

    template <class T>
    using PerEntry = std::array<std::array<T, kHighScoreTables>, kHighScoreEntries>;

    PerEntry<int> scores;        // lower is better; kEmptyScore marks an empty entry
    PerEntry<std::string> names; // stored up to kRecordTextChars
    PerEntry<std::string> dates; // FormatDateText of the game's end, "XXX" when empty
    std::array<std::string, kHighScoreTables> gamesPlayed; // decimal text, as stored
    std::array<std::string, kHighScoreTables> totalPoints; // decimal text, as stored
    // An entry or count whose stored value is there but cannot be read (of another type, or
    // longer than its field): it stands in its place, is never shown and is never written over.
    PerEntry<bool> unreadable{};
    std::array<bool, kHighScoreTables> countsUnreadable{};

    // The entries and counts of table `index` that could not be read.
    int UnreadableIn(int index) const;
};

// The name of player 1 or 2, or "Player 1" / "Player 2" when none is stored. `result`, when
// given, tells whether the store could be read.
std::string LoadPlayerName(int player, RecordsResult* result = nullptr);
// Stores the name (up to its first zero, at most kPlayerNameChars characters).
RecordsResult SavePlayerName(int player, std::string_view name);

// Fills table `index` (0-2) from the store. Not done when the store could not be read; the
// table then holds the defaults.
RecordsResult LoadHighScoreTable(HighScoreRecords& records, int index);
// Writes table `index` whole, all or nothing, but for the values that could not be read.
// Inside a RegistryTransaction it becomes part of that transaction, so a finished game can
// re-read and write all three tables at once.
RecordsResult SaveHighScoreTable(const HighScoreRecords& records, int index);

// The text up to its first zero, cut to at most `maxBytes` bytes without splitting a UTF-8
// character.
std::string FitText(std::string_view text, std::size_t maxBytes);
// A stored text as UTF-8: text that is not valid UTF-8 was stored as Latin-1 by an older store.
std::string StoredTextAsUtf8(std::string_view stored);
// How many of the values of table `index` that every table holds from its first game on are
// missing while others are there: values a damaged file lost in a way no check of the file
// can see (a value's name changed in place). 0 for a whole table and for one never written.
int MissingTableValues(int index);
// Turns an older store's Latin-1 names and table texts into UTF-8 and gives the store its
// UTF-8 version, inside the caller's write transaction (which it joins): all of it or, should
// anything fail, nothing. Done at once for a store already of that version.
RecordsResult MigrateToUtf8();

// The number a stored text stands for: leading blanks, an optional sign, then the digits up
// to the first non-digit; 0 when there are none.
int ReadRecordNumber(std::string_view text);
// The local date and time of `when` in the tables' 24-character layout, with English day and
// month names in every locale: "Tue Nov 14 22:13:20 2023". Empty for a time out of range.
std::string FormatDateText(std::time_t when);
