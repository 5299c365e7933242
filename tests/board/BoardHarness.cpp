// Hands and eyes for the board tests.
#include "tests/board/BoardHarness.h"

#include "resources/ResourceIds.h"
#include "tests/support/DialogProbes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>

namespace {

constexpr const char* kDataHome = "XDG_DATA_HOME";
constexpr Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction;

QPoint Centre(QWidget* widget) {
    return widget->rect().center();
}

// Icons of one row of a board's slots or chips, left to right.
template <class Control, std::size_t N> Row RowOf(const std::array<Control, N>& controls, int row) {
    Row icons{};
    for (int column = 0; column < 3; ++column) {
        icons[column] = controls[(row - 1) * 3 + column].GetIcon();
    }
    return icons;
}

} // namespace

// The board lets this one class see its controls; everything the tests look at passes here.
class BoardProbe {
public:
    static CIconTile& PaletteTile(CBoardDlg& board, int item) { return board.m_paletteTiles[item]; }
    static std::array<CIconTile, 24>& Slots(CBoardDlg& board, GuessSide side) {
        return side == GuessSide::Color ? board.m_colorSlots : board.m_shapeSlots;
    }
    static std::array<CStatic, 24>& Chips(CBoardDlg& board, GuessSide side) {
        return side == GuessSide::Color ? board.m_colorChipIcons : board.m_shapeChipIcons;
    }
    static CBitmapButton& GuessButton(CBoardDlg& board, GuessSide side) {
        return side == GuessSide::Color ? board.m_colorGuessButton : board.m_shapeGuessButton;
    }
    static CButton& NextPlayerButton(CBoardDlg& board) { return board.m_nextPlayerButton; }
    static const CStatic& NameLabel(const CBoardDlg& board, int player) {
        return board.m_nameLabels[player - 1];
    }
    static const std::array<CStatic, 8>& Indicators(const CBoardDlg& board) {
        return board.m_turnIndicators;
    }
    static const std::array<CEdit, 10>& ScoreBoxes(const CBoardDlg& board) {
        return board.m_scoreBoxes;
    }
    static const std::array<CStatic, 25>& Chart(const CBoardDlg& board) {
        return board.m_chartCells;
    }
    static const CStatusBarCtrl& StatusBar(const CBoardDlg& board) { return board.m_statusBar; }
    static const CGameModel& Game(const CBoardDlg& board) { return board.m_game; }
    static void Deal(CBoardDlg& board, std::uint32_t seed) { board.StartGame(seed); }
    static void UpdateGuessButtons(CBoardDlg& board) { board.UpdateGuessButtons(); }
    static void SetStatusText(CBoardDlg& board, const QString& text) { board.SetStatusText(text); }
    static int ChartIcon(const CBoardDlg& board, int combination) {
        return board.ChartIcon(combination);
    }
    static int DeckIcon(const CBoardDlg& board, int position) { return board.DeckIcon(position); }
    static void SetComputerPace(CBoardDlg& board, std::chrono::milliseconds pace) {
        board.m_computer.SetPace(pace);
    }
};

ScratchStore::ScratchStore() {
    if (qEnvironmentVariableIsSet(kDataHome)) {
        m_previous = qgetenv(kDataHome);
    }
    qputenv(kDataHome, m_dir.path().toLocal8Bit());
}

ScratchStore::~ScratchStore() {
    if (m_previous) {
        qputenv(kDataHome, *m_previous);
    } else {
        qunsetenv(kDataHome);
    }
}

std::unique_ptr<QMimeData> DragData(const std::optional<QByteArray>& text) {
    auto data = std::make_unique<QMimeData>();
    if (text) {
        data->setData(QStringLiteral("text/plain"), *text);
    } else {
        data->setData(QStringLiteral("application/x-other-program"), "7");
    }
    return data;
}

