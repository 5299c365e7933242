// The game's dialog templates, its menu and its strings, as the windows build them.
// Every text is marked for translation in the context of the window class that shows it, so a
// translator finds a window's template texts beside those its code shows.
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using enum ControlKind;

constexpr std::uint32_t kModalDialog = ws::POPUP | ws::CAPTION | ws::SYSMENU | ws::MODALFRAME;
constexpr std::uint32_t kReadOnlyNumber =
    ws::BORDER | ws::TABSTOP | cs::ES_READONLY | cs::ES_NUMBER | cs::ES_AUTOHSCROLL;
constexpr std::uint32_t kNameEntry =
    ws::BORDER | ws::TABSTOP | cs::ES_AUTOHSCROLL | cs::ES_NOHIDESEL;

// The templates are put together from pieces that follow a pattern and pieces that do not;
// joining them at compile time keeps each template one constant table.
template <std::size_t... N> constexpr auto Join(const std::array<DlgItemTemplate, N>&... pieces) {
    std::array<DlgItemTemplate, (N + ...)> items{};
    std::size_t next = 0;
    ((std::ranges::copy(pieces, items.begin() + next), next += N), ...);
    return items;
}

// Every picture on the board is an icon control of this one size.
constexpr DlgItemTemplate BoardIcon(int id, int x, int y, int icon, std::uint32_t style = 0) {
    return {id, Icon, "", x, y, 18, 20, style, 0, icon};
}

// ---- Template 102, the board ----

constexpr std::array kColorSlotX{16, 41, 66};
constexpr std::array kColorChipX{88, 104, 120};
constexpr std::array kShapeChipX{256, 272, 288};
constexpr std::array kShapeSlotX{311, 336, 361};

// One guess row of both boards, left to right. Rows are numbered from the bottom (row 1) but
// their ids from the top, so the id offset grows as the row number falls.
constexpr std::array<DlgItemTemplate, 12> GuessRow(int row, int colorY, int shapeY) {
    std::array<DlgItemTemplate, 12> cells{};
    for (int i = 0; i < 3; ++i) {
        cells[i] =
            BoardIcon(ColorSlotId(row, i), kColorSlotX[i], colorY, IDI_SLOT_EMPTY, cs::SS_NOTIFY);
        cells[3 + i] = BoardIcon(ColorChipId(row, i), kColorChipX[i], colorY, IDI_CHIP_NONE);
        cells[6 + i] = BoardIcon(ShapeChipId(row, i), kShapeChipX[i], shapeY, IDI_CHIP_NONE);
        cells[9 + i] =
            BoardIcon(ShapeSlotId(row, i), kShapeSlotX[i], shapeY, IDI_SLOT_EMPTY, cs::SS_NOTIFY);
    }
    return cells;
}

// Top row first. The shape side of the bottom row sits one unit lower than its colour side.
constexpr auto kGuessBoards = Join(
    GuessRow(8, 9, 9), GuessRow(7, 35, 35), GuessRow(6, 60, 60), GuessRow(5, 85, 85),
    GuessRow(4, 110, 110), GuessRow(3, 135, 135), GuessRow(2, 160, 160), GuessRow(1, 184, 185));

// Shapes down, colours across.
constexpr const char* kChartTitle = QT_TRANSLATE_NOOP("CBoardDlg", "Available Colors and Shapes");

constexpr std::array<DlgItemTemplate, kCombinations + 1> ChartOfCombinations() {
    constexpr std::array<int, kColors> columnX{146, 167, 188, 209, 230};
    constexpr std::array<int, kShapes> rowY{14, 34, 54, 74, 94};
    std::array<DlgItemTemplate, kCombinations + 1> chart{};
    chart[0] = {-1, GroupBox, kChartTitle, 141, 5, 114, 110};
    for (int c = 0; c < kCombinations; ++c) {
        chart[c + 1] =
            BoardIcon(ChartCellId(c), columnX[ColorOf(c)], rowY[ShapeOf(c)], ComboIconId(c));
    }
    return chart;
}

