// A copy of the game for the tests of its ends. `keep`: finishes one game (24 and 26 points,
// named Anna and Bert) as the game does, while the store cannot take it, prints "kept" (or
// "saved"), then waits as the game waits for its player, until a signal ends it. `merge`:
// starts as the game starts after its board is painted, merging the recovery files, and prints
// what it would say.
#include "platform/ExitSignals.h"
#include "records/KeptRecords.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "merge") == 0) {
        bool movedAside = false;
        std::printf("%s\n", qPrintable(CheckRecordsAtStart(movedAside).message));
        return 0;
    }
    if (argc != 2 || std::strcmp(argv[1], "keep") != 0) {
        std::fprintf(stderr, "usage: %s keep|merge\n", argv[0]);
        return 2;
    }
    const FinishedGame game{{24, 26, 50}, {"Anna", "Bert", "Combined"}, "Thu Dec 24 18:00:00 2026"};
    const bool saved = FinishGame(game, [](int, const std::string& name) { return name; }).done;
    const ExitSignals exitSignals([] { SaveKeptAtSignal(); });
    std::printf("%s\n", saved ? "saved" : "kept");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
