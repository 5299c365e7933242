// The game board: its controls and start-up, and the turn controller that draws the game
// model onto them. Its keys are in BoardKeys.cpp, its chart and score grid in BoardChart.cpp.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "board/PlayTexts.h"
#include "board/StatusTexts.h"
#include "info/AboutDlg.h"
#include "records/EndOfGame.h"
#include "records/KeptRecords.h"
#include "records/NameEntry.h"
#include "records/NewHighScoreDlg.h"
#include "records/PlayerNameDlg.h"
#include "records/RecordsLayout.h"
#include "records/StoreMessages.h"
#include "resources/DialogTemplates.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"
#include "tutorial/TutorialPlayer.h"

#include <QTimer>
#include <algorithm>
#include <ctime>
#include <utility>

namespace {

constexpr std::array<int, 2> kNameLabelIds{IDC_PLAYER1_LABEL, IDC_PLAYER2_LABEL};
constexpr const char* kCombinedName = "Combined";

// Dialog base units, in pixels, of the 8-point font the board's layout was made with.
constexpr double kLayoutBaseUnitX = 6.0;
constexpr double kLayoutBaseUnitY = 13.0;
constexpr int kSpareDeckPosition = CGameModel::kDeckSize - 1;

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

// The names are UTF-8 in a 16-byte field: 15 bytes, never part of a character.
QString FitName(const QString& name) {
    return QString::fromStdString(FitText(name.toUtf8().toStdString(), kPlayerNameChars));
}

std::string ToRecordText(const QString& text) {
    return text.toUtf8().toStdString();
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
        items[column] = controls.tiles[SlotIndex(row, column)].m_nItem;
    }
    const QString ruledOut = m_coach.CheckGuess(m_game, side, items);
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
    const QString news = JoinSentences({ruledOut, m_coach.AfterAnswer(m_game, side, result)});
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
        // The last code's news is heard before the New High Score prompt speaks.
        m_speech.TellNow();
        UpdateRecords();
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
    if (keyed) {
        MoveFocus(m_paletteTiles[ColorItem(kRed)]);
    }
    PlayComputerCodeIfDue();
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
    // The first rows are marked as the current rows at once (PrepareRow); their slots change
    // picture once, and a screen reader hears one change.
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (CIconTile& slot : Side(side).tiles) {
            slot.ClearItem();
            if (slot.m_nRow != BoardRowNumber(side, 1)) {
                slot.SetIcon(IDI_SLOT_EMPTY);
            }
        }
    }
    for (std::array<CStatic, 24>* chips : {&m_colorChipIcons, &m_shapeChipIcons}) {
        for (CStatic& chip : *chips) {
            chip.SetIcon(IDI_CHIP_NONE);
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
        full = full && controls.tiles[SlotIndex(row, column)].m_nItem != kNoItem;
    }
    controls.button.EnableWindow(full);
    if (full) {
        SetStatusText(StatusText(readyText));
    }
}

// A game against the computer enters player 2's and the combined tables under the computer's
// name, which nobody is asked for. A game played with a hint is not the players' own: it
// stays out of the records.
void CBoardDlg::UpdateRecords() {
    if (m_coach.GameWasHinted()) {
        return;
    }
    CNewHighScoreDlg prompt;
    const bool computer = m_bComputerPlays;
    const FinishedGame game{{m_game.player1Total, m_game.player2Total, m_game.combinedTotal},
                            {ToRecordText(m_playerNames[0]),
                             computer ? kComputerName : ToRecordText(m_playerNames[1]),
                             computer ? kComputerName : kCombinedName},
                            FormatDateText(std::time(nullptr))};
    const int spareIcon = DeckIcon(kSpareDeckPosition);
    const RecordsResult stored = FinishGame(game, [&](int table, const std::string& defaultName) {
        if (computer && table != 0) {
            return defaultName;
        }
        qstrncpy(prompt.m_szName, defaultName.c_str(), sizeof prompt.m_szName);
        prompt.SetComboIcon(spareIcon);
        prompt.SetEntry(table, game.scores[static_cast<std::size_t>(table)]);
        prompt.DoModal();
        return std::string(prompt.m_szName);
    });
    ShowStoreMessage(nullptr, stored.message);
}