// Row by row: each round's label, then player 1's indicator and box, then player 2's.
constexpr auto kScoreGrid = std::to_array<DlgItemTemplate>({
    {-1, GroupBox, "", 141, 117, 114, 100},
    {-1, GroupBox, "", 141, 132, 114, 85},
    {-1, GroupBox, "", 173, 117, 41, 100},
    {-1, Label, QT_TRANSLATE_NOOP("CBoardDlg", "Round"), 147, 125, 22, 8, cs::SS_RIGHT},
    {IDC_PLAYER1_LABEL, Label, QT_TRANSLATE_NOOP("CBoardDlg", "Player 1"), 175, 125, 36, 8,
     cs::SS_CENTER},
    {IDC_PLAYER2_LABEL, Label, QT_TRANSLATE_NOOP("CBoardDlg", "Player 2"), 216, 125, 36, 8,
     cs::SS_CENTER},
    {-1, Label, QT_TRANSLATE_NOOP("CBoardDlg", "One"), 148, 142, 20, 8, cs::SS_RIGHT},
    BoardIcon(IDC_INDICATOR_ROUND1_PLAYER1, 175, 137, IDI_ARROW),
    {IDC_SCORE_ROUND1_PLAYER1, Edit, "", 196, 140, 14, 12, kReadOnlyNumber},
    BoardIcon(IDC_INDICATOR_ROUND1_PLAYER2, 215, 137, IDI_DOT),
    {IDC_SCORE_ROUND1_PLAYER2, Edit, "", 236, 140, 14, 12, kReadOnlyNumber},
    {-1, Label, QT_TRANSLATE_NOOP("CBoardDlg", "Two"), 148, 157, 20, 8, cs::SS_RIGHT},
    BoardIcon(IDC_INDICATOR_ROUND2_PLAYER1, 175, 152, IDI_DOT),
    {IDC_SCORE_ROUND2_PLAYER1, Edit, "", 196, 155, 14, 12, kReadOnlyNumber},
    BoardIcon(IDC_INDICATOR_ROUND2_PLAYER2, 215, 152, IDI_DOT),
    {IDC_SCORE_ROUND2_PLAYER2, Edit, "", 236, 155, 14, 12, kReadOnlyNumber},
    {-1, Label, QT_TRANSLATE_NOOP("CBoardDlg", "Three"), 148, 172, 20, 8, cs::SS_RIGHT},
    BoardIcon(IDC_INDICATOR_ROUND3_PLAYER1, 175, 167, IDI_DOT),
    {IDC_SCORE_ROUND3_PLAYER1, Edit, "", 196, 170, 14, 12, kReadOnlyNumber},
    BoardIcon(IDC_INDICATOR_ROUND3_PLAYER2, 215, 167, IDI_DOT),
    {IDC_SCORE_ROUND3_PLAYER2, Edit, "", 236, 170, 14, 12, kReadOnlyNumber},
    {-1, Label, QT_TRANSLATE_NOOP("CBoardDlg", "Four"), 148, 187, 20, 8, cs::SS_RIGHT},
    BoardIcon(IDC_INDICATOR_ROUND4_PLAYER1, 175, 182, IDI_DOT),
    {IDC_SCORE_ROUND4_PLAYER1, Edit, "", 196, 185, 14, 12, kReadOnlyNumber},
    BoardIcon(IDC_INDICATOR_ROUND4_PLAYER2, 215, 182, IDI_DOT),
    {IDC_SCORE_ROUND4_PLAYER2, Edit, "", 236, 185, 14, 12, kReadOnlyNumber},
    {-1, Label, QT_TRANSLATE_NOOP("CBoardDlg", "Total"), 148, 202, 20, 8, cs::SS_RIGHT},
    {IDC_TOTAL_PLAYER1, Edit, "", 196, 200, 14, 12, kReadOnlyNumber},
    {IDC_TOTAL_PLAYER2, Edit, "", 236, 200, 14, 12, kReadOnlyNumber},
});

// Tiles in item order: red, green, blue, yellow, purple; octagon, heart, club, spade, diamond.
constexpr auto kPalettes = std::to_array<DlgItemTemplate>({
    {-1, GroupBox, QT_TRANSLATE_NOOP("CBoardDlg", "Colors"), 10, 208, 93, 27},
    BoardIcon(IDC_PALETTE_RED, 10, 215, IDI_PALETTE_RED, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_GREEN, 28, 215, IDI_PALETTE_GREEN, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_BLUE, 46, 215, IDI_PALETTE_BLUE, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_YELLOW, 64, 215, IDI_PALETTE_YELLOW, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_PURPLE, 82, 215, IDI_PALETTE_PURPLE, cs::SS_NOTIFY),
    {-1, GroupBox, QT_TRANSLATE_NOOP("CBoardDlg", "Shapes"), 294, 208, 93, 27},
    BoardIcon(IDC_PALETTE_OCTAGON, 294, 215, IDI_PALETTE_OCTAGON, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_HEART, 312, 215, IDI_PALETTE_HEART, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_CLUB, 330, 215, IDI_PALETTE_CLUB, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_SPADE, 348, 215, IDI_PALETTE_SPADE, cs::SS_NOTIFY),
    BoardIcon(IDC_PALETTE_DIAMOND, 366, 215, IDI_PALETTE_DIAMOND, cs::SS_NOTIFY),
});