DragAnswer DragOver(CIconTile& tile, const QMimeData& data) {
    QWidget* widget = tile.GetSafeHwnd();
    QDragEnterEvent enter(Centre(widget), kOffered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(Centre(widget), kOffered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    return {enter.dropAction() == Qt::CopyAction, move.isAccepted()};
}

void DropOnto(CIconTile& tile, const QMimeData& data) {
    QWidget* widget = tile.GetSafeHwnd();
    QDropEvent drop(QPointF(Centre(widget)), kOffered, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
}

void LeaveTile(CIconTile& tile) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(tile.GetSafeHwnd(), &leave);
}

void DropItem(CIconTile& tile, int item) {
    const std::unique_ptr<QMimeData> data = DragData(QByteArray::number(item));
    DragOver(tile, *data);
    DropOnto(tile, *data);
}

void FillRow(CBoardDlg& board, GuessSide side, int row, const Row& items) {
    for (int column = 0; column < 3; ++column) {
        DropItem(Slot(board, side, row, column), items[column]);
    }
}

void RightClick(CIconTile& tile) {
    QTest::mouseClick(tile.GetSafeHwnd(), Qt::RightButton, Qt::NoModifier,
                      Centre(tile.GetSafeHwnd()));
}

void Click(CWnd& button) {
    auto* widget = qobject_cast<QAbstractButton*>(button.GetSafeHwnd());
    QVERIFY(widget != nullptr);
    widget->click();
}

void Guess(CBoardDlg& board, GuessSide side, const Row& items) {
    const CGameModel& game = Game(board);
    const int row = side == GuessSide::Color ? game.colorRow : game.shapeRow;
    FillRow(board, side, row, items);
    Click(GuessButton(board, side));
}

CIconTile& PaletteTile(CBoardDlg& board, int item) {
    return BoardProbe::PaletteTile(board, item);
}

CIconTile& Slot(CBoardDlg& board, GuessSide side, int row, int column) {
    return BoardProbe::Slots(board, side)[(row - 1) * 3 + column];
}

CStatic& ChipControl(CBoardDlg& board, GuessSide side, int row, int position) {
    return BoardProbe::Chips(board, side)[(row - 1) * 3 + position];
}

CBitmapButton& GuessButton(CBoardDlg& board, GuessSide side) {
    return BoardProbe::GuessButton(board, side);
}

CButton& NextPlayerButton(CBoardDlg& board) {
    return BoardProbe::NextPlayerButton(board);
}

const CStatic& NameLabel(const CBoardDlg& board, int player) {
    return BoardProbe::NameLabel(board, player);
}

const CStatic& TurnIndicator(const CBoardDlg& board, int turn) {
    return BoardProbe::Indicators(board)[turn];
}

const CStatic& ChartCell(const CBoardDlg& board, int combination) {
    return BoardProbe::Chart(board)[combination];
}

const CGameModel& Game(const CBoardDlg& board) {
    return BoardProbe::Game(board);
}

void DealSeededGame(CBoardDlg& board, std::uint32_t seed) {
    BoardProbe::Deal(board, seed);
}

void UpdateGuessButtons(CBoardDlg& board) {
    BoardProbe::UpdateGuessButtons(board);
}

void SetStatusText(CBoardDlg& board, const QString& text) {
    BoardProbe::SetStatusText(board, text);
}

int ChartIcon(const CBoardDlg& board, int combination) {
    return BoardProbe::ChartIcon(board, combination);
}

int DeckIcon(const CBoardDlg& board, int position) {
    return BoardProbe::DeckIcon(board, position);
}

QString StatusText(const CBoardDlg& board) {
    return BoardProbe::StatusBar(board).GetText(0);
}

PaintLog::PaintLog(CBoardDlg& board)
    : m_board(board),
      m_pStatusPart(BoardProbe::StatusBar(board).GetSafeHwnd()->findChild<QLabel*>()) {
    std::vector<const CWnd*> controls;
    for (int item = 0; item < 10; ++item) {
        controls.push_back(&BoardProbe::PaletteTile(board, item));
    }
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (const CIconTile& slot : BoardProbe::Slots(board, side)) {
            controls.push_back(&slot);
        }
        for (const CStatic& chip : BoardProbe::Chips(board, side)) {
            controls.push_back(&chip);
        }
    }
    for (const CStatic& cell : BoardProbe::Chart(board)) {
        controls.push_back(&cell);
    }
    for (const CStatic& indicator : BoardProbe::Indicators(board)) {
        controls.push_back(&indicator);
    }
    for (const CWnd* control : controls) {
        control->GetSafeHwnd()->installEventFilter(this);
    }
    m_pStatusPart->installEventFilter(this);
    board.GetClientArea()->installEventFilter(this);
}

std::set<const QWidget*> PaintLog::Painted() const {
    std::set<const QWidget*> painted;
    for (const Paint& paint : paints) {
        painted.insert(paint.control);
    }
    return painted;
}

bool PaintLog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint) {
        return false;
    }
    if (watched == m_board.GetClientArea()) {
        areaPaints.push_back(static_cast<QPaintEvent*>(event)->region());
    } else {
        paints.push_back({static_cast<QWidget*>(watched), StatusText(m_board)});
    }
    return false;
}

