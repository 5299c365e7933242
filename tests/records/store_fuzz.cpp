// The damaged-store fuzz: a store of two games and two names, damaged at random (bytes
// flipped, pages swapped, zeroed, copied over others, the file cut short, its header
// scribbled), is met by the start of a copy of the game (records_exit_route start), case by
// case. Counted: records lost in silence (a value of the store gone while nothing was said),
// messages that are not true (a count of carried records that is not the fresh store's, "all"
// where records are missing), and the slowest start. Exits 1 when any is found.
//
//     build/dev/tests/records/store_fuzz 800 [seed]     (CTest runs a short one)
#include "records/KeptRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr int kPage = 4096;
using RowSet = std::set<std::string>;

// The values of the store (its records; notices left out), as the next program opens it. Key
// rows are not counted: a key stands wherever a value stands below it. Names compare without
// regard to case, as the store compares them.
RowSet Rows(const QString& file) {
    RowSet rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT lower(key_path || '/' || name) FROM registry_values"
                           " WHERE key_path <> '\\notices'",
                           -1, &read, nullptr) == SQLITE_OK) {
        while (sqlite3_step(read) == SQLITE_ROW)
            rows.insert(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
    return rows;
}

QByteArray Damage(QByteArray bytes, QRandomGenerator& random, QString& how) {
    const int pages = static_cast<int>(bytes.size() / kPage);
    const auto page = [&] { return random.bounded(1, pages + 1); };
    switch (random.bounded(6)) {
    case 0: {
        const int flips = random.bounded(1, 24);
        for (int n = 0; n < flips; ++n)
            bytes[random.bounded(100, static_cast<int>(bytes.size()))] ^=
                static_cast<char>(1 << random.bounded(8));
        how = QString("%1 bits flipped").arg(flips);
        break;
    }
    case 1: {
        const int a = page();
        const int b = page();
        const QByteArray first = bytes.mid((a - 1) * kPage, kPage);
        bytes.replace((a - 1) * kPage, kPage, bytes.mid((b - 1) * kPage, kPage));
        bytes.replace((b - 1) * kPage, kPage, first);
        how = QString("pages %1 and %2 swapped").arg(a).arg(b);
        break;
    }
    case 2: {
        const int a = page();
        bytes.replace((a - 1) * kPage, kPage, QByteArray(kPage, '\0'));
        how = QString("page %1 zeroed").arg(a);
        break;
    }
    case 3: {
        const int a = page();
        const int b = page();
        bytes.replace((b - 1) * kPage, kPage, bytes.mid((a - 1) * kPage, kPage));
        how = QString("page %1 copied over page %2").arg(a).arg(b);
        break;
    }
    case 4: {
        const int at = random.bounded(0, static_cast<int>(bytes.size()));
        bytes.truncate(at);
        how = QString("cut at byte %1").arg(at);
        break;
    }
    default: {
        const int at = random.bounded(0, 100);
        bytes[at] = static_cast<char>(random.bounded(256));
        how = QString("header byte %1 scribbled").arg(at);
        break;
    }
    }
    return bytes;
}

// The number of records a moved-aside notice says were carried; -1 when it says none.
int SaidCarried(const QString& said, bool& all) {
    const QRegularExpressionMatch count =
        QRegularExpression(R"(carried over \((\d+)[ )])").match(said);
    all = said.contains("All its records were carried over");
    return count.hasMatch() ? count.captured(1).toInt() : 0;
}

int CarriedRows(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT (SELECT count(*) FROM registry_keys) + (SELECT count(*) FROM"
                           " registry_values WHERE key_path <> '\\notices')",
                           -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        rows = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    sqlite3_close(db);
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int cases = argc > 1 ? std::atoi(argv[1]) : 800;
    const quint32 seed = argc > 2 ? static_cast<quint32>(std::atoi(argv[2])) : 20;
    QRandomGenerator random(seed);
    QTemporaryDir home;
    const QString data = home.path() + "/data";
    const QString store = data + "/quillion/registry.sqlite3";
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    qputenv("HOME", QFile::encodeName(home.path()));
    PendingRecords pending;
    const auto names = [](int, const std::string& name) { return name; };
    FinishGame({{24, 26, 50}, {"Anna", "Bert", "Combined"}, "Thu Dec 24 18:00:00 2026"}, names,
               pending);
    FinishGame({{30, 18, 48}, {"Anna", "Bert", "Combined"}, "Fri Dec 25 18:00:00 2026"}, names,
               pending);
    StorePlayerName(1, "\u0141ucja", pending);
    StorePlayerName(2, "Dar\u044C\u044F", pending);
    if (!pending.Empty())
        return 2;
    QFile file(store);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray good = file.readAll();
    file.close();
    const RowSet original = Rows(store);

    int lostInSilence = 0;
    int untrue = 0;
    int moved = 0;
    int told = 0;
    qint64 slowest = 0;
    for (int n = 0; n < cases; ++n) {
        QDir(data + "/quillion").removeRecursively();
        QDir().mkpath(data + "/quillion");
        QString how;
        QFile bad(store);
        const QByteArray damaged = Damage(good, random, how);
        if (!bad.open(QIODevice::WriteOnly) || bad.write(damaged) != damaged.size())
            return 2;
        bad.close();
        QProcess copy;
        copy.start(RECORDS_EXIT_ROUTE, {"start"});
        if (!copy.waitForFinished(30000) || copy.exitCode() != 0) {
            std::printf("case %d (%s): the copy of the game did not start\n", n, qPrintable(how));
            ++untrue;
            continue;
        }
        const QString out = QString::fromUtf8(copy.readAllStandardOutput());
        const qint64 ms = out.section('\n', 0, 0).toLongLong();
        const QString said = out.section('\n', 1).trimmed();
        slowest = std::max(slowest, ms);
        const RowSet now = Rows(store);
        const bool movedAside = said.contains("so it was moved aside");
        moved += movedAside ? 1 : 0;
        told += said.isEmpty() ? 0 : 1;
        int missing = 0;
        std::string first;
        for (const std::string& row : original) {
            if (now.count(row) == 0 && missing++ == 0)
                first = row;
        }
        bool all = false;
        const int carried = movedAside ? SaidCarried(said, all) : 0;
        const int inFresh = CarriedRows(store);
        const bool countTrue = !movedAside || (carried == inFresh && (!all || missing == 0));
        if (said.isEmpty() && missing > 0) {
            ++lostInSilence;
            std::printf("case %d (%s): %d records lost (%s), nothing said\n", n, qPrintable(how),
                        missing, first.c_str());
        }
        if (!countTrue) {
            ++untrue;
            std::printf("case %d (%s): said \"%s\", the fresh store holds %d of %d\n", n,
                        qPrintable(how), qPrintable(said), inFresh,
                        static_cast<int>(original.size()));
        }
    }
    std::printf("%d damaged stores: %d moved aside, %d told something, %d lost records in "
                "silence, %d messages untrue; slowest start %lld ms\n",
                cases, moved, told, lostInSilence, untrue, static_cast<long long>(slowest));
    return lostInSilence == 0 && untrue == 0 && slowest < 1000 ? 0 : 1;
}