// The guess buttons' captions name their face bitmaps.
constexpr auto kButtons = std::to_array<DlgItemTemplate>({
    {IDC_COLOR_GUESS, BitmapButton, "COLORGUESS", 107, 214, 28, 20, ws::TABSTOP},
    {IDC_SHAPE_GUESS, BitmapButton, "SHAPEGUESS", 260, 214, 28, 20, ws::TABSTOP},
    {IDC_NEXT_PLAYER, PushButton, QT_TRANSLATE_NOOP("CBoardDlg", "Next Player"), 141, 221, 114, 14,
     ws::TABSTOP},
});

constexpr auto kBoardItems =
    Join(kGuessBoards, ChartOfCombinations(), kScoreGrid, kPalettes, kButtons);
static_assert(kBoardItems.size() == 166);

// ---- The smaller dialogs, controls in creation (tab) order ----

constexpr auto kAboutItems = std::to_array<DlgItemTemplate>({
    {IDC_ABOUT_EMBLEM, Icon, "", 10, 25, 18, 20, 0, 0, IDI_EMBLEM},
    {-1, Label, QT_TRANSLATE_NOOP("CAboutDlg", "Quillion v. 1.0"), 40, 10, 105, 8,
     cs::SS_NOPREFIX | ws::GROUP},
    {-1, Label, QT_TRANSLATE_NOOP("CAboutDlg", "Copyright © 1996 Marrowby"), 40, 26, 141, 8,
     ws::GROUP},
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 153, 7, 57, 14,
     ws::TABSTOP | ws::GROUP},
    {-1, Label, QT_TRANSLATE_NOOP("CAboutDlg", "By the Marrowby games team"), 40, 40, 110, 8,
     ws::GROUP},
    // The terms under which the game may be copied, each line within its label.
    {-1, Label, QT_TRANSLATE_NOOP("CAboutDlg", "This game is free software: you may"), 40, 55, 150,
     8, ws::GROUP},
    {-1, Label, QT_TRANSLATE_NOOP("CAboutDlg", "copy and change it under the GNU GPL,"), 40, 63,
     159, 8, ws::GROUP},
    {-1, Label, QT_TRANSLATE_NOOP("CAboutDlg", "version 3 or later. There is NO WARRANTY."), 40, 71,
     171, 8, ws::GROUP},
});

constexpr auto kInstructionsItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("CInstructionsDlg", "OK"), 50, 225, 175, 14,
     ws::TABSTOP},
    {IDC_INSTRUCTIONS_EMBLEM, Icon, "", 125, 10, 18, 20, 0, ws::EX_DLGMODALFRAME, IDI_EMBLEM},
    {-1, Icon, "", 50, 10, 18, 20, 0, ws::EX_DLGMODALFRAME,
     ComboIconId(Combination(kBlue, kSpade))},
    {-1, Icon, "", 200, 10, 18, 20, 0, ws::EX_DLGMODALFRAME,
     ComboIconId(Combination(kPurple, kOctagon))},
    {IDC_INSTRUCTIONS_LIST, ListBox, "", 10, 40, 255, 160,
     ws::BORDER | ws::VSCROLL | ws::TABSTOP | cs::LBS_NOTIFY | cs::LBS_MULTIPLESEL |
         cs::LBS_NOINTEGRALHEIGHT,
     ws::EX_DLGMODALFRAME},
    {IDC_DISCLAIMER_RADIO, RadioButton, QT_TRANSLATE_NOOP("CInstructionsDlg", "&Disclaimer"), 18,
     208, 48, 10, ws::GROUP},
    {IDC_EXAMPLE_RADIO, RadioButton, QT_TRANSLATE_NOOP("CInstructionsDlg", "&Example"), 216, 209,
     43, 10},
    {IDC_RULES_RADIO, RadioButton, QT_TRANSLATE_NOOP("CInstructionsDlg", "The &Rules"), 113, 209,
     49, 10},
});