void SettlePaints() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Row SlotIcons(CBoardDlg& board, GuessSide side, int row) {
    return RowOf(BoardProbe::Slots(board, side), row);
}

Row ChipIcons(CBoardDlg& board, GuessSide side, int row) {
    return RowOf(BoardProbe::Chips(board, side), row);
}

std::vector<int> ChartIcons(const CBoardDlg& board) {
    std::vector<int> icons;
    for (const CStatic& cell : BoardProbe::Chart(board)) {
        icons.push_back(cell.GetIcon());
    }
    return icons;
}

std::vector<int> IndicatorIcons(const CBoardDlg& board) {
    std::vector<int> icons;
    for (const CStatic& indicator : BoardProbe::Indicators(board)) {
        icons.push_back(indicator.GetIcon());
    }
    return icons;
}

QStringList ScoreTexts(const CBoardDlg& board) {
    QStringList texts;
    for (const CEdit& box : BoardProbe::ScoreBoxes(board)) {
        texts.append(box.GetWindowText());
    }
    return texts;
}

std::vector<int> UsedCombinations(const CBoardDlg& board) {
    std::vector<int> used;
    for (int c = 0; c < kCombinations; ++c) {
        if (ChartCell(board, c).GetIcon() == IDI_USED) {
            used.push_back(c);
        }
    }
    return used;
}

std::vector<int> ChartWithUsed(const std::vector<int>& used) {
    std::vector<int> icons;
    for (int c = 0; c < kCombinations; ++c) {
        const bool isUsed = std::find(used.begin(), used.end(), c) != used.end();
        icons.push_back(isUsed ? IDI_USED : ComboIconId(c));
    }
    return icons;
}

Row CodeColors(const CBoardDlg& board) {
    const CGameModel& game = Game(board);
    Row items{};
    for (int i = 0; i < 3; ++i) {
        items[i] = ColorItem(ColorOf(game.deck[game.patternIndex + i]));
    }
    return items;
}

Row CodeShapes(const CBoardDlg& board) {
    const CGameModel& game = Game(board);
    Row items{};
    for (int i = 0; i < 3; ++i) {
        items[i] = ShapeItem(ShapeOf(game.deck[game.patternIndex + i]));
    }
    return items;
}

void SetComputerPace(CBoardDlg& board, std::chrono::milliseconds pace) {
    BoardProbe::SetComputerPace(board, pace);
}

void ComputerStep(CBoardDlg& board) {
    QVERIFY(RunningTimers(board) == 1);
    board.OnTimer(ID_COMPUTER_TIMER);
}

namespace {
bool IsAnnouncer(QObject* object) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(object);
    return heard != nullptr && heard->role() == QAccessible::Notification;
}
} // namespace

QString Announced(const CBoardDlg& board) {
    for (QWidget* control : board.findChildren<QWidget*>()) {
        if (IsAnnouncer(control)) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        }
    }
    return QStringLiteral("no announcer");
}

void EndMove() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
    }
}

AnnouncementCounter::AnnouncementCounter(const CBoardDlg& board) {
    for (QWidget* control : board.findChildren<QWidget*>()) {
        if (IsAnnouncer(control)) {
            control->installEventFilter(this);
        }
    }
}

bool AnnouncementCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "announcement") {
        ++count;
    }
    return QObject::eventFilter(watched, event);
}

QAction* MenuItem(CBoardDlg& board, const QString& text) {
    for (QAction* menu : board.GetMenuBar()->actions()) {
        if (menu->menu() == nullptr) {
            continue;
        }
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == text) {
                return item;
            }
        }
    }
    return nullptr;
}
