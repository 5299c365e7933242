// Every resource, control, command and timer id of the game, in one place.
#pragma once

#include "platform/CommandIds.h" // OK, Cancel, help and the system commands are the platform's
#include "rules/Vocabulary.h"

#include <array>

// Dialog templates, menu, strings and bitmaps.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_BOARD = 102;
inline constexpr int IDD_INSTRUCTIONS = 187;
inline constexpr int IDD_HIGH_SCORES = 188;
inline constexpr int IDD_NEW_HIGH_SCORE = 189;
inline constexpr int IDD_TUTORIAL = 192;
inline constexpr int IDD_PLAYER_NAME = 208;
inline constexpr int IDR_BOARD_MENU = 180;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDB_RATINGS = 190;

// Icons.
inline constexpr int IDI_APP = 128;
inline constexpr int IDI_SLOT_EMPTY = 129;
inline constexpr int IDI_SLOT_RED = 130;
inline constexpr int IDI_SLOT_BLUE = 131;
inline constexpr int IDI_SLOT_GREEN = 132;
inline constexpr int IDI_SLOT_YELLOW = 133;
inline constexpr int IDI_SLOT_PURPLE = 134;
inline constexpr int IDI_CHIP_NONE = 142;
inline constexpr int IDI_CHIP_BLACK = 143;
inline constexpr int IDI_CHIP_WHITE = 144;
inline constexpr int IDI_CHIP_MISS = 145;
inline constexpr int IDI_SLOT_DIAMOND = 146;
inline constexpr int IDI_SLOT_CLUB = 147;
inline constexpr int IDI_SLOT_SPADE = 148;
inline constexpr int IDI_SLOT_OCTAGON = 149;
inline constexpr int IDI_SLOT_HEART = 150;
inline constexpr int IDI_COMBO_FIRST = 151; // 151-170 for combinations 0-19, 172-176 for 20-24
// The chart icon of combination 0-24: there is no icon 171, so the diamonds start one id later.
constexpr int ComboIconId(int combination) {
    return IDI_COMBO_FIRST + combination + (ShapeOf(combination) >= kDiamond ? 1 : 0);
}
inline constexpr int IDI_DOT = 178;
inline constexpr int IDI_ARROW = 179;
inline constexpr int IDI_EMBLEM = 191; // emblem frame 0, also the current row's empty slot
inline constexpr int IDI_EMBLEM_2 = 193;
inline constexpr int IDI_EMBLEM_3 = 194;
inline constexpr int IDI_EMBLEM_4 = 195;
inline constexpr int IDI_EMBLEM_5 = 196;
inline constexpr int IDI_PALETTE_DIAMOND = 197;
inline constexpr int IDI_PALETTE_OCTAGON = 198;
inline constexpr int IDI_PALETTE_HEART = 199;
inline constexpr int IDI_PALETTE_CLUB = 200;
inline constexpr int IDI_PALETTE_SPADE = 201;
inline constexpr int IDI_PALETTE_PURPLE = 202;
inline constexpr int IDI_PALETTE_RED = 203;
inline constexpr int IDI_PALETTE_YELLOW = 204;
inline constexpr int IDI_PALETTE_GREEN = 205;
inline constexpr int IDI_PALETTE_BLUE = 206;
inline constexpr int IDI_USED = 207;

// The icon a guess slot shows while it holds an item, and the icon of the item's palette
// tile, by item number.
inline constexpr std::array<int, kItems> kSlotIcons{
    IDI_SLOT_RED,     IDI_SLOT_GREEN, IDI_SLOT_BLUE, IDI_SLOT_YELLOW, IDI_SLOT_PURPLE,
    IDI_SLOT_OCTAGON, IDI_SLOT_HEART, IDI_SLOT_CLUB, IDI_SLOT_SPADE,  IDI_SLOT_DIAMOND};
inline constexpr std::array<int, kItems> kPaletteIcons{
    IDI_PALETTE_RED,    IDI_PALETTE_GREEN,   IDI_PALETTE_BLUE,  IDI_PALETTE_YELLOW,
    IDI_PALETTE_PURPLE, IDI_PALETTE_OCTAGON, IDI_PALETTE_HEART, IDI_PALETTE_CLUB,
    IDI_PALETTE_SPADE,  IDI_PALETTE_DIAMOND};

