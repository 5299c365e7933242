// Hands and eyes for the board tests.
#include "tests/board/BoardHarness.h"

#include "resources/ResourceIds.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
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
    const CGameModel& game = board.Game();
    const int row = side == GuessSide::Color ? game.colorRow : game.shapeRow;
    FillRow(board, side, row, items);
    Click(side == GuessSide::Color ? board.m_colorGuessButton : board.m_shapeGuessButton);
}

QString StatusText(const CBoardDlg& board) {
    return board.m_statusBar.GetText(0);
}

CIconTile& Slot(CBoardDlg& board, GuessSide side, int row, int column) {
    auto& tiles = side == GuessSide::Color ? board.m_colorSlots : board.m_shapeSlots;
    return tiles[(row - 1) * 3 + column];
}

Row SlotIcons(CBoardDlg& board, GuessSide side, int row) {
    return RowOf(side == GuessSide::Color ? board.m_colorSlots : board.m_shapeSlots, row);
}

Row ChipIcons(CBoardDlg& board, GuessSide side, int row) {
    return RowOf(side == GuessSide::Color ? board.m_colorChipIcons : board.m_shapeChipIcons, row);
}

std::vector<int> ChartIcons(const CBoardDlg& board) {
    std::vector<int> icons;
    for (const CStatic& cell : board.m_chartCells) {
        icons.push_back(cell.GetIcon());
    }
    return icons;
}

std::vector<int> IndicatorIcons(const CBoardDlg& board) {
    std::vector<int> icons;
    for (const CStatic& indicator : board.m_turnIndicators) {
        icons.push_back(indicator.GetIcon());
    }
    return icons;
}

QStringList ScoreTexts(const CBoardDlg& board) {
    QStringList texts;
    for (const CEdit& box : board.m_scoreBoxes) {
        texts.append(box.GetWindowText());
    }
    return texts;
}

std::vector<int> UsedCombinations(const CBoardDlg& board) {
    std::vector<int> used;
    for (int c = 0; c < kCombinations; ++c) {
        if (board.m_chartCells[c].GetIcon() == IDI_USED) {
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
    const CGameModel& game = board.Game();
    Row items{};
    for (int i = 0; i < 3; ++i) {
        items[i] = ColorItem(ColorOf(game.deck[game.patternIndex + i]));
    }
    return items;
}

Row CodeShapes(const CBoardDlg& board) {
    const CGameModel& game = board.Game();
    Row items{};
    for (int i = 0; i < 3; ++i) {
        items[i] = ShapeItem(ShapeOf(game.deck[game.patternIndex + i]));
    }
    return items;
}
