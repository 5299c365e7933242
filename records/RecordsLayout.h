// The records the game keeps between runs: the two player names and the three high-score
// tables with their game counts, as they lie in the registry.
//
// No failure here is ever shown to the player: readers fall back to the defaults, writers
// leave the stored values as they were. The functions still say whether the store did its
// part, so that a caller does not write back defaults over records it merely could not read.
#pragma once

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
// The table texts lie in 32-byte fields, so 31 characters of a longer text are stored.
inline constexpr std::size_t kRecordTextChars = 31;
// The board's name field holds 15 characters.
inline constexpr std::size_t kPlayerNameChars = 15;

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
};

// The name of player 1 or 2, or "Player 1" / "Player 2" when none is stored. `loaded`, when
// given, tells whether the store could be read.
std::string LoadPlayerName(int player, bool* loaded = nullptr);
// Stores the name (up to its first zero, at most kPlayerNameChars characters).
bool SavePlayerName(int player, std::string_view name);

// Fills table `index` (0-2) from the store. False when the store could not be read; the table
// then holds the defaults.
bool LoadHighScoreTable(HighScoreRecords& records, int index);
// Writes table `index` whole, all or nothing. Inside a RegistryTransaction it becomes part of
// that transaction, so a finished game can re-read and write all three tables at once.
bool SaveHighScoreTable(const HighScoreRecords& records, int index);

// The number a stored text stands for: leading blanks, an optional sign, then the digits up
// to the first non-digit; 0 when there are none.
int ReadRecordNumber(std::string_view text);
// The local date and time of `when` in the tables' 24-character layout, with English day and
// month names in every locale: "Tue Nov 14 22:13:20 2023". Empty for a time out of range.
std::string FormatDateText(std::time_t when);