void CBoardDlg::paintEvent(QPaintEvent* event) {
    CDialog::paintEvent(event);
    if (!m_bRecordsChecked) {
        m_bRecordsChecked = true;
        QTimer::singleShot(0, this, [this] { CheckRecords(); });
    }
}

// A store moved aside after its check was not where the names came from, and a merged
// recovery file may hold newer ones: they are read again.
void CBoardDlg::CheckRecords() {
    bool movedAside = false;
    const RecordsResult checked = CheckRecordsAtStart(movedAside);
    if (movedAside || !checked.message.isEmpty()) {
        std::array<std::string, 2> storedNames;
        LoadStartNames(storedNames);
        for (int p = 0; p < 2; ++p) {
            m_playerNames[p] = FitName(QString::fromStdString(storedNames[p]));
            ShowPlayerName(p + 1);
        }
    }
    ShowStoreMessage(nullptr, JoinMessages(std::exchange(m_startMessage, {}), checked.message));
}

void CBoardDlg::OnChangePlayer1Name() {
    RenamePlayer(1);
}

void CBoardDlg::OnChangePlayer2Name() {
    RenamePlayer(2);
}

// Cancel applies and stores the name as well: the prompt starts with the current one.
void CBoardDlg::RenamePlayer(int player) {
    const int entry = player - 1;
    CPlayerNameDlg dialog;
    qstrncpy(dialog.m_szName, m_playerNames[entry].toUtf8().constData(), sizeof dialog.m_szName);
    dialog.DoModal();
    if (dialog.m_szName[0] == '\0') {
        return;
    }
    m_playerNames[entry] = FitName(QString::fromUtf8(dialog.m_szName));
    ShowPlayerName(player);
    ShowStoreMessage(nullptr, StorePlayerName(player, ToRecordText(m_playerNames[entry])).message);
}

QString CBoardDlg::ShownPlayerName(int player) const {
    return player == 2 && m_bComputerPlays ? ShownName(QLatin1String(kComputerName))
                                           : ShownName(m_playerNames[player - 1]);
}

void CBoardDlg::ShowPlayerName(int player) {
    m_nameLabels[player - 1].SetWindowText(ShownPlayerName(player));
    NameScoresAndTurns(player);
}

void CBoardDlg::OnTutorial() {
    m_bTutorialPlaying = true;
    UpdateHelpCommands();
    PlayTutorial(*this);
    Tell(BoardText(kTutorialOverNews));
    Tell(BoardText(kNewGameNews));
    Tell(TurnNews());
    m_bTutorialPlaying = false;
    UpdateHelpCommands();
}

// The offsets are pixels of the font the board was laid out with; this board is drawn in
// another font, so they grow or shrink with its dialog units.
QPoint CBoardDlg::ScreenPointFromLayout(QPoint layoutPixels) const {
    const QRect baseUnits = MapDialogRect(QRect(0, 0, 4, 8));
    return frameGeometry().topLeft() +
           QPoint(qRound(layoutPixels.x() * baseUnits.width() / kLayoutBaseUnitX),
                  qRound(layoutPixels.y() * baseUnits.height() / kLayoutBaseUnitY));
}

void CBoardDlg::ShowSlotIcon(GuessSide side, int row, int column, int iconId) {
    Side(side).tiles[SlotIndex(row, column)].SetIcon(iconId);
}

void CBoardDlg::EnableButton(int controlId, bool enable) {
    switch (controlId) {
    case IDC_COLOR_GUESS:
        m_colorGuessButton.EnableWindow(enable);
        break;
    case IDC_SHAPE_GUESS:
        m_shapeGuessButton.EnableWindow(enable);
        break;
    case IDC_NEXT_PLAYER:
        m_nextPlayerButton.EnableWindow(enable);
        break;
    default:
        break;
    }
}
