// The tutorial's script: player 1 breaks purple heart, green club, purple octagon in round 2,
// the colours with the fourth guess and the shapes with the second, for a score of 6.
#include "tutorial/TutorialScript.h"

#include "resources/ResourceIds.h"

#include <QtGlobal>
#include <cstddef>

namespace {

using enum GuessSide;

constexpr TutorialAction Slots(GuessSide board, int row, std::array<int, 3> icons) {
    return {.op = TutorialOp::ShowSlotIcons, .board = board, .row = row, .icons = icons};
}

constexpr TutorialAction Chips(GuessSide board, int row, std::array<ChipKind, 3> chips) {
    return {.op = TutorialOp::ShowChips, .board = board, .row = row, .chips = chips};
}

// The row the player moves on to shows the emblem in its three slots.
constexpr TutorialAction NextRow(GuessSide board, int row) {
    return Slots(board, row, {IDI_EMBLEM, IDI_EMBLEM, IDI_EMBLEM});
}

template <std::size_t N>
constexpr TutorialAction Mark(const int (&combos)[N], ChartMark mark = ChartMark::Dealt) {
    static_assert(N <= 8);
    TutorialAction action{
        .op = TutorialOp::MarkUnavailable, .count = static_cast<int>(N), .mark = mark};
    for (std::size_t i = 0; i < N; ++i) {
        action.combos[i] = combos[i];
    }
    return action;
}

constexpr TutorialAction Enable(int control, bool enable) {
    return {.op = TutorialOp::EnableButton, .control = control, .enable = enable};
}

constexpr TutorialAction TurnScore(int turn, int score) {
    return {.op = TutorialOp::SetTurnScore, .turn = turn, .score = score};
}

constexpr TutorialAction Arrow(int turn) {
    return {.op = TutorialOp::ShowTurnIndicator, .turn = turn};
}

constexpr ChipKind B = ChipKind::Black;
constexpr ChipKind W = ChipKind::White;
constexpr ChipKind O = ChipKind::NoChip;

// Round 1 is over: its two codes are off the chart and both players scored 8.
constexpr std::array kSetUp{
    Mark({Combination(kBlue, kOctagon), Combination(kBlue, kHeart), Combination(kYellow, kClub),
          Combination(kRed, kSpade), Combination(kGreen, kHeart), Combination(kRed, kDiamond)}),
    TurnScore(0, 8),
    TurnScore(1, 8),
    Arrow(3),
    Enable(IDC_COLOR_GUESS, false),
    Enable(IDC_SHAPE_GUESS, false),
};

constexpr std::array kBeforePrompt2{
    Slots(Color, 1, {IDI_SLOT_YELLOW, IDI_SLOT_PURPLE, IDI_SLOT_RED}),
    Enable(IDC_COLOR_GUESS, true),
};
constexpr std::array kBeforePrompt3{
    Chips(Color, 1, {W, O, O}),
    NextRow(Color, 2),
    Enable(IDC_COLOR_GUESS, false),
};
constexpr std::array kBeforePrompt4{
    Slots(Shape, 1, {IDI_SLOT_HEART, IDI_SLOT_OCTAGON, IDI_SLOT_DIAMOND}),
    Enable(IDC_SHAPE_GUESS, true),
};
constexpr std::array kBeforePrompt5{
    Chips(Shape, 1, {B, W, O}),
    NextRow(Shape, 2),
    Enable(IDC_SHAPE_GUESS, false),
};
constexpr std::array kBeforePrompt6{
    Slots(Color, 2, {IDI_SLOT_RED, IDI_SLOT_GREEN, IDI_SLOT_BLUE}),
    Enable(IDC_COLOR_GUESS, true),
};
constexpr std::array kBeforePrompt7{
    Chips(Color, 2, {B, O, O}),
    NextRow(Color, 3),
    Enable(IDC_COLOR_GUESS, false),
};
// The script goes straight on to the answer, so Shape Guess is never enabled for this row.
constexpr std::array kBeforePrompt8{
    Slots(Shape, 2, {IDI_SLOT_HEART, IDI_SLOT_CLUB, IDI_SLOT_OCTAGON}),
};
// The shapes are heart, club, octagon: every spade and diamond still on the chart goes.
constexpr std::array kBeforePrompt9{
    Chips(Shape, 2, {B, B, B}),
    Mark({Combination(kGreen, kSpade), Combination(kBlue, kSpade), Combination(kYellow, kSpade),
          Combination(kPurple, kSpade), Combination(kGreen, kDiamond), Combination(kBlue, kDiamond),
          Combination(kYellow, kDiamond), Combination(kPurple, kDiamond)},
         ChartMark::RuledOut),
};
constexpr std::array kBeforePrompt10{Slots(Color, 3, {IDI_SLOT_PURPLE, 0, 0})};
constexpr std::array kBeforePrompt11{Slots(Color, 3, {0, IDI_SLOT_GREEN, 0})};
constexpr std::array kBeforePrompt12{
    Slots(Color, 3, {0, 0, IDI_SLOT_GREEN}),
    Enable(IDC_COLOR_GUESS, true),
};
constexpr std::array kBeforePrompt13{
    Chips(Color, 3, {B, B, O}),
    NextRow(Color, 4),
    Enable(IDC_COLOR_GUESS, false),
};
// The code is broken: the turn scores 6 (14 for player 1 so far) and its three combinations
// leave the chart.
constexpr std::array kBeforePrompt14{
    Slots(Color, 4, {IDI_SLOT_PURPLE, IDI_SLOT_GREEN, IDI_SLOT_PURPLE}),
    Chips(Color, 4, {B, B, B}),
    TurnScore(2, 6),
    Arrow(4),
    Mark(
        {Combination(kPurple, kOctagon), Combination(kPurple, kHeart), Combination(kGreen, kClub)}),
    Enable(IDC_NEXT_PLAYER, true),
};
constexpr std::array kBeforePrompt15{Enable(IDC_NEXT_PLAYER, false)};

// Prompts 10 to 14 stand further right, clear of the colour board they talk about.
constexpr int kLeft = 145;
constexpr int kRight = 390;

constexpr std::array<TutorialStep, 15> kSteps{{
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "Welcome to Quillion Tutorial. This demonstration is non-interactive. This will "
         "illustrate a sample round 2 for player 1. To end the tutorial, simply select 'cancel' at "
         "any prompt. If one of these information boxes blocks your view of the board, use your "
         "mouse on the bar at the top of the information window to move it out of the way."),
     kLeft,
     {}},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "We'll start with the color side. Dragging the icons from the bottom of the screen, we "
         "set the colors to Yellow, Purple and Red. Just a shot in the dark here."),
     kLeft, kBeforePrompt2},
    {QT_TRANSLATE_NOOP("CTutorialDlg",
                       "We enter a guess by selecting the color guess icon near the bottom left of "
                       "the screen. One white chip indicates we only had one correct color guessed "
                       "- and it's in the wrong position."),
     kLeft, kBeforePrompt3},
    {QT_TRANSLATE_NOOP("CTutorialDlg",
                       "Now we'll move over to the shapes side. Dragging and dropping the shape "
                       "icons, we set the guess to heart, octagon, diamond."),
     kLeft, kBeforePrompt4},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "We use the shape guess icon near the bottom right of the screen to enter the guess. We "
         "did better this time, earning a black chip for a shape in the correct position and a "
         "white chip for another correct shape - this one in the wrong position."),
     kLeft, kBeforePrompt5},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "We assume, at random, that the color red was correct from the first guess. But we have "
         "to move the red icon out of the third position because we earned a white chip, not a "
         "black one, from the first guess. We add the two colors not yet guessed, green and blue."),
     kLeft, kBeforePrompt6},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "Entering that guess doesn't get us much further. Only one black chip, showing one "
         "correct color in a correct position. So much for red. Red can't be in the hidden code. "
         "If it was, there couldn't be any green or blue, or any purple or yellow for that matter. "
         "There could only be three red icons. We know that isn't true, because then the first "
         "guess would have revealed one black chip, not one white chip."),
     kLeft, kBeforePrompt7},
    {QT_TRANSLATE_NOOP("CTutorialDlg",
                       "Back to the shapes side. We'll repeat the heart in the first position, "
                       "guessing that it generated the black chip from the first guess. We'll move "
                       "the octagon to the third position, accounting for the white chip. We'll "
                       "throw a club in the middle because we haven't yet guessed clubs."),
     kLeft, kBeforePrompt8},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "Amazing! That was correct. And in only two guesses. It's all who you know."),
     kLeft, kBeforePrompt9},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "Down to business now. Let's work on the first position. We know it's not red, because "
         "we've eliminated red from the code. We know it's not yellow, because then we'd have "
         "received a black chip for the first guess. Time to reference the used combination chart "
         "in the middle of the board. We know the first position is a heart, so, since the blue "
         "heart and green heart have already been used, we eliminate blue and green. The first "
         "position must be purple!"),
     kRight, kBeforePrompt10},
    {QT_TRANSLATE_NOOP("CTutorialDlg",
                       "Now, we must account for the black chip from the second guess. We know "
                       "it's either green in the middle or blue in the third position. Referencing "
                       "the used combination chart, we can eliminate blue, because the blue "
                       "octagon has been used. Green must be in the middle."),
     kRight, kBeforePrompt11},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "We've accounted for the white chip from the first guess and the black chip from the "
         "second guess. We've also tried all five colors. So we know that the third position must "
         "be either a second purple or a second green icon. Anything else would have generated "
         "more chips in earlier guesses. Since we have no way to determine which is correct, we "
         "throw another green in there."),
     kRight, kBeforePrompt12},
    {QT_TRANSLATE_NOOP(
         "CTutorialDlg",
         "Well, our assumptions were right. Two black chips for the purple and the green icons. "
         "But it must have been purple in the third spot, not green. Can't always make perfect "
         "guesses, even when you know most of the hidden code."),
     kRight, kBeforePrompt13},
    {QT_TRANSLATE_NOOP("CTutorialDlg",
                       "We did it! Purple was in the third position. We earned a score of 6 for "
                       "that round - pretty good for this early in the game. It gets easier when "
                       "more combinations are taken. You would now hit the 'next player' button to "
                       "reset the board for the next player's turn."),
     kRight, kBeforePrompt14},
    {QT_TRANSLATE_NOOP("CTutorialDlg", "Hit 'OK' to end the tutorial. You're ready for the game!"),
     kLeft, kBeforePrompt15},
}};

} // namespace

std::span<const TutorialAction> TutorialSetUp() {
    return kSetUp;
}
std::span<const TutorialStep> TutorialSteps() {
    return kSteps;
}
