// Store bench: what a save and the opening of High Scores cost against the size of the store.
// For each size it makes a store of the game's records plus that many megabytes of rows under
// another key, then times, in one process as the game runs: the first call (start-up reading
// the player names, which checks the file once), the three table reads of opening High
// Scores, and the saving of a finished game. Prints the median of each, in milliseconds.
//   build/dev/bench/store_costs [runs] [megabytes ...]     (defaults: 15 runs; 0 32 128)
#include "platform/Registry.h"
#include "records/EndOfGame.h"
#include "records/RecordsLayout.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <class Work> double Milliseconds(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Rows of 400 bytes under a key the game never reads, as another program might leave them.
bool AddForeignRows(const std::string& file, int megabytes) {
    sqlite3* db = nullptr;
    bool added = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                 sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    added = added && sqlite3_prepare_v2(db,
                                        "INSERT INTO registry_values VALUES"
                                        " ('Software\\Elsewhere\\Bulk', ?, 1, zeroblob(400))",
                                        -1, &insert, nullptr) == SQLITE_OK;
    for (int row = 0; added && row < megabytes * 2500; ++row) {
        std::string name = "v"; // appended to: GCC 12 warns falsely (-Wrestrict) of "v" + ...
        name += std::to_string(row);
        sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        added = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    added = added && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return added;
}

// Made by a process of its own, so that every timed run starts as the game does, with no
// connection to the store and no check of it made yet.
bool MakeStore(int megabytes) {
    const pid_t maker = fork();
    if (maker == 0)
        _exit(SavePlayerName(1, "Anna") && SavePlayerName(2, "Bert") &&
                      AddForeignRows(RegistryFilePath(), megabytes)
                  ? 0
                  : 1);
    int status = 0;
    return maker > 0 && waitpid(maker, &status, 0) == maker && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

FinishedGame SomeGame(int n) {
    const int p1 = 20 + n % 30;
    const int p2 = 25 + n % 20;
    return {{p1, p2, p1 + p2}, {"Anna", "Bert", "Combined"}, "Thu Dec 24 18:00:00 2026"};
}

// One run of the game against the store, in a process of its own as a new start of the game
// would be; it reports its times through a pipe.
bool TimeOneRun(int game, double (&times)[3]) {
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        double measured[3];
        measured[0] = Milliseconds([] {
            LoadPlayerName(1);
            LoadPlayerName(2);
        });
        measured[1] = Milliseconds([] {
            HighScoreRecords records;
            for (int table = 0; table < kHighScoreTables; ++table)
                LoadHighScoreTable(records, table);
        });
        bool saved = false;
        measured[2] = Milliseconds([&] {
            saved = RecordFinishedGame(SomeGame(game),
                                       [](int, const std::string& name) { return name; });
        });
        const bool sent = write(channel[1], measured, sizeof measured) == sizeof measured;
        _exit(saved && sent ? 0 : 1);
    }
    close(channel[1]);
    const bool received = read(channel[0], times, sizeof times) == sizeof times;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {0, 32, 128};

    char pattern[] = "/tmp/quillion-store-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::filesystem::path home(pattern);
    setenv("XDG_DATA_HOME", pattern, 1);
    std::printf("  store (MB)   start-up (ms)   High Scores (ms)   save (ms)\n");
    int game = 0;
    for (const int megabytes : sizes) {
        std::filesystem::remove_all(home / "quillion");
        if (!MakeStore(megabytes)) {
            std::fprintf(stderr, "could not make a store of %d MB\n", megabytes);
            return 1;
        }
        std::vector<double> startup, highScores, save;
        for (int run = 0; run < runs; ++run) {
            double times[3];
            if (!TimeOneRun(game++, times)) {
                std::fprintf(stderr, "a run failed at %d MB\n", megabytes);
                return 1;
            }
            startup.push_back(times[0]);
            highScores.push_back(times[1]);
            save.push_back(times[2]);
        }
        const auto bytes = std::filesystem::file_size(RegistryFilePath());
        std::printf("%12.1f %15.2f %18.2f %11.2f\n", static_cast<double>(bytes) / 1e6,
                    Median(startup), Median(highScores), Median(save));
    }
    std::filesystem::remove_all(home);
    return 0;
}
