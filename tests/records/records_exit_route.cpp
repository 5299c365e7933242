// A copy of the game for the tests of its starts and ends. `keep`: finishes one game (24 and
// 26 points, named Anna and Bert) as the game does, while the store cannot take it, prints
// "kept" (or "saved"), then waits as the game waits for its player, until a signal ends it.
// `merge`: does what the game does once its board is painted, and prints what it would say.
// `start`: reads the names as the board opens, then does the same, and prints the time both
// took in milliseconds on a line before what it would say.
#include "platform/ExitSignals.h"
#include "records/KeptRecords.h"
#include "records/StoreMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <array>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool start = argc == 2 && std::strcmp(argv[1], "start") == 0;
    if (start || (argc == 2 && std::strcmp(argv[1], "merge") == 0)) {
        QElapsedTimer clock;
        clock.start();
        std::array<std::string, 2> names;
        const QString said = start ? LoadStartNames(names).message : QString();
        bool movedAside = false;
        const QString checked = CheckRecordsAtStart(movedAside).message;
        if (start)
            std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
        std::printf("%s\n", qPrintable(JoinMessages(said, checked)));
        return 0;
    }
    if (argc != 2 || std::strcmp(argv[1], "keep") != 0) {
        std::fprintf(stderr, "usage: %s keep|merge|start\n", argv[0]);
        return 2;
    }
    const FinishedGame game{{24, 26, 50}, {"Anna", "Bert", "Combined"}, "Thu Dec 24 18:00:00 2026"};
    const bool saved = FinishGame(game, [](int, const std::string& name) { return name; }).done;
    const ExitSignals exitSignals([] { SaveKeptAtSignal(); });
    std::printf("%s\n", saved ? "saved" : "kept");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
