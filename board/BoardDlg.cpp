// The game board: its controls and start-up, and the turn controller that draws the game
// model onto them. Its keys are in BoardKeys.cpp, its chart and score grid in BoardChart.cpp,
// its records and names in BoardRecords.cpp, what it offers the tutorial in BoardTutorial.cpp.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "board/PlayTexts.h"
#include "board/PlayerNames.h"
#include "board/StatusTexts.h"
#include "info/AboutDlg.h"
#include "records/KeptRecords.h"
#include "resources/DialogTemplates.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

constexpr std::array<int, 2> kNameLabelIds{IDC_PLAYER1_LABEL, IDC_PLAYER2_LABEL};

int ChipIcon(ChipKind chip) {
    switch (chip) {
    case ChipKind::Black:
        return IDI_CHIP_BLACK;
    case ChipKind::White:
        return IDI_CHIP_WHITE;
    case ChipKind::NoChip:
        break;
    }
    return IDI_CHIP_MISS;
}

} // namespace

CBoardDlg::CBoardDlg(QWidget* parent) : CDialog(IDD_BOARD, parent), m_hAppIcon(IDI_APP) {
    InstallBoardAccessible();
}

CBoardDlg::~CBoardDlg() = default;

void CBoardDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (std::size_t i = 0; i < m_paletteTiles.size(); ++i) {
        DDX_Control(pDX, kPaletteIds[i], m_paletteTiles[i]);
    }
    for (std::size_t t = 0; t < m_turnIndicators.size(); ++t) {
        DDX_Control(pDX, kTurnIndicatorIds[t], m_turnIndicators[t]);
    }
    for (std::size_t i = 0; i < m_scoreBoxes.size(); ++i) {
        DDX_Control(pDX, kScoreBoxIds[i], m_scoreBoxes[i]);
    }
    DDX_Control(pDX, IDC_NEXT_PLAYER, m_nextPlayerButton);
    for (int c = 0; c < kCombinations; ++c) {
        DDX_Control(pDX, ChartCellId(c), m_chartCells[c]);
    }
    for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
        const int row = k / kSlotsPerRow + 1;
        const int column = k % kSlotsPerRow;
        DDX_Control(pDX, ColorSlotId(row, column), m_colorSlots[k]);
        DDX_Control(pDX, ShapeSlotId(row, column), m_shapeSlots[k]);
        DDX_Control(pDX, ShapeChipId(row, column), m_shapeChipIcons[k]);
        DDX_Control(pDX, ColorChipId(row, column), m_colorChipIcons[k]);
    }
    for (std::size_t p = 0; p < m_nameLabels.size(); ++p) {
        DDX_Control(pDX, kNameLabelIds[p], m_nameLabels[p]);
    }
}

bool CBoardDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    std::array<std::string, 2> storedNames;
    const RecordsResult names = LoadStartNames(storedNames);
    LoadComputerOptions();
    // The whole store is checked once the board is painted, where it costs the player nothing,
    // and before any other record is read or written; anything to say is said then, over the
    // board.
    m_startMessage = names.message;
    m_bRecordsChecked = false;
    for (int p = 0; p < 2; ++p) {
        m_playerNames[p] = FitName(QString::fromStdString(storedNames[p]));
        m_nameLabels[p].ShowPlainText();
        m_nameLabels[p].SetShrinkToFit(true);
        ShowPlayerName(p + 1);
    }
    m_statusBar.Create(this, IDC_STATUSBAR); // one part, as wide as the bar
    m_statusBar.SpeakTexts(false);           // m_speech tells the news and the texts
    AppendAboutItem();
    SetIcon(m_hAppIcon);
    m_colorGuessButton.AutoLoad(IDC_COLOR_GUESS, this);
    m_colorGuessButton.SizeToContent();
    m_shapeGuessButton.AutoLoad(IDC_SHAPE_GUESS, this);
    m_shapeGuessButton.SizeToContent();
    InitializeTiles();
    FindChartBox();
    DescribeControls();
    OfferKeys();
    LoadHelpOptions();
    OnNewGame();
    // The keys start where a turn starts, at the first colour, rather than at the first
    // control of the template, an empty slot.
    m_paletteTiles[ColorItem(kRed)].TakeFocus();
    return true;
}

