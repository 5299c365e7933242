// The texts of the Instructions window, a paragraph to an entry. Each line of a paragraph is one
// list line, so the wording is broken where the list box should break it; a translation breaks
// its own lines. " " keeps an empty line between paragraphs selectable.
#include "info/InstructionPages.h"

#include <QtGlobal>
#include <array>

namespace {

constexpr auto kDisclaimer = std::to_array<const char*>({
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Quillion grew out of a pencil-and-paper code game played over many long\n"
                      "evenings. It is given away free of charge: copy it and pass it on to\n"
                      "anyone who enjoys cracking a code, as long as nobody is asked to pay."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "I wrote this game as a learning experience. That's compensation\n"
                      "enough in a field where technical vitality is far more important\n"
                      "than the next paycheck."),
    " ",
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "way. I can not guarantee that the version you see is unaltered. As\n"
                      "a result, I recommend that you scan all files using virus recognition\n"
                      "software. I also recommend using virus protection software, especially\n"
                      "when first running non-shrink-wrapped software."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "I do not accept responsibility for any computer problems you might\n"
                      "experience as a result of running Quillion. I can't\n"
                      "imagine anything horrible taking place, but I need to include this\n"
                      "disclaimer."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg", "Thanks for Playing."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Written by the Marrowby games team, Marrowby, November 1996.\n"
                      "Send your comments to the Marrowby games team."),
});

constexpr auto kRules = std::to_array<const char*>({
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Quillion is centered around a set of 25 color/shape\n"
                      "combinations. Three of these combinations are selected and hidden as\n"
                      "a code for the player to guess."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Guesses are separated by color and shape. Essentially, you're guessing\n"
                      "two different codes - one of three colors and one of three shapes. But\n"
                      "since each color/shape combination can only appear once in a game, you\n"
                      "can often eliminate incorrect guesses by knowing which combinations\n"
                      "have appeared. This is particularly important late in the game."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Available combinations are depicted on the chart in the middle of the\n"
                      "game board."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "To make a guess, drag the icons in each bottom corner onto the\n"
                      "highlighted portion of the game board to select three colors or shapes.\n"
                      "You can right-click on an icon to remove it from a current guess. You\n"
                      "can also drag color or shape icons from prior or current guesses. When\n"
                      "you are satisfied with your guess, select the color or shape guess icon\n"
                      "located next to the icon containers."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "You can play by keyboard as well. Tab moves around the board and the\n"
                      "arrow keys along a row; Enter or Space puts the selected icon into the\n"
                      "first empty slot of the current row, or copies an icon from an earlier\n"
                      "guess. Delete removes an icon from the current guess. The keys 1 to 5\n"
                      "place the colors and 6 to 0 the shapes, and each icon's tooltip names\n"
                      "its keys. Enter on the color or shape guess icon enters the guess."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "The program will respond by allocating black or white chips next to\n"
                      "your guess. Each black chip indicates that a guessed color or shape is\n"
                      "in the hidden code and in the correct position. Each white chip\n"
                      "indicates that a guessed color or shape is in the hidden code and in\n"
                      "an incorrect position. The chips do not indicate which colors or\n"
                      "shapes were correct. Three black chips indicate that you've correctly\n"
                      "guessed the color or shape portion of the code."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "You don't have to alternate sides of the game board, nor are you\n"
                      "obligated to finish guessing colors before you guess shapes or vice versa."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the\n"
                      "best guess that the board allows; press Enter to enter it. A game in\n"
                      "which a hint was used does not enter the high scores. With Show\n"
                      "Possibilities checked, every answer tells how many codes are still\n"
                      "possible, a guess that could not have been the code is pointed out, and\n"
                      "each finished code compares your score with the program's. Give Up\n"
                      "ends the side you are on: it counts 10, as if not found in eight guesses."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "When you have correctly guessed the hidden code (or when you've used\n"
                      "all available guesses), press the Next Player button to set up the next\n"
                      "three-combination code. There are eight codes in a game. You can play\n"
                      "against a friend (remember that player two has an advantage) or add both\n"
                      "player scores for the ultimate challenge."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Playing alone? Check Computer Plays Player 2 in the Player Names menu.\n"
                      "The computer then plays player two's codes on the board, one move at a\n"
                      "time, and leaves the board to you when its code is broken. Easy guesses\n"
                      "any code that is still possible; Expert makes the best guess there is.\n"
                      "Its games enter the high-score tables under the name Computer."),
});

constexpr auto kExample = std::to_array<const char*>({
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "For an example of how guessing works, imagine a hidden code as follows:"),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg", "BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON"),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "On the Color side, you guess: BLUE, YELLOW, GREEN\n"
                      "You receive one black chip for the color blue guessed correctly in \n"
                      "the first position. You also receive a white chip for the color yellow\n"
                      "guessed in the second position since it should be in the third position."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "On the Shape side, you guess: OCTAGON, HEART, DIAMOND\n"
                      "You receive three white chips for that guess, since each shape is in\n"
                      "the code, but none was guessed in the correct position."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "Once you know the correct shapes or colors, you can reference the\n"
                      "used combination chart in the center of the board to help you guess."),
    " ",
    QT_TRANSLATE_NOOP("CInstructionsDlg",
                      "For a non-interactive demonstration of a round of play, select Begin\n"
                      "Tutorial from the Information menu."),
});

} // namespace

std::span<const char* const> DisclaimerPage() {
    return kDisclaimer;
}
std::span<const char* const> RulesPage() {
    return kRules;
}
std::span<const char* const> ExamplePage() {
    return kExample;
}