constexpr auto kHighScoresItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("CHighScoresDlg", "OK"), 45, 200, 165, 14, ws::TABSTOP},
    {IDC_COMBINED_RADIO, RadioButton, QT_TRANSLATE_NOOP("CHighScoresDlg", "&Combined"), 105, 180,
     47, 10, ws::GROUP},
    {IDC_PLAYER1_RADIO, RadioButton, QT_TRANSLATE_NOOP("CHighScoresDlg", "Player &1"), 25, 180, 41,
     10},
    {IDC_PLAYER2_RADIO, RadioButton, QT_TRANSLATE_NOOP("CHighScoresDlg", "Player &2"), 190, 180, 41,
     10},
    {IDC_SCORE_LIST, ListView, "", 10, 55, 235, 115,
     cs::LVS_REPORT | cs::LVS_NOSORTHEADER | ws::BORDER | ws::TABSTOP, ws::EX_DLGMODALFRAME},
    {-1, Icon, "", 40, 5, 18, 20, 0, ws::EX_DLGMODALFRAME, ComboIconId(Combination(kGreen, kClub))},
    {IDC_HIGH_SCORES_EMBLEM, Icon, "", 115, 5, 18, 20, 0, ws::EX_DLGMODALFRAME, IDI_EMBLEM},
    {-1, Icon, "", 190, 5, 18, 20, 0, ws::EX_DLGMODALFRAME,
     ComboIconId(Combination(kYellow, kHeart))},
    {-1, Label, QT_TRANSLATE_NOOP("CHighScoresDlg", "Games Played"), 25, 38, 46, 8},
    {IDC_GAMES_PLAYED, Edit, "", 80, 35, 30, 14, kReadOnlyNumber},
    {-1, Label, QT_TRANSLATE_NOOP("CHighScoresDlg", "Average Score"), 140, 38, 48, 8},
    {IDC_AVERAGE_SCORE, Edit, "", 195, 35, 30, 14, kReadOnlyNumber},
});

// The icon is the board's green disc until the dialog shows the game's spare combination.
constexpr auto kNewHighScoreItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("CNewHighScoreDlg", "OK"), 35, 75, 115, 14,
     ws::TABSTOP | ws::DISABLED},
    {-1, Label,
     QT_TRANSLATE_NOOP("CNewHighScoreDlg", "Congratulations! You have reached the coveted"), 16, 32,
     152, 8},
    {IDC_NEW_HIGH_SCORE_ICON, Icon, "", 80, 5, 18, 20, 0, ws::EX_DLGMODALFRAME, IDI_SLOT_GREEN},
    // Wide enough for the sans font it is drawn in here (which runs wider), and still centred.
    {-1, Label, QT_TRANSLATE_NOOP("CNewHighScoreDlg", "high score list. Please enter your name."),
     30, 40, 128, 8},
    {IDC_NEW_HIGH_SCORE_NAME, Edit, "", 20, 55, 145, 14, kNameEntry},
});

constexpr auto kTutorialItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("CTutorialDlg", "OK"), 25, 90, 50, 14, ws::TABSTOP},
    {IDCANCEL, PushButton, QT_TRANSLATE_NOOP("CTutorialDlg", "Cancel"), 135, 90, 50, 14,
     ws::TABSTOP},
    {IDC_TUTORIAL_TEXT, Edit, "", 6, 5, 199, 80,
     cs::ES_MULTILINE | cs::ES_READONLY | ws::VSCROLL | cs::ES_AUTOVSCROLL | ws::BORDER |
         ws::TABSTOP},
});

// OK stays disabled until the dialog is shown.
constexpr auto kPlayerNameItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("CPlayerNameDlg", "OK"), 35, 70, 80, 14,
     ws::TABSTOP | ws::DISABLED},
    {-1, Label, QT_TRANSLATE_NOOP("CPlayerNameDlg", "Please enter player name."), 35, 35, 85, 8},
    {IDC_PLAYER_NAME_EMBLEM, Icon, "", 60, 5, 25, 23, 0, ws::EX_DLGMODALFRAME, IDI_EMBLEM},
    {IDC_PLAYER_NAME_EDIT, Edit, "", 20, 50, 110, 14, kNameEntry},
});

constexpr const char* kFont = "MS Sans Serif";