// Board controls (template 102).
inline constexpr int IDC_COLOR_SLOT_TOP = 1001; // + 3 x (8 - row) + column
inline constexpr int IDC_COLOR_GUESS = 1025;
inline constexpr int IDC_COLOR_CHIP_TOP = 1029; // + 3 x (8 - row) + position
inline constexpr int IDC_CHART_FIRST = 1053;    // + combination index
inline constexpr int IDC_SHAPE_CHIP_TOP = 1078; // + 3 x (8 - row) + position
inline constexpr int IDC_SHAPE_SLOT_TOP = 1102; // + 3 x (8 - row) + column
inline constexpr int IDC_SHAPE_GUESS = 1129;
inline constexpr int IDC_NEXT_PLAYER = 1130;
inline constexpr int IDC_SCORE_ROUND1_PLAYER1 = 1131;
inline constexpr int IDC_PALETTE_RED = 1132;
inline constexpr int IDC_SCORE_ROUND2_PLAYER1 = 1133;
inline constexpr int IDC_PALETTE_GREEN = 1134;
inline constexpr int IDC_SCORE_ROUND3_PLAYER1 = 1135;
inline constexpr int IDC_PALETTE_BLUE = 1136;
inline constexpr int IDC_SCORE_ROUND4_PLAYER1 = 1137;
inline constexpr int IDC_PALETTE_YELLOW = 1138;
inline constexpr int IDC_SCORE_ROUND1_PLAYER2 = 1139;
inline constexpr int IDC_PALETTE_PURPLE = 1140;
inline constexpr int IDC_SCORE_ROUND2_PLAYER2 = 1141;
inline constexpr int IDC_PALETTE_OCTAGON = 1142;
inline constexpr int IDC_SCORE_ROUND3_PLAYER2 = 1143;
inline constexpr int IDC_PALETTE_HEART = 1144;
inline constexpr int IDC_SCORE_ROUND4_PLAYER2 = 1145;
inline constexpr int IDC_PALETTE_CLUB = 1146;
inline constexpr int IDC_TOTAL_PLAYER1 = 1147;
inline constexpr int IDC_TOTAL_PLAYER2 = 1148;
inline constexpr int IDC_INDICATOR_ROUND1_PLAYER1 = 1149;
inline constexpr int IDC_INDICATOR_ROUND2_PLAYER1 = 1150;
inline constexpr int IDC_INDICATOR_ROUND3_PLAYER1 = 1151;
inline constexpr int IDC_INDICATOR_ROUND4_PLAYER1 = 1152;
inline constexpr int IDC_INDICATOR_ROUND1_PLAYER2 = 1153;
inline constexpr int IDC_INDICATOR_ROUND2_PLAYER2 = 1154;
inline constexpr int IDC_INDICATOR_ROUND3_PLAYER2 = 1155;
inline constexpr int IDC_INDICATOR_ROUND4_PLAYER2 = 1156;
inline constexpr int IDC_PALETTE_SPADE = 1157;
inline constexpr int IDC_PALETTE_DIAMOND = 1158;
inline constexpr int IDC_PLAYER1_LABEL = 1177;
inline constexpr int IDC_PLAYER2_LABEL = 1178;
inline constexpr int IDC_STATUSBAR = 570;

// A guess row's controls, row 1-8 from the bottom and column (or chip position) 0-2 from the
// left. The ids count from the top row down.
constexpr int RowControlOffset(int row, int column) {
    return 3 * (8 - row) + column;
}
constexpr int ColorSlotId(int row, int column) {
    return IDC_COLOR_SLOT_TOP + RowControlOffset(row, column);
}
constexpr int ColorChipId(int row, int position) {
    return IDC_COLOR_CHIP_TOP + RowControlOffset(row, position);
}
constexpr int ShapeChipId(int row, int position) {
    return IDC_SHAPE_CHIP_TOP + RowControlOffset(row, position);
}
constexpr int ShapeSlotId(int row, int column) {
    return IDC_SHAPE_SLOT_TOP + RowControlOffset(row, column);
}
constexpr int ChartCellId(int combination) {
    return IDC_CHART_FIRST + combination;
}

// The palette tiles by item number.
inline constexpr std::array<int, kItems> kPaletteIds{
    IDC_PALETTE_RED,    IDC_PALETTE_GREEN,   IDC_PALETTE_BLUE,  IDC_PALETTE_YELLOW,
    IDC_PALETTE_PURPLE, IDC_PALETTE_OCTAGON, IDC_PALETTE_HEART, IDC_PALETTE_CLUB,
    IDC_PALETTE_SPADE,  IDC_PALETTE_DIAMOND};
