// The computer opponent on the board: its menu items, the seat it plays from and the hand-over
// between it and player 1.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "board/GameOptions.h"
#include "board/StatusTexts.h"
#include "resources/ResourceIds.h"

#include <QApplication>

namespace {

constexpr const char* kComputerPlaysKey = "Computer/PlaysPlayer2";
constexpr const char* kComputerLevelKey = "Computer/Level";
// The level as the settings file spells it, whatever the language.
constexpr const char* kEasyWord = "easy";
constexpr const char* kExpertWord = "expert";

} // namespace

void CBoardDlg::LoadComputerOptions() {
    m_bComputerPlays = LoadOption(kComputerPlaysKey, false);
    const bool easy =
        LoadOptionText(kComputerLevelKey, QLatin1String(kExpertWord)) == QLatin1String(kEasyWord);
    m_computer.SetLevel(easy ? ComputerLevel::Easy : ComputerLevel::Expert);
    ShowComputerOptions();
}

// The menu shows the board's state, also after a switch the player declined.
void CBoardDlg::ShowComputerOptions() {
    CheckMenuItem(ID_COMPUTER_PLAYER2, m_bComputerPlays);
    CheckMenuItem(ID_COMPUTER_EASY, m_computer.Level() == ComputerLevel::Easy);
    CheckMenuItem(ID_COMPUTER_EXPERT, m_computer.Level() == ComputerLevel::Expert);
    // The computer keeps its own name; player 2's stays stored for when a person plays again.
    EnableMenuItem(ID_PLAYER2_NAME, !m_bComputerPlays);
}

// A game in progress has been confirmed away by the application before this runs.
void CBoardDlg::OnComputerPlaysPlayer2() {
    m_bComputerPlays = !m_bComputerPlays;
    ShowComputerOptions();
    ShowPlayerName(2);
    StartNewGame();
    SayIfOptionNotSaved(SaveOption(kComputerPlaysKey, m_bComputerPlays));
}

void CBoardDlg::OnComputerLevel(ComputerLevel level) {
    m_computer.SetLevel(level);
    ShowComputerOptions();
    SayIfOptionNotSaved(SaveOptionText(
        kComputerLevelKey, QLatin1String(level == ComputerLevel::Easy ? kEasyWord : kExpertWord)));
}

bool CBoardDlg::GameInProgress() const {
    if (m_game.IsGameOver()) {
        return false;
    }
    const bool begun = m_game.patternIndex > 0 || m_game.colorRow != 1 || m_game.shapeRow != 1;
    const auto holdsItem = [](const CIconTile& slot) { return slot.GetItem() != kNoItem; };
    return begun || std::any_of(m_colorSlots.begin(), m_colorSlots.end(), holdsItem) ||
           std::any_of(m_shapeSlots.begin(), m_shapeSlots.end(), holdsItem);
}

bool CBoardDlg::PlayComputerCodeIfDue() {
    if (!m_bComputerPlays || m_game.IsGameOver() || m_game.CurrentPlayer() != 2) {
        return false;
    }
    SetStatusText(StatusText(kComputerTurnText));
    m_computer.PlayCode();
    return true;
}

// While the computer plays, the keys wait on its score box for this round: it reads whose turn
// it is and takes no move, where a palette tile would offer one the board refuses.
void CBoardDlg::MoveFocusToComputerScore() {
    MoveFocus(m_scoreBoxes[m_game.CurrentTurn()]);
}

std::array<int, 3> CBoardDlg::CurrentRowItems(GuessSide side) {
    std::array<int, 3> items{kNoItem, kNoItem, kNoItem};
    const int row = SideRow(side);
    if (row >= 1 && row <= kRows) {
        for (int column = 0; column < kSlotsPerRow; ++column) {
            items[column] = Side(side).tiles[SlotIndex(row, column)].GetItem();
        }
    }
    return items;
}

void CBoardDlg::PutItem(int item) {
    if (CIconTile* slot = FirstEmptySlot(IsColorItem(item) ? GuessSide::Color : GuessSide::Shape)) {
        slot->TakeItem(item);
    }
}

void CBoardDlg::PressGuessButton(GuessSide side) {
    OnGuess(side);
}

// The board is player 1's again: Next Player starts their turn when they have looked at the
// computer's rows, and the keys are there already.
void CBoardDlg::ComputerTurnPlayed() {
    if (!m_game.IsGameOver()) {
        MoveFocus(m_nextPlayerButton);
    }
}

bool CBoardDlg::PlayerIsBusyElsewhere() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return (modal != nullptr && modal != this) || QApplication::activePopupWidget() != nullptr;
}

bool CBoardDlg::StartStepTimer(int periodMs, std::function<void()> onTick) {
    return SetTimer(ID_COMPUTER_TIMER, periodMs, std::move(onTick));
}

void CBoardDlg::StopStepTimer() {
    KillTimer(ID_COMPUTER_TIMER);
}
