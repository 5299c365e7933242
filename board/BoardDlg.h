// CBoardDlg: the game board, the program's main window, and the turn controller behind it.
#pragma once

#include "board/BoardSpeech.h"
#include "board/Coach.h"
#include "board/ComputerPlayer.h"
#include "board/ComputerSeat.h"
#include "board/IconTile.h"
#include "board/TileHost.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "rules/GameModel.h"
#include "tutorial/TutorialBoard.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The tiles, the tutorial and the computer player reach the board only through the interfaces
// it offers them.
class CBoardDlg : public CDialog, private CTileHost, private CTutorialBoard, private CComputerSeat {
    Q_OBJECT
public:
    explicit CBoardDlg(QWidget* parent = nullptr);
    ~CBoardDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnSysCommand(unsigned id, long lParam) override;
    // The board's buttons and private commands; menu commands pass on to the application.
    bool OnCommand(int id) override;
    void OnClose() override;
    // Escape: asks the Exit question while a game is in progress, else closes at once.
    void OnCancel() override;
    void OnDestroy() override;

    // Whether a game is under way that would be lost: an icon placed or a guess in, and not over
    // (switching the computer asks the New Game question then, Escape the Exit one).
    bool GameInProgress() const;
    // While the computer plays its code, the board takes no player's input but the menus.
    bool ComputerOnTurn() const { return m_computer.IsPlaying(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The board tests' one way in: they look at the controls and deal games they know.
    friend class BoardProbe;

    void OnColorGuess();
    void OnShapeGuess();
    void OnNextPlayer();
    void OnNewGame();
    void OnTutorial();
    void OnChangePlayer1Name();
    void OnChangePlayer2Name();
    void CheckRecords();

    // CTileHost
    int AcceptingRow(GuessSide side) const override;
    void UpdateGuessButtons() override;
    void SetStatusText(const QString& text) override;
    void Tell(const QString& news) override;
    QString PlaceOf(const CIconTile& slot) const override;
    CIconTile* FirstEmptySlot(GuessSide side) override;
    CIconTile* TileBeside(const CIconTile& tile, int columns, int rows) override;
    bool TakesPlayerInput() const override { return !ComputerOnTurn(); }

    // CTutorialBoard
    void StartNewGame() override;
    void ShowSlotIcon(GuessSide side, int row, int column, int iconId) override;
    void PlaceChips(GuessSide side, int row, const std::array<ChipKind, 3>& chips) override;
    void MarkUnavailable(int combination, ChartMark mark) override;
    void EnableButton(int controlId, bool enable) override;
    void ShowTurnScore(int turn, int score) override;
    void ShowTurnIndicator(int turnPlusOne) override;
    QPoint ScreenPointFromLayout(QPoint layoutPixels) const override;

    // CComputerSeat, and the computer's menu items (BoardComputer.cpp).
    const CGameModel& GameOnBoard() const override { return m_game; }
    std::array<int, 3> CurrentRowItems(GuessSide side) override;
    void PutItem(int item) override;
    void PressGuessButton(GuessSide side) override;
    void ComputerTurnPlayed() override;
    bool PlayerIsBusyElsewhere() const override;
    bool StartStepTimer(int periodMs, std::function<void()> onTick) override;
    void StopStepTimer() override;
    void LoadComputerOptions();
    void OnComputerPlaysPlayer2();
    void OnComputerLevel(ComputerLevel level);
    void ShowComputerOptions();
    // After Next Player: the computer takes player 2's codes.
    bool PlayComputerCodeIfDue();
    void MoveFocusToComputerScore();

    struct SideControls {
        std::array<CIconTile, 24>& tiles;
        std::array<CStatic, 24>& chipIcons;
        CBitmapButton& button;
    };
    SideControls Side(GuessSide side);
    // The model's row counter of the side: its open row 1-8, or 11-20 once it is finished.
    int SideRow(GuessSide side) const;

    void OnGuess(GuessSide side);
    // A side finished by its guess or given up: the chart, the scores and what comes next.
    void ShowFinishedSide(GuessSide side, const GuessResult& result);
    void FinishSide(GuessSide side, const GuessResult& result);
    // What every move ends with: the help commands for the new state, the records at the end.
    void EndMove(const GuessResult& result);
    void StartGame(std::optional<std::uint32_t> seed);
    void ClearBoards();
    void PrepareColorRow(int row);
    void PrepareShapeRow(int row);
    void PrepareRow(GuessSide side, int row);
    void UpdateGuessButton(GuessSide side, const char* readyText);
    void UpdateRecords(const QString& lastNews);
    void AppendAboutItem();
    void InitializeTiles();

    // The keys (BoardKeys.cpp).
    void OfferKeys();
    void SetRowTabStops(GuessSide side, int row);
    // After a guess or Next Player pressed by key: the focus goes where the keys go on.
    void FocusAfterGuess(GuessSide side, const GuessResult& result);
    bool HoldsFocus(GuessSide side);
    void MoveFocus(CWnd& to);

    // The solver's help: Hint, Show Possibilities and Give Up (BoardHelp.cpp).
    void LoadHelpOptions();
    void OnHint();
    void OnShowPossibilities();
    void OnGiveUp();
    void UpdateHelpCommands();
    // The open side the help is for (CCoach::SideToHelp); none during the tutorial or while
    // the computer plays.
    std::optional<GuessSide> SideToHelp();

    // The chart and the score grid (BoardChart.cpp).
    void ResetChart();
    void MarkColorUnavailable(int color);
    void MarkShapeUnavailable(int shape);
    void RedrawChart();
    void MarkChartCell(int combination, ChartMark mark);
    void ShowScores();
    // The arrow's turn done or not, as the indicators and score boxes say it.
    void ShowTurnStates();
    // The chart icon of combination 0-24, and of the combination at deck position 0-24.
    int ChartIcon(int combination) const;
    int DeckIcon(int position) const;

    // What a screen reader hears (BoardSpeech.cpp).
    void DescribeControls();
    void DescribeSlots();
    void DescribeGuessedRow(GuessSide side, int row, const std::array<ChipKind, 3>& chips);
    void ShowTips();
    QString ChipsSentence(const std::array<ChipKind, 3>& chips) const;
    void NameScoresAndTurns(int player);
    QString TurnState(int turn) const;
    void DescribeTurnStates();
    // "Player 2, round 1." for the turn being played, and the score of the code just broken.
    QString TurnNews() const;
    void TellScore();
    QString ChartCellName(int combination, ChartMark mark) const;
    void ShowChartSummary();
    void FindChartBox();

    // The player's name as the board shows it: the computer's when it plays player 2.
    QString ShownPlayerName(int player) const;
    void ShowPlayerName(int player);
    void RenamePlayer(int player);

    std::array<CIconTile, 10> m_paletteTiles;
    CBitmapButton m_colorGuessButton;
    CBitmapButton m_shapeGuessButton;
    std::array<CStatic, 8> m_turnIndicators;
    std::array<CEdit, 10> m_scoreBoxes; // turns 0-7, then the totals of player 1 and 2
    CButton m_nextPlayerButton;
    std::array<CStatic, 25> m_chartCells;
    std::array<CIconTile, 24> m_colorSlots; // (row - 1) x 3 + column
    std::array<CIconTile, 24> m_shapeSlots;
    std::array<CStatic, 24> m_shapeChipIcons;
    std::array<CStatic, 24> m_colorChipIcons;
    std::array<CStatic, 2> m_nameLabels;
    CGameModel m_game;
    std::array<QString, 2> m_playerNames;
    QString m_startMessage;        // what the store said as the board opened
    bool m_bRecordsChecked = true; // the store's check after the first painting is under way
    CStatusBarCtrl m_statusBar;
    CCoach m_coach;
    bool m_bTutorialPlaying = false;
    int m_hAppIcon;
    bool m_bComputerPlays = false; // the computer plays player 2
    CComputerPlayer m_computer{*this};
    CBoardSpeech m_speech{m_statusBar};
    CButton m_chartBox;   // the chart's group box
    int m_nArrowTurn = 0; // the turn whose indicator shows the arrow
    bool m_bArrowTurnDone = false;
};
