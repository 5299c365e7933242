// A copy of the game that only finishes games: records `games` random games named after `tag`
// and their number, prints each game's three scores on a line once it is stored, and exits
// with 1 when a game could not be stored.
#include "records/EndOfGame.h"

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
    for (int game = 0; game < games; ++game) {
        const int player1 = total(random);
        const int player2 = total(random);
        const std::string name = tag + std::to_string(game);
        const FinishedGame finished{
            {player1, player2, player1 + player2}, {name, name, name}, "Mon Dec 21 10:00:00 2026"};
        if (!RecordFinishedGame(finished, [](int, const std::string& n) { return n; }))
            return 1;
        std::printf("%d %d %d\n", player1, player2, player1 + player2);
        std::fflush(stdout);
    }
    return 0;
}