constexpr auto kTemplates = std::to_array<DlgTemplate>({
    {IDD_ABOUTBOX, QT_TRANSLATE_NOOP("CAboutDlg", "About the Vantor Game"), 217, 86, kFont, 8,
     kModalDialog, 0, 0, kAboutItems},
    {IDD_BOARD, QT_TRANSLATE_NOOP("CBoardDlg", "Quillion"), 393, 253, kFont, 8,
     ws::POPUP | ws::VISIBLE | ws::CAPTION | ws::SYSMENU | ws::MINIMIZEBOX | ws::MODALFRAME,
     ws::EX_APPWINDOW | ws::EX_STATICEDGE | ws::EX_CLIENTEDGE | ws::EX_CONTEXTHELP, IDR_BOARD_MENU,
     kBoardItems},
    {IDD_INSTRUCTIONS, QT_TRANSLATE_NOOP("CInstructionsDlg", "Instructions"), 277, 247, kFont, 8,
     kModalDialog, ws::EX_STATICEDGE, 0, kInstructionsItems},
    {IDD_HIGH_SCORES, QT_TRANSLATE_NOOP("CHighScoresDlg", "High Scores"), 257, 221, kFont, 8,
     kModalDialog, ws::EX_STATICEDGE, 0, kHighScoresItems},
    {IDD_NEW_HIGH_SCORE, QT_TRANSLATE_NOOP("CNewHighScoreDlg", "New High Score"), 186, 95, kFont, 8,
     kModalDialog, ws::EX_STATICEDGE, 0, kNewHighScoreItems},
    // The tutorial's prompt can be dragged by its title bar but offers no way to close it.
    {IDD_TUTORIAL, QT_TRANSLATE_NOOP("CTutorialDlg", "Tutorial"), 213, 111, kFont, 6,
     ws::POPUP | ws::CAPTION, ws::EX_STATICEDGE, 0, kTutorialItems},
    {IDD_PLAYER_NAME, QT_TRANSLATE_NOOP("CPlayerNameDlg", "Enter New Player Name"), 152, 90, kFont,
     8, ws::CAPTION | ws::SYSMENU | ws::MODALFRAME, 0, 0, kPlayerNameItems},
});

// ---- Menu 180 ----

constexpr MenuItemTemplate kSeparator{nullptr, 0};

constexpr auto kGameMenu = std::to_array<MenuItemTemplate>({
    {QT_TRANSLATE_NOOP("CBoardDlg", "&New Game"), ID_GAME_NEW},
    kSeparator,
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Hint"), ID_GAME_HINT, 0, "Ctrl+H"},
    {QT_TRANSLATE_NOOP("CBoardDlg", "Show &Possibilities"), ID_GAME_SHOW_POSSIBILITIES, kMenuCheck},
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Give Up"), ID_GAME_GIVE_UP},
    kSeparator,
    {QT_TRANSLATE_NOOP("CBoardDlg", "E&xit"), ID_GAME_EXIT},
});

constexpr auto kInformationMenu = std::to_array<MenuItemTemplate>({
    {QT_TRANSLATE_NOOP("CBoardDlg", "&High Scores"), ID_INFO_HIGH_SCORES},
    kSeparator,
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Instructions"), ID_INFO_INSTRUCTIONS},
    kSeparator,
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Begin Tutorial"), ID_INFO_TUTORIAL},
});

constexpr auto kPlayerNamesMenu = std::to_array<MenuItemTemplate>({
    {QT_TRANSLATE_NOOP("CBoardDlg", "Change Player &1 Name"), ID_PLAYER1_NAME},
    {QT_TRANSLATE_NOOP("CBoardDlg", "Change Player &2 Name"), ID_PLAYER2_NAME},
    kSeparator,
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Computer Plays Player 2"), ID_COMPUTER_PLAYER2, kMenuCheck},
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Easy"), ID_COMPUTER_EASY, kMenuRadio},
    {QT_TRANSLATE_NOOP("CBoardDlg", "E&xpert"), ID_COMPUTER_EXPERT, kMenuRadio},
});

constexpr auto kBoardMenu = std::to_array<MenuTemplate>({
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Game"), kGameMenu},
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Information"), kInformationMenu},
    {QT_TRANSLATE_NOOP("CBoardDlg", "&Player Names"), kPlayerNamesMenu},
});

// ---- String table ----

struct StringResource {
    int id;
    const char* text;
};

constexpr auto kStrings = std::to_array<StringResource>({
    {IDS_ABOUTBOX, QT_TRANSLATE_NOOP("CBoardDlg", "&About Zelk...")},
});

} // namespace

const DlgTemplate* FindDialogTemplate(int templateId) {
    for (const DlgTemplate& dialog : kTemplates) {
        if (dialog.id == templateId) {
            return &dialog;
        }
    }
    return nullptr;
}

std::span<const MenuTemplate> FindMenu(int menuId) {
    if (menuId == IDR_BOARD_MENU) {
        return kBoardMenu;
    }
    return {};
}

const char* LoadResString(int stringId) {
    for (const StringResource& string : kStrings) {
        if (string.id == stringId) {
            return string.text;
        }
    }
    return "";
}
