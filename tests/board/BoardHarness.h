// The board as the application opens it, on a store of its own, and the hands that play it:
// drops as the window system delivers them, button clicks and looks at what the board shows.
#pragma once

#include "board/BoardDlg.h"
#include "tests/support/DialogProbes.h"

#include <QByteArray>
#include <QObject>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QAction;
class QMimeData;

// Points the registry store at an empty folder for as long as it lives, so that no test
// reads or writes the player's own records.
class ScratchStore {
public:
    ScratchStore();
    ~ScratchStore();
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

private:
    QTemporaryDir m_dir;
    std::optional<QByteArray> m_previous;
};

using Row = std::array<int, 3>;

// Drag data as another program or a tile offers it: text/plain with `text`, or, without text,
// only a format the board knows nothing of.
std::unique_ptr<QMimeData> DragData(const std::optional<QByteArray>& text);

// What a tile answered to a drag passing over it.
struct DragAnswer {
    bool enterAllowsCopy = false; // the enter's drop action was Copy
    bool moveAccepted = false;
};
DragAnswer DragOver(CIconTile& tile, const QMimeData& data);
void DropOnto(CIconTile& tile, const QMimeData& data);
void LeaveTile(CIconTile& tile);
// A whole drag of `item` onto `tile`, as a drag from a palette ends there.
void DropItem(CIconTile& tile, int item);
void FillRow(CBoardDlg& board, GuessSide side, int row, const Row& items);
void RightClick(CIconTile& tile);
// Presses a button of the board the way the mouse does.
void Click(CWnd& button);
// Fills the active row of the side with `items` and presses its guess button.
void Guess(CBoardDlg& board, GuessSide side, const Row& items);

// The board's controls, by what they are on the board.
CIconTile& PaletteTile(CBoardDlg& board, int item);
CIconTile& Slot(CBoardDlg& board, GuessSide side, int row, int column);
CStatic& ChipControl(CBoardDlg& board, GuessSide side, int row, int position);
CBitmapButton& GuessButton(CBoardDlg& board, GuessSide side);
CButton& NextPlayerButton(CBoardDlg& board);
const CStatic& NameLabel(const CBoardDlg& board, int player);
const CStatic& TurnIndicator(const CBoardDlg& board, int turn);
const CStatic& ChartCell(const CBoardDlg& board, int combination);

// The board's game, a game dealt from a known seed, and what the tiles ask of the board.
const CGameModel& Game(const CBoardDlg& board);
void DealSeededGame(CBoardDlg& board, std::uint32_t seed);
void UpdateGuessButtons(CBoardDlg& board);
void SetStatusText(CBoardDlg& board, const QString& text);
// The chart icon the board gives a combination, and the combination at a deck position.
int ChartIcon(const CBoardDlg& board, int combination);
int DeckIcon(const CBoardDlg& board, int position);

QString StatusText(const CBoardDlg& board);
// The menu bar's item with this text ("&Hint"), or null.
QAction* MenuItem(CBoardDlg& board, const QString& text);
Row SlotIcons(CBoardDlg& board, GuessSide side, int row);
Row ChipIcons(CBoardDlg& board, GuessSide side, int row);
std::vector<int> ChartIcons(const CBoardDlg& board);
std::vector<int> IndicatorIcons(const CBoardDlg& board);
QStringList ScoreTexts(const CBoardDlg& board);
// The combinations the chart shows as used, ascending.
std::vector<int> UsedCombinations(const CBoardDlg& board);
// Chart icons with every combination available except `used`.
std::vector<int> ChartWithUsed(const std::vector<int>& used);

// What a screen reader hears from the board: the text of its announcer, and how many texts it
// gives the announcer to speak, each one an announcement. A move is told once the event loop has
// it back (EndMove).
QString Announced(const CBoardDlg& board);
void EndMove();
class AnnouncementCounter : public QObject {
public:
    explicit AnnouncementCounter(const CBoardDlg& board);
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Which of the board's pictures (palette tiles, slots, chips, chart cells, turn indicators)
// and its status text get painted while the log lives, in order, with the status text shown at
// each paint, and in what pieces the window is painted: what a move puts on the screen, before
// what, and how.
class PaintLog : public QObject {
public:
    explicit PaintLog(CBoardDlg& board);
    struct Paint {
        const QWidget* control;
        QString status;
    };
    std::vector<Paint> paints;
    // The regions the window's client area, under the controls, was painted in.
    std::vector<QRegion> areaPaints;
    std::set<const QWidget*> Painted() const;
    // The board's status text control.
    const QWidget* StatusPart() const { return m_pStatusPart; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CBoardDlg& m_board;
    QWidget* m_pStatusPart;
};
// Delivers what is due to the window, its paints included, as the event loop would.
void SettlePaints();

// The computer's pace, and one of its steps as the pace's timer would run it.
void SetComputerPace(CBoardDlg& board, std::chrono::milliseconds pace);
void ComputerStep(CBoardDlg& board);

// The code of the current turn as items, from the deal: colours 0-4 and shapes 5-9.
Row CodeColors(const CBoardDlg& board);
Row CodeShapes(const CBoardDlg& board);