// The turn indicators by turn number: player 1 and player 2 of round 1, then of round 2, ...
inline constexpr std::array<int, 8> kTurnIndicatorIds{
    IDC_INDICATOR_ROUND1_PLAYER1, IDC_INDICATOR_ROUND1_PLAYER2, IDC_INDICATOR_ROUND2_PLAYER1,
    IDC_INDICATOR_ROUND2_PLAYER2, IDC_INDICATOR_ROUND3_PLAYER1, IDC_INDICATOR_ROUND3_PLAYER2,
    IDC_INDICATOR_ROUND4_PLAYER1, IDC_INDICATOR_ROUND4_PLAYER2};
// The score boxes by turn number, then the two players' totals.
inline constexpr std::array<int, 10> kScoreBoxIds{
    IDC_SCORE_ROUND1_PLAYER1, IDC_SCORE_ROUND1_PLAYER2, IDC_SCORE_ROUND2_PLAYER1,
    IDC_SCORE_ROUND2_PLAYER2, IDC_SCORE_ROUND3_PLAYER1, IDC_SCORE_ROUND3_PLAYER2,
    IDC_SCORE_ROUND4_PLAYER1, IDC_SCORE_ROUND4_PLAYER2, IDC_TOTAL_PLAYER1,
    IDC_TOTAL_PLAYER2};

// Controls of the smaller dialogs.
inline constexpr int IDC_INSTRUCTIONS_LIST = 1162;
inline constexpr int IDC_SCORE_LIST = 1163;
inline constexpr int IDC_PLAYER1_RADIO = 1166;
inline constexpr int IDC_NEW_HIGH_SCORE_NAME = 1167;
inline constexpr int IDC_NEW_HIGH_SCORE_ICON = 1168;
inline constexpr int IDC_PLAYER2_RADIO = 1168;
inline constexpr int IDC_COMBINED_RADIO = 1169;
inline constexpr int IDC_DISCLAIMER_RADIO = 1169;
inline constexpr int IDC_EXAMPLE_RADIO = 1170;
inline constexpr int IDC_RULES_RADIO = 1171;
inline constexpr int IDC_TUTORIAL_TEXT = 1172;
inline constexpr int IDC_ABOUT_EMBLEM = 1173;
inline constexpr int IDC_INSTRUCTIONS_EMBLEM = 1174;
inline constexpr int IDC_HIGH_SCORES_EMBLEM = 1175;
inline constexpr int IDC_GAMES_PLAYED = 1176;
inline constexpr int IDC_AVERAGE_SCORE = 1177;
inline constexpr int IDC_PLAYER_NAME_EMBLEM = 1179;
inline constexpr int IDC_PLAYER_NAME_EDIT = 1180;

// Menu 180.
inline constexpr int ID_GAME_NEW = 32771;
inline constexpr int ID_GAME_EXIT = 32772;
inline constexpr int ID_INFO_HIGH_SCORES = 32773;
inline constexpr int ID_INFO_INSTRUCTIONS = 32776;
inline constexpr int ID_INFO_TUTORIAL = 32777;
inline constexpr int ID_PLAYER1_NAME = 32779;
inline constexpr int ID_PLAYER2_NAME = 32780;
// The computer opponent: an option and its two levels, in the Player Names menu.
inline constexpr int ID_COMPUTER_PLAYER2 = 32790;
inline constexpr int ID_COMPUTER_EASY = 32791;
inline constexpr int ID_COMPUTER_EXPERT = 32792;
// The solver's help, in the Game menu.
inline constexpr int ID_GAME_HINT = 32793;
inline constexpr int ID_GAME_SHOW_POSSIBILITIES = 32794;
inline constexpr int ID_GAME_GIVE_UP = 32795;

// Private commands the application sends to the board.
inline constexpr int ID_BOARD_NEW_GAME = 555;
inline constexpr int ID_BOARD_TUTORIAL = 556;
inline constexpr int ID_BOARD_PLAYER1_NAME = 557;
inline constexpr int ID_BOARD_PLAYER2_NAME = 558;
inline constexpr int ID_BOARD_COMPUTER_PLAYER2 = 590; // switches the computer on or off
inline constexpr int ID_BOARD_COMPUTER_EASY = 591;
inline constexpr int ID_BOARD_COMPUTER_EXPERT = 592;
inline constexpr int ID_BOARD_HINT = 580;
inline constexpr int ID_BOARD_SHOW_POSSIBILITIES = 581;
inline constexpr int ID_BOARD_GIVE_UP = 582;

// System menu.
inline constexpr unsigned ID_SYSMENU_ABOUT = 16;

// The window timers: the one that turns the emblem of the small dialogs, and the board's pace
// of the computer's steps.
inline constexpr int ID_EMBLEM_TIMER = 400;
inline constexpr int ID_COMPUTER_TIMER = 401;
