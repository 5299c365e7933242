// The board as a screen reader hears it: one announcement per move, and names and descriptions
// that say what each control shows and where it stands.
#include "board/BoardSpeech.h"

#include "board/BoardDlg.h"
#include "board/BoardGrid.h"
#include "board/PlayTexts.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <algorithm>

namespace {

// Long enough for a window manager to give the board back its activation, short enough that
// a listener is not left waiting when it does not.
constexpr int kActivationWaitMs = 1000;

} // namespace

CBoardSpeech::CBoardSpeech(CStatusBarCtrl& bar) : m_bar(bar) {}

void CBoardSpeech::Tell(const QString& news) {
    BeginMove();
    m_news << news;
}

void CBoardSpeech::StatusShown(const QString& text) {
    BeginMove();
    m_status = text;
}

// A move ends when its handler gives the event loop back; what it said is told then, once,
// with the status text it ended with.
void CBoardSpeech::BeginMove() {
    if (m_bMoveOpen) {
        return;
    }
    m_bMoveOpen = true;
    QMetaObject::invokeMethod(
        this, [this] { EndMove(false); }, Qt::QueuedConnection);
}

QString CBoardSpeech::TellNow() {
    return EndMove(true);
}

void CBoardSpeech::TellWhenActive(QWidget& board) {
    BeginMove();
    if (board.isActiveWindow() || !board.isVisible() || m_pWaitingFor != nullptr) {
        return;
    }
    m_pWaitingFor = &board;
    board.installEventFilter(this);
    QTimer::singleShot(kActivationWaitMs, this, [this] { Release(); });
}

bool CBoardSpeech::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pWaitingFor && event->type() == QEvent::WindowActivate) {
        // After the activation's own focus news, which the screen reader says first.
        QMetaObject::invokeMethod(
            this, [this] { Release(); }, Qt::QueuedConnection);
    }
    return false;
}

void CBoardSpeech::Release() {
    if (m_pWaitingFor == nullptr) {
        return;
    }
    m_pWaitingFor->removeEventFilter(this);
    m_pWaitingFor = nullptr;
    EndMove(false);
}

QString CBoardSpeech::EndMove(bool now) {
    if (!m_bMoveOpen || (!now && m_pWaitingFor != nullptr)) {
        return {};
    }
    m_bMoveOpen = false;
    QStringList said = m_news;
    m_news.clear();
    if (m_status != m_spokenStatus) {
        said << m_status;
        m_spokenStatus = m_status;
    }
    const QString text = said.join(QLatin1Char(' '));
    if (text.isEmpty()) {
        return {};
    }
    if (now) {
        m_bar.AnnounceNow(text);
    } else {
        m_bar.Announce(text);
    }
    return text;
}

namespace {

QAccessibleInterface* BoardAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("CBoardDlg") || object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// A turn as a screen reader names it: the player by the name on the board, and the round.
QString TurnText(const QString& player, int turn) {
    //: %1 is a player's name, %2 the number of the round
    return QCoreApplication::translate("CBoardDlg", "%1, round %2").arg(player).arg(turn / 2 + 1);
}

QString ComboName(int combination) {
    const IconResource* icon = FindIcon(ComboIconId(combination));
    return icon != nullptr ? SpokenName(*icon) : QString();
}

QString RowName(GuessSide side, int row) {
    return BoardText(side == GuessSide::Color ? kColorRowName : kShapeRowName).arg(row);
}

// "color row 2, slot 1": row 1-8, column 0-2.
QString SlotPlace(GuessSide side, int row, int column) {
    const QString place = side == GuessSide::Color
                              ? QCoreApplication::translate("CBoardDlg", "color row %1, slot %2")
                              : QCoreApplication::translate("CBoardDlg", "shape row %1, slot %2");
    return place.arg(row).arg(column + 1);
}

} // namespace

void InstallBoardAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

// Screen readers name an icon control by the picture it shows; the description says where it
// stands, which the picture alone does not.
void CBoardDlg::DescribeControls() {
    for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
        const int row = k / kSlotsPerRow + 1;
        const int place = k % kSlotsPerRow + 1;
        m_colorChipIcons[k].SetAccessibleDescription(
            tr("color row %1, chip %2").arg(row).arg(place));
        m_shapeChipIcons[k].SetAccessibleDescription(
            tr("shape row %1, chip %2").arg(row).arg(place));
    }
    DescribeSlots();
    for (int c = 0; c < kCombinations; ++c) {
        m_chartCells[c].SetAccessibleDescription(BoardText(kChartCellPlace));
    }
    for (int item = 0; item < kItems; ++item) {
        m_paletteTiles[item].SetAccessibleDescription(
            BoardText(kPalettePlace)
                .arg(IsColorItem(item) ? tr("Colors palette") : tr("Shapes palette"),
                     QLatin1String(kItemKeys[item].digit), ItemInitial(item)));
    }
    m_colorGuessButton.SetAccessibleName(tr("Color Guess"));
    m_shapeGuessButton.SetAccessibleName(tr("Shape Guess"));
    ShowTips();
}

// Every slot says where it stands; the slots of a guessed row also read the whole row and its
// answer, so that an earlier guess is heard from any of its slots.
void CBoardDlg::DescribeSlots() {
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
            Side(side).tiles[k].SetAccessibleDescription(
                SlotPlace(side, k / kSlotsPerRow + 1, k % kSlotsPerRow));
        }
    }
}

