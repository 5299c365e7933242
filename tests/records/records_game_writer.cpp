// A copy of the game that only finishes games: records `games` random games named after `tag`
// and their number, as the game does (a game that cannot be stored is kept and stored with the
// next), prints each game's three scores on a line, and exits with 1 when games are still kept
// unstored at the end.
#include "records/KeptRecords.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s games tag seed\n", argv[0]);
        return 2;
    }
    const int games = std::atoi(argv[1]);
    const std::string tag = argv[2];
    std::mt19937 random(static_cast<unsigned>(std::atoi(argv[3])));
    // Game totals of one player run from 8 to 80.
    std::uniform_int_distribution<int> total(8, 80);
    PendingRecords pending;
    for (int game = 0; game < games; ++game) {
        const int player1 = total(random);
        const int player2 = total(random);
        const std::string name = tag + std::to_string(game);
        const FinishedGame finished{
            {player1, player2, player1 + player2}, {name, name, name}, "Mon Dec 21 10:00:00 2026"};
        FinishGame(
            finished, [](int, const std::string& n) { return n; }, pending);
        std::printf("%d %d %d\n", player1, player2, player1 + player2);
        std::fflush(stdout);
    }
    // The other copy may still be saving: a kept game waits for its lock as the game would.
    for (int attempt = 0; attempt < 10 && !pending.Write(); ++attempt) {
    }
    return pending.Empty() ? 0 : 1;
}
