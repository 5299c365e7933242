// CBoardDlg: the game board, the program's main window, and the turn controller behind it.
#pragma once

#include "board/IconTile.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "rules/GameModel.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

class CTutorialDlg;
struct TutorialAction;
struct TutorialStep;

class CBoardDlg : public CDialog {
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

    void OnColorGuess();
    void OnShapeGuess();
    void OnNextPlayer();
    void OnNewGame();
    void OnTutorial();
    void OnChangePlayer1Name();
    void OnChangePlayer2Name();

    void ClearBoards();
    void PrepareColorRow(int row);
    void PrepareShapeRow(int row);
    void PlaceChips(GuessSide board, int row, const std::array<ChipKind, 3>& chips);
    void ResetChart();
    void MarkUnavailable(int combination);
    void MarkColorUnavailable(int color);
    void MarkShapeUnavailable(int shape);
    void RedrawChart();
    void ShowScores();
    void ShowTurnIndicator(int turnPlusOne);
    // The chart icon of a combination, or with `isCombination` false of the combination at deck
    // position `value`.
    int ComboIcon(int value, bool isCombination) const;
    void UpdateGuessButtons();
    void UpdateRecords();
    void SetStatusText(const QString& text);

    const CGameModel& Game() const { return m_game; }
    // The New Game steps with a known deal, so that tests can play a game they know.
    void DealSeededGame(std::uint32_t seed);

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
    CStatusBarCtrl m_statusBar;
    int m_hAppIcon;

private:
    struct SideControls {
        std::array<CIconTile, 24>& tiles;
        std::array<CStatic, 24>& chipIcons;
        CBitmapButton& button;
    };
    SideControls Side(GuessSide side);
    // The model's row counter of the side: its open row 1-8, or 11-20 once it is finished.
    int SideRow(GuessSide side) const;

    void OnGuess(GuessSide side);
    void FinishSide(GuessSide side, const GuessResult& result);
    void PrepareRow(GuessSide side, int row);
    void UpdateGuessButton(GuessSide side, const char* readyText);
    void StartNewGame(std::optional<std::uint32_t> seed);
    void AppendAboutItem();
    void InitializeTiles();
    void DescribeControls();
    void RenamePlayer(int player);
    void RunTutorialActions(std::span<const TutorialAction> actions);
    void RunTutorialAction(const TutorialAction& action);
    bool ShowTutorialPrompt(CTutorialDlg& prompt, const TutorialStep& step);
    CWnd* ButtonById(int id);
};