void CBoardDlg::AppendAboutItem() {
    const QString about = tr(LoadResString(IDS_ABOUTBOX));
    if (about.isEmpty()) {
        return;
    }
    CMenu* systemMenu = GetSystemMenu(false);
    systemMenu->AppendMenu(CMenu::MF_SEPARATOR);
    systemMenu->AppendMenu(CMenu::MF_STRING, ID_SYSMENU_ABOUT, about);
}

void CBoardDlg::InitializeTiles() {
    for (int item = 0; item < static_cast<int>(m_paletteTiles.size()); ++item) {
        m_paletteTiles[item].Initialize(kPaletteRow, item, this);
        m_paletteTiles[item].SetTabStop(true);
    }
    for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
        const int row = k / kSlotsPerRow + 1;
        m_colorSlots[k].Initialize(BoardRowNumber(GuessSide::Color, row), kNoItem, this);
        m_shapeSlots[k].Initialize(BoardRowNumber(GuessSide::Shape, row), kNoItem, this);
    }
}

void CBoardDlg::OnSysCommand(unsigned id, long lParam) {
    if ((id & ~0xFu) == ID_SYSMENU_ABOUT) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    CDialog::OnSysCommand(id, lParam);
}

bool CBoardDlg::OnCommand(int id) {
    switch (id) {
    // The buttons' clicks, by mouse, keys or a screen reader, wait while the computer plays.
    case IDC_COLOR_GUESS:
        if (TakesPlayerInput()) {
            OnColorGuess();
        }
        return true;
    case IDC_SHAPE_GUESS:
        if (TakesPlayerInput()) {
            OnShapeGuess();
        }
        return true;
    case IDC_NEXT_PLAYER:
        if (TakesPlayerInput()) {
            OnNextPlayer();
        }
        return true;
    case ID_BOARD_NEW_GAME:
        Tell(BoardText(kNewGameNews));
        OnNewGame();
        Tell(TurnNews());
        return true;
    case ID_BOARD_TUTORIAL:
        OnTutorial();
        return true;
    case ID_BOARD_PLAYER1_NAME:
        OnChangePlayer1Name();
        return true;
    case ID_BOARD_PLAYER2_NAME:
        OnChangePlayer2Name();
        return true;
    case ID_BOARD_COMPUTER_PLAYER2:
        OnComputerPlaysPlayer2();
        return true;
    case ID_BOARD_COMPUTER_EASY:
        OnComputerLevel(ComputerLevel::Easy);
        return true;
    case ID_BOARD_COMPUTER_EXPERT:
        OnComputerLevel(ComputerLevel::Expert);
        return true;
    case ID_BOARD_HINT:
        OnHint();
        return true;
    case ID_BOARD_SHOW_POSSIBILITIES:
        OnShowPossibilities();
        return true;
    case ID_BOARD_GIVE_UP:
        OnGiveUp();
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}

// Closing asks nothing: the Exit command has asked already, and the close box ends the game
// as it stands, with nothing recorded.
void CBoardDlg::OnClose() {
    CDialog::OnCancel();
}

// A screen-reader user presses Escape to back out of something, and it used to end the game
// without a word: once an icon is placed or a guess is in, and until the game is over, Escape
// asks what Game -> Exit asks (the application's prompt; with no application, it closes).
void CBoardDlg::OnCancel() {
    if (GameInProgress() && SendCommand(ID_GAME_EXIT)) {
        return;
    }
    CDialog::OnCancel();
}

// However the board ends (Escape, the close box, Exit), the computer stops with it.
void CBoardDlg::OnDestroy() {
    m_computer.Stop();
    CDialog::OnDestroy();
}

void CBoardDlg::SetStatusText(const QString& text) {
    m_statusBar.SetText(text, 0);
    m_speech.StatusShown(text);
}

CBoardDlg::SideControls CBoardDlg::Side(GuessSide side) {
    if (side == GuessSide::Color) {
        return {m_colorSlots, m_colorChipIcons, m_colorGuessButton};
    }
    return {m_shapeSlots, m_shapeChipIcons, m_shapeGuessButton};
}

int CBoardDlg::SideRow(GuessSide side) const {
    return side == GuessSide::Color ? m_game.colorRow : m_game.shapeRow;
}

// No row takes a player's drops or removals while the computer plays.
int CBoardDlg::AcceptingRow(GuessSide side) const {
    if (ComputerOnTurn()) {
        return kNone;
    }
    return side == GuessSide::Color ? m_game.ActiveColorRow() : m_game.ActiveShapeRow();
}

void CBoardDlg::OnColorGuess() {
    OnGuess(GuessSide::Color);
}

void CBoardDlg::OnShapeGuess() {
    OnGuess(GuessSide::Shape);
}

void CBoardDlg::OnGuess(GuessSide side) {
    SideControls controls = Side(side);
    const bool keyed = controls.button.HasFocus();
    controls.button.EnableWindow(false);
    const int row = SideRow(side);
    if (row > kRows) {
        return;
    }
    std::array<int, 3> items{};
    for (int column = 0; column < kSlotsPerRow; ++column) {
        items[column] = controls.tiles[SlotIndex(row, column)].GetItem();
    }
    // The coach speaks to the person at the board, not of the computer's guesses.
    const bool coached = !ComputerOnTurn();
    const QString ruledOut = coached ? m_coach.CheckGuess(m_game, side, items) : QString();
    const GuessResult result = side == GuessSide::Color ? m_game.EvaluateColorGuess(items)
                                                        : m_game.EvaluateShapeGuess(items);
    PlaceChips(side, result.row, result.chips);
    // The answer is heard first, then the score and what to do next.
    Tell(BoardText(kGuessAnswered)
             .arg(BoardText(side == GuessSide::Color ? kColorBoardWord : kShapeBoardWord))
             .arg(result.row)
             .arg(ChipsSentence(result.chips)));
    if (!result.sideFinished) {
        PrepareRow(side, SideRow(side));
    } else {
        ShowFinishedSide(side, result);
    }
    // The coach's news comes before what to do next; a row that opens again needs no reminder
    // of how to fill it, so the news stands alone there and the line stays readable.
    const QString news =
        coached ? JoinSentences({ruledOut, m_coach.AfterAnswer(m_game, side, result)}) : QString();
    if (!news.isEmpty()) {
        SetStatusText(result.sideFinished ? JoinSentences({news, m_statusBar.GetText(0)}) : news);
    }
    // A side finished by mouse leaves the keys no place on it either. The computer's guesses
    // leave the player's focus alone.
    if (keyed || (result.sideFinished && !ComputerOnTurn() && HoldsFocus(side))) {
        FocusAfterGuess(side, result);
    }
    EndMove(result);
}

void CBoardDlg::ShowFinishedSide(GuessSide side, const GuessResult& result) {
    SetRowTabStops(side, 0);
    if (!result.turnComplete) {
        FinishSide(side, result);
        return;
    }
    RedrawChart();
    ShowScores();
    m_bArrowTurnDone = true;
    ShowTurnStates();
    TellScore();
    SetStatusText(result.gameOver
                      ? JoinSentences({StatusText(kGameCompleteText), m_coach.GameEndNote()})
                      : StatusText(kPatternCompleteText));
    m_nextPlayerButton.EnableWindow(!result.gameOver);
}

void CBoardDlg::EndMove(const GuessResult& result) {
    UpdateHelpCommands();
    if (result.gameOver) {
        // The last code's news is told before the New High Score prompt opens, and the prompt
        // says it again: a screen reader drops it once the prompt has the focus.
        UpdateRecords(m_speech.TellNow());
    }
}

// The first side finished tells which colours (shapes) the code leaves out.
void CBoardDlg::FinishSide(GuessSide side, const GuessResult& result) {
    if (side == GuessSide::Color) {
        SetStatusText(StatusText(kColorsFinishedText));
        for (int color : result.excluded) {
            MarkColorUnavailable(color);
        }
    } else {
        SetStatusText(StatusText(kShapesFinishedText));
        for (int shape : result.excluded) {
            MarkShapeUnavailable(shape);
        }
    }
    ShowChartSummary();
}

void CBoardDlg::OnNextPlayer() {
    const bool keyed = m_nextPlayerButton.HasFocus();
    ClearBoards();
    m_game.StartTurn();
    PrepareColorRow(1);
    PrepareShapeRow(1);
    ShowTurnIndicator(m_game.CurrentTurn() + 1);
    Tell(TurnNews());
    if (PlayComputerCodeIfDue()) {
        MoveFocusToComputerScore();
    } else if (keyed) {
        MoveFocus(m_paletteTiles[ColorItem(kRed)]);
    }
    UpdateHelpCommands();
}

void CBoardDlg::OnNewGame() {
    StartNewGame();
}

void CBoardDlg::StartNewGame() {
    StartGame(std::nullopt);
}

// A seed deals a game that is known in advance, which only the tests ask for.
void CBoardDlg::StartGame(std::optional<std::uint32_t> seed) {
    m_computer.Stop();
    ResetChart();
    if (seed) {
        m_game.NewGame(*seed);
    } else {
        m_game.NewGame();
    }
    ClearBoards();
    PrepareColorRow(1);
    PrepareShapeRow(1);
    ShowScores();
    ShowTurnIndicator(1);
    m_coach.NewGame();
    UpdateHelpCommands();
}

void CBoardDlg::ClearBoards() {
    // Only what is not empty already changes, and the rows of each board that do are painted
    // again as one piece, not picture by picture. The first rows are marked as the current rows
    // at once (PrepareRow); their slots change picture once, and a screen reader hears one
    // change.
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        SideControls controls = Side(side);
        const auto fresh = [side](const CIconTile& slot) {
            return slot.GetRow() == BoardRowNumber(side, 1) ? IDI_EMBLEM : IDI_SLOT_EMPTY;
        };
        QRect changed;
        for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
            if (controls.tiles[k].GetIcon() != fresh(controls.tiles[k])) {
                changed |= controls.tiles[k].GetRect();
            }
            if (controls.chipIcons[k].GetIcon() != IDI_CHIP_NONE) {
                changed |= controls.chipIcons[k].GetRect();
            }
        }
        if (!changed.isEmpty()) {
            InvalidateRect(changed);
        }
        for (CIconTile& slot : controls.tiles) {
            slot.ClearItem();
            if (fresh(slot) == IDI_SLOT_EMPTY && slot.GetIcon() != IDI_SLOT_EMPTY) {
                slot.SetIcon(IDI_SLOT_EMPTY);
            }
        }
        for (CStatic& chip : controls.chipIcons) {
            if (chip.GetIcon() != IDI_CHIP_NONE) {
                chip.SetIcon(IDI_CHIP_NONE);
            }
        }
    }
    m_colorGuessButton.EnableWindow(false);
    m_shapeGuessButton.EnableWindow(false);
    m_nextPlayerButton.EnableWindow(false);
    SetRowTabStops(GuessSide::Color, 0);
    SetRowTabStops(GuessSide::Shape, 0);
    DescribeSlots();
}

