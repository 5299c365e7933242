// The board's help from the solver, in the Game menu: Hint, Show Possibilities (the coach)
// and Give Up, and what they add to a guess's answer and to the game's end.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "board/GameOptions.h"
#include "board/PlayTexts.h"
#include "board/StatusTexts.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"

namespace {

constexpr const char* kShowPossibilitiesKey = "Coach/ShowPossibilities";

constexpr const char* kGiveUpColorsPrompt = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Give up the colors of this code? They count 10, as colors not found in eight "
                 "guesses do.");
constexpr const char* kGiveUpShapesPrompt = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Give up the shapes of this code? They count 10, as shapes not found in eight "
                 "guesses do.");

} // namespace

void CBoardDlg::LoadHelpOptions() {
    m_coach.SetShowPossibilities(LoadOption(kShowPossibilitiesKey, false));
    CheckMenuItem(ID_GAME_SHOW_POSSIBILITIES, m_coach.ShowsPossibilities());
}

void CBoardDlg::OnShowPossibilities() {
    m_coach.SetShowPossibilities(!m_coach.ShowsPossibilities());
    CheckMenuItem(ID_GAME_SHOW_POSSIBILITIES, m_coach.ShowsPossibilities());
    SayIfOptionNotSaved(SaveOption(kShowPossibilitiesKey, m_coach.ShowsPossibilities()));
}

// Hint and Give Up need an open side that a person plays.
void CBoardDlg::UpdateHelpCommands() {
    const bool open =
        !m_bTutorialPlaying && !ComputerOnTurn() && CCoach::SideToHelp(m_game, std::nullopt);
    EnableMenuItem(ID_GAME_HINT, open);
    EnableMenuItem(ID_GAME_GIVE_UP, open);
}

std::optional<GuessSide> CBoardDlg::SideToHelp() {
    if (m_bTutorialPlaying || ComputerOnTurn()) {
        return std::nullopt;
    }
    std::optional<GuessSide> focused;
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        if (HoldsFocus(side) || Side(side).button.HasFocus()) {
            focused = side;
        }
    }
    return CCoach::SideToHelp(m_game, focused);
}

// The row takes the whole hint at once and its guess button is ready, so Enter enters it; the
// hint is heard as one sentence rather than as three drops.
void CBoardDlg::OnHint() {
    const std::optional<GuessSide> side = SideToHelp();
    if (!side) {
        return;
    }
    const std::array<int, 3> items = m_coach.Hint(m_game, *side);
    SideControls controls = Side(*side);
    const int row = SideRow(*side);
    for (int column = 0; column < kSlotsPerRow; ++column) {
        controls.tiles[SlotIndex(row, column)].ShowItem(items[column]);
    }
    UpdateGuessButtons();
    MoveFocus(controls.button);
    SetStatusText(CCoach::HintText(items));
}

void CBoardDlg::OnGiveUp() {
    const std::optional<GuessSide> side = SideToHelp();
    if (!side) {
        return;
    }
    const bool colors = *side == GuessSide::Color;
    if (MessageBox(this, BoardText(colors ? kGiveUpColorsPrompt : kGiveUpShapesPrompt),
                   QStringLiteral("Quillion"), MB_ICONWARNING | MB_OKCANCEL) != IDOK) {
        return;
    }
    // The row left open takes no guess: it empties as an unused row.
    SideControls controls = Side(*side);
    const int row = SideRow(*side);
    for (int column = 0; column < kSlotsPerRow; ++column) {
        CIconTile& slot = controls.tiles[SlotIndex(row, column)];
        slot.ClearItem();
        slot.SetIcon(IDI_SLOT_EMPTY);
    }
    const GuessResult result = m_game.GiveUp(*side);
    ShowFinishedSide(*side, result);
    SetStatusText(
        JoinSentences({StatusText(colors ? kGaveUpColorsText : kGaveUpShapesText),
                       m_coach.AfterAnswer(m_game, *side, result), m_statusBar.GetText(0)}));
    FocusAfterGuess(*side, result);
    m_speech.TellWhenActive(*this);
    EndMove(result);
}
