// The tutorial as data: fifteen prompts, each with the board actions shown before it.
// The tutorial's player shows the actions directly; nothing in the script is evaluated by the
// rules.
#pragma once

#include "rules/GameModel.h"
#include "rules/Vocabulary.h"

#include <QtGlobal>
#include <array>
#include <span>

enum class TutorialOp {
    ShowSlotIcons,    // board, row, icons[0..2] (0: leave that slot alone)
    ShowChips,        // board, row, chips[0..2]
    MarkUnavailable,  // combos[0..count-1]
    EnableButton,     // control (1025, 1129, 1130), enable
    SetTurnScore,     // turn, score; then the score boxes are shown again
    ShowTurnIndicator // turn (1-8, as ShowTurnIndicator takes it)
};

struct TutorialAction {
    TutorialOp op;
    GuessSide board = GuessSide::Color;
    int row = 0;                       // 1-8
    std::array<int, 3> icons{};        // ShowSlotIcons
    std::array<ChipKind, 3> chips{};   // ShowChips
    std::array<int, 8> combos{};       // MarkUnavailable
    int count = 0;                     // MarkUnavailable
    ChartMark mark = ChartMark::Dealt; // MarkUnavailable
    int control = 0;                   // EnableButton
    bool enable = false;               // EnableButton
    int turn = 0;                      // SetTurnScore, ShowTurnIndicator
    int score = 0;                     // SetTurnScore
};

// The prompts and the tutorial's status text are translated in this context.
inline constexpr const char* kTutorialContext = "CTutorialDlg";

struct TutorialStep {
    const char* text; // in English; shown translated (kTutorialContext)
    int xOffset; // pixels right of the board's left edge; the prompt stands 50 pixels below its top
    std::span<const TutorialAction> actions; // run before the prompt opens
};

// Board actions of the set-up, after the fresh game and before the first prompt.
std::span<const TutorialAction> TutorialSetUp();
inline constexpr const char* kTutorialStatus = QT_TRANSLATE_NOOP(
    "CTutorialDlg", "Quillion Tutorial in Progress. Select 'Cancel' from any prompt to exit.");
inline constexpr int kTutorialPromptY = 50;
// The fifteen prompts in order.
std::span<const TutorialStep> TutorialSteps();
