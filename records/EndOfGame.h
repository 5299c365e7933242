// The end-of-game records: a finished game enters the three high-score tables and their counts.
#pragma once

#include "records/RecordsLayout.h"

#include <array>
#include <functional>
#include <string>

// What the board hands over when its last code is broken; index 0 Player 1, 1 Player 2,
// 2 Combined.
struct FinishedGame {
    std::array<int, 3> scores;
    std::array<std::string, 3> defaultNames;
    std::string dateText; // the moment the game ended, in the tables' date layout
};

// Asks the name for table `table`, which the game enters; returns the name to record.
using NamePrompt = std::function<std::string(int table, const std::string& defaultName)>;

// The first position of table `table` whose score is worse than `score`, -1 when there is none.
int FindScorePosition(const HighScoreRecords& records, int table, int score);
// Puts the entry at that position, moving the worse entries down and the worst out of the
// table. Returns the position, -1 when the score does not enter the table.
int InsertScore(HighScoreRecords& records, int table, int score, const std::string& name,
                const std::string& date);
// Counts one more game and its score in the table's totals.
void CountFinishedGame(HighScoreRecords& records, int table, int score);

// Asks a name for each table the game enters (Player 1, Player 2, Combined), then stores the
// game in one transaction against the tables as they are by then, so that a game another copy
// of the program finished meanwhile is kept. False when the store could not be written.
bool RecordFinishedGame(const FinishedGame& game, const NamePrompt& askName);
