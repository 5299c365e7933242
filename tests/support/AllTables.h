// All three high-score tables read at once, for the records tests. Header-only, so that the
// support library itself needs no records.
#pragma once

#include "records/RecordsLayout.h"

// Whether every table could be read; a table that could not keeps what `records` held.
inline bool LoadAll(HighScoreRecords& records) {
    bool loaded = true;
    for (int table = 0; table < kHighScoreTables; ++table) {
        loaded = LoadHighScoreTable(records, table) && loaded;
    }
    return loaded;
}

// The tables as the game reads them, fresh records where one cannot be read.
inline HighScoreRecords LoadAll() {
    HighScoreRecords records;
    LoadAll(records);
    return records;
}
