// Records kept after a failed save, written to a file of their own when the program must end
// with no one to ask (a signal), and merged into the store at the next start, each file once.
#pragma once

#include "records/KeptRecords.h"

#include <QString>
#include <string>
#include <vector>

// The folders a recovery file is written to, in order of preference: beside the store, then
// $XDG_STATE_HOME/quillion (~/.local/state/quillion). Empty entries are left out.
std::vector<std::string> RecoveryFolders();

// Writes what is kept to a new recovery file in the first folder that takes it whole; the
// file's path, or empty when no folder could take it.
std::string WriteRecoveryFile(const PendingRecords& pending);

// Merges every recovery file found into the store, each in one transaction that also marks it
// merged, so that a file is counted once even when two copies of the game start together or
// the game is killed before the file is removed. What the player is to be told: that records
// were saved, or why they could not be and where they stay.
QString MergeRecoveryFiles();