void CBoardDlg::DescribeGuessedRow(GuessSide side, int row, const std::array<ChipKind, 3>& chips) {
    SideControls controls = Side(side);
    QStringList shown;
    for (int column = 0; column < kSlotsPerRow; ++column) {
        shown << controls.tiles[SlotIndex(row, column)].GetAccessibleName();
    }
    const QString line =
        BoardText(kGuessedRowLine)
            .arg(RowName(side, row), shown.join(QStringLiteral(", ")), ChipsSentence(chips));
    for (int column = 0; column < kSlotsPerRow; ++column) {
        controls.tiles[SlotIndex(row, column)].SetAccessibleDescription(
            BoardText(kGuessedSlot).arg(line).arg(column + 1));
    }
}

QString CBoardDlg::PlaceOf(const CIconTile& slot) const {
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        const std::array<CIconTile, 24>& tiles =
            side == GuessSide::Color ? m_colorSlots : m_shapeSlots;
        for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
            if (&tiles[k] == &slot) {
                return SlotPlace(side, k / kSlotsPerRow + 1, k % kSlotsPerRow);
            }
        }
    }
    return {};
}

void CBoardDlg::Tell(const QString& news) {
    m_speech.Tell(news);
}

// Every control a player acts on says what it does and which keys do it.
void CBoardDlg::ShowTips() {
    for (int item = 0; item < kItems; ++item) {
        const QString name = m_paletteTiles[item].GetAccessibleName();
        m_paletteTiles[item].SetToolTip(BoardText(kPaletteTip)
                                            .arg(name.left(1).toUpper() + name.mid(1),
                                                 QLatin1String(kItemKeys[item].digit),
                                                 ItemInitial(item)));
    }
    for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
        m_colorSlots[k].SetToolTip(BoardText(kColorSlotTip));
        m_shapeSlots[k].SetToolTip(BoardText(kShapeSlotTip));
    }
    m_colorGuessButton.SetToolTip(BoardText(kColorGuessTip));
    m_shapeGuessButton.SetToolTip(BoardText(kShapeGuessTip));
    m_nextPlayerButton.SetToolTip(BoardText(kNextPlayerTip));
}

QString CBoardDlg::ChipsSentence(const std::array<ChipKind, 3>& chips) const {
    const auto count = [&chips](ChipKind kind) {
        return static_cast<int>(std::count(chips.begin(), chips.end(), kind));
    };
    QStringList parts;
    if (const int black = count(ChipKind::Black); black > 0) {
        parts << BoardText(kBlackChips).arg(black);
    }
    if (const int white = count(ChipKind::White); white > 0) {
        parts << BoardText(kWhiteChips).arg(white);
    }
    return parts.isEmpty() ? BoardText(kNoChips) : parts.join(QStringLiteral(", "));
}

// A screen reader names the player's scores and turns as the board shows the player.
void CBoardDlg::NameScoresAndTurns(int player) {
    const QString name = ShownPlayerName(player);
    for (int t = player - 1; t < CGameModel::kTurns; t += 2) {
        m_turnIndicators[t].SetAccessibleDescription(
            tr("%1 turn indicator").arg(TurnText(name, t)));
        m_scoreBoxes[t].SetAccessibleName(tr("%1 score").arg(TurnText(name, t)));
    }
    //: %1 is a player's name
    m_scoreBoxes[player == 1 ? kPlayer1Total : kPlayer2Total].SetAccessibleName(
        tr("%1 total score").arg(name));
}

// A turn is done once its code is broken, current while it is played, waiting until then. The
// score box says it too, since the indicators take no focus.
QString CBoardDlg::TurnState(int turn) const {
    if (turn < m_nArrowTurn || (turn == m_nArrowTurn && m_bArrowTurnDone)) {
        return BoardText(kTurnDone);
    }
    return BoardText(turn == m_nArrowTurn ? kTurnCurrent : kTurnWaiting);
}

void CBoardDlg::DescribeTurnStates() {
    for (int t = 0; t < CGameModel::kTurns; ++t) {
        m_scoreBoxes[t].SetAccessibleDescription(TurnState(t));
    }
}

QString CBoardDlg::TurnNews() const {
    const int turn = m_game.CurrentTurn();
    return TurnText(ShownPlayerName(turn % 2 + 1), turn) + QLatin1Char('.');
}

void CBoardDlg::TellScore() {
    const int turn = m_game.CurrentTurn() - 1;
    const int total = turn % 2 == 0 ? m_game.player1Total : m_game.player2Total;
    Tell(BoardText(kScoredNews)
             .arg(ShownPlayerName(turn % 2 + 1))
             .arg(m_game.turnScores[turn])
             .arg(total));
}

QString CBoardDlg::ChartCellName(int combination, ChartMark mark) const {
    return BoardText(mark == ChartMark::Dealt ? kDealtCell : kRuledOutCell)
        .arg(ComboName(combination));
}

void CBoardDlg::ShowChartSummary() {
    QStringList possible;
    for (int c = 0; c < kCombinations; ++c) {
        if (m_chartCells[c].GetIcon() != IDI_USED) {
            possible << ComboName(c);
        }
    }
    m_chartBox.SetAccessibleDescription(
        BoardText(kChartSummary).arg(possible.join(QStringLiteral(", "))));
}

// The chart's group box is reached by Tab and reads what is still possible.
void CBoardDlg::FindChartBox() {
    if (m_chartBox.AttachToGroupBoxAround(m_chartCells.front(), m_chartCells.back())) {
        m_chartBox.SetTabStop(true);
    }
}