void CBoardDlg::PrepareColorRow(int row) {
    PrepareRow(GuessSide::Color, row);
}

void CBoardDlg::PrepareShapeRow(int row) {
    PrepareRow(GuessSide::Shape, row);
}

void CBoardDlg::PrepareRow(GuessSide side, int row) {
    SideControls controls = Side(side);
    for (int column = 0; column < kSlotsPerRow; ++column) {
        controls.tiles[SlotIndex(row, column)].SetIcon(IDI_EMBLEM);
    }
    SetRowTabStops(side, row);
    SetStatusText(StatusText(kConstructGuessText));
}

void CBoardDlg::PlaceChips(GuessSide board, int row, const std::array<ChipKind, 3>& chips) {
    SideControls controls = Side(board);
    // The row's chips read as one sentence, whichever of them a screen reader comes to.
    const QString sentence = ChipsSentence(chips);
    for (int position = 0; position < kSlotsPerRow; ++position) {
        controls.chipIcons[SlotIndex(row, position)].SetIcon(ChipIcon(chips[position]), sentence);
    }
    DescribeGuessedRow(board, row, chips);
}

void CBoardDlg::UpdateGuessButtons() {
    SetStatusText(StatusText(kAdditionalIconsText));
    UpdateGuessButton(GuessSide::Color, kEnterColorGuessText);
    UpdateGuessButton(GuessSide::Shape, kEnterShapeGuessText);
}

// A finished side keeps its button as it is.
void CBoardDlg::UpdateGuessButton(GuessSide side, const char* readyText) {
    const int row = SideRow(side);
    if (row < 1 || row > kRows) {
        return;
    }
    SideControls controls = Side(side);
    bool full = true;
    for (int column = 0; column < kSlotsPerRow; ++column) {
        full = full && controls.tiles[SlotIndex(row, column)].GetItem() != kNoItem;
    }
    controls.button.EnableWindow(full);
    if (full) {
        SetStatusText(StatusText(readyText));
    }
}

void CBoardDlg::OnChangePlayer1Name() {
    RenamePlayer(1);
}

void CBoardDlg::OnChangePlayer2Name() {
    RenamePlayer(2);
}
