// What the player is told about the records' file: why a save or a read failed and where the
// file is, what the store did by itself (a file moved aside, a newer version's file), and that
// records kept back were saved after all. Every text stands in the one table of StoreMessages.cpp.
#pragma once

#include "platform/Registry.h"
#include "records/KeptRecords.h"

#include <QString>
#include <functional>

class QWidget;

enum class RecordsTask { SaveGame, SaveName, ReadNames, ReadTables };

// What failed, why, and where the file is; a save adds that its records are kept.
QString FailureMessage(RecordsTask task, const RegistryProblem& problem);
// The messages for what the store did by itself since the last call, each given once.
QString TakeStoreNotices();
// Said once the records of a recovery file have been merged into the store.
QString RecoveredMessage();
// Said once records kept back by a failed save have been written after all.
QString SavedLaterMessage();
// That `count` stored values of table `table` could not be read and are left as they are.
QString UnreadableMessage(int table, int count);
// That `count` values of table `table` are missing from a file that was damaged.
QString MissingMessage(int table, int count);
// That the recovery file `file` could not be merged yet, and why.
QString RecoveryKeptMessage(const RegistryProblem& problem, const QString& file);
// Asked when the game is about to close with records it could not save: what is kept, why it
// cannot be saved, and where the file is. True for "Try Again", false for "Quit Without Saving".
QString ExitQuestion(const PendingRecords& pending, const RegistryProblem& problem);
bool AskTryAgain(const QString& question);
// Paragraphs joined by a blank line, the empty ones left out.
QString JoinMessages(const QString& first, const QString& second);

// Shows the text in a message box owned by `parent` (the board when null); nothing for an
// empty text. Tests put a sink of their own in its place.
using StoreMessageSink = std::function<void(QWidget* parent, const QString& text)>;
StoreMessageSink SetStoreMessageSink(StoreMessageSink sink);
void ShowStoreMessage(QWidget* parent, const QString& text);
