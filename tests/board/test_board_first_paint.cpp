// The board's first paint, and the windows opened from its menus, load none of Qt's image-format
// or icon-engine plugins: every picture they show is compiled in or read by its own format, and
// asking each plugin about a picture costs a start-up more than drawing the whole board. Nor does
// the board's first paint start the threads of Qt's thread pool, which drawing it does not need.
#include "tests/board/BoardHarness.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"

#include "info/AboutDlg.h"
#include "info/InstructionsDlg.h"
#include "records/HighScoresDlg.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The plugin libraries mapped into this process, by path.
QStringList MappedPicturePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    }
    QSet<QString> plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/") || line.contains("/iconengines/")) {
            plugins.insert(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
        }
    }
    QStringList sorted = plugins.values();
    sorted.sort();
    return sorted;
}

// Threads of Qt's global thread pool in this process (Qt's raster engine hands it large fills).
int PooledThreads() {
    int pooled = 0;
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile name(tasks.next() + QLatin1String("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)")) {
            ++pooled;
        }
    }
    return pooled;
}

// Paints the window and all its controls now, as its first exposure does.
void Paint(QWidget* window) {
    QVERIFY(!window->grab().isNull());
}

} // namespace

class BoardFirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noPicturePluginIsLoadedByTheBoardOrItsWindows();

private:
    std::unique_ptr<ScratchStore> m_store;
};

void BoardFirstPaintTest::init() {
    m_store = std::make_unique<ScratchStore>();
}

void BoardFirstPaintTest::cleanup() {
    QCOMPARE(PendingModalAnswers(), 0);
    m_store.reset();
}

// One function, since what the first look loads is only seen in a process that has loaded
// nothing before it: the board first, then each window over it.
void BoardFirstPaintTest::noPicturePluginIsLoadedByTheBoardOrItsWindows() {
    QVERIFY(MappedPicturePlugins().isEmpty());
    CBoardDlg board;
    QVERIFY(board.Create());
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    Paint(&board);
    const QStringList loaded = MappedPicturePlugins();
    QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(QLatin1String(", "))));
    QCOMPARE(PooledThreads(), 0);

    const std::function<std::unique_ptr<CDialog>()> windows[] = {
        [&board] { return std::make_unique<CAboutDlg>(&board); },
        [&board] { return std::make_unique<CInstructionsDlg>(&board); },
        [&board] { return std::make_unique<CHighScoresDlg>(&board); },
    };
    for (const auto& make : windows) {
        const std::unique_ptr<CDialog> window = make();
        ModalAnswer answer;
        answer.inspect = [](QWidget* shown) { Paint(shown); };
        AnswerNextModal(answer);
        window->DoModal();
        const QStringList after = MappedPicturePlugins();
        QVERIFY2(after.isEmpty(),
                 qPrintable(TakeAnsweredModalTexts().join(QLatin1Char(' ')) + QLatin1String(": ") +
                            after.join(QLatin1String(", "))));
    }
}

QUILLION_GAME_TEST_MAIN(BoardFirstPaintTest)
#include "test_board_first_paint.moc"
