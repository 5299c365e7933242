// The texts of the Instructions window. Each entry is one list line, so the wording is broken
// where the list box should break it; " " keeps an empty line between paragraphs selectable.
#include "info/InstructionPages.h"

#include <array>

namespace {

constexpr std::array<const char*, 25> kDisclaimer{
    "Quillion grew out of a pencil-and-paper code game played over many long",
    "evenings. It is given away free of charge: copy it and pass it on to",
    "anyone who enjoys cracking a code, as long as nobody is asked to pay.",
    " ",
    "I wrote this game as a learning experience. That's compensation",
    "enough in a field where technical vitality is far more important",
    "than the next paycheck.",
    " ",
    "",
    "",
    "",
    "way. I can not guarantee that the version you see is unaltered. As",
    "a result, I recommend that you scan all files using virus recognition",
    "software. I also recommend using virus protection software, especially",
    "when first running non-shrink-wrapped software.",
    " ",
    "I do not accept responsibility for any computer problems you might",
    "experience as a result of running Quillion. I can't",
    "imagine anything horrible taking place, but I need to include this",
    "disclaimer.",
    " ",
    "Thanks for Playing.",
    " ",
    "Written by the Marrowby games team, Marrowby, November 1996.",
    "Send your comments to the Marrowby games team.",
};

constexpr std::array<const char*, 36> kRules{
    "Quillion is centered around a set of 25 color/shape",
    "combinations. Three of these combinations are selected and hidden as",
    "a code for the player to guess.",
    " ",
    "Guesses are separated by color and shape. Essentially, you're guessing",
    "two different codes - one of three colors and one of three shapes. But",
    "since each color/shape combination can only appear once in a game, you",
    "can often eliminate incorrect guesses by knowing which combinations",
    "have appeared. This is particularly important late in the game.",
    " ",
    "Available combinations are depicted on the chart in the middle of the",
    "game board.",
    " ",
    "To make a guess, drag the icons in each bottom corner onto the",
    "highlighted portion of the game board to select three colors or shapes.",
    "You can right-click on an icon to remove it from a current guess. You",
    "can also drag color or shape icons from prior or current guesses. When",
    "you are satisfied with your guess, select the color or shape guess icon",
    "located next to the icon containers.",
    " ",
    "The program will respond by allocating black or white chips next to",
    "your guess. Each black chip indicates that a guessed color or shape is",
    "in the hidden code and in the correct position. Each white chip",
    "indicates that a guessed color or shape is in the hidden code and in",
    "an incorrect position. The chips do not indicate which colors or",
    "shapes were correct. Three black chips indicate that you've correctly",
    "guessed the color or shape portion of the code.",
    " ",
    "You don't have to alternate sides of the game board, nor are you",
    "obligated to finish guessing colors before you guess shapes or vice versa.",
    " ",
    "When you have correctly guessed the hidden code (or when you've used",
    "all available guesses), press the Next Player button to set up the next",
    "three-combination code. There are eight codes in a game. You can play",
    "against a friend (remember that player two has an advantage) or add both",
    "player scores for the ultimate challenge.",
};

constexpr std::array<const char*, 18> kExample{
    "For an example of how guessing works, imagine a hidden code as follows:",
    " ",
    "BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON",
    " ",
    "On the Color side, you guess: BLUE, YELLOW, GREEN",
    "You receive one black chip for the color blue guessed correctly in ",
    "the first position. You also receive a white chip for the color yellow",
    "guessed in the second position since it should be in the third position.",
    " ",
    "On the Shape side, you guess: OCTAGON, HEART, DIAMOND",
    "You receive three white chips for that guess, since each shape is in",
    "the code, but none was guessed in the correct position.",
    " ",
    "Once you know the correct shapes or colors, you can reference the",
    "used combination chart in the center of the board to help you guess.",
    " ",
    "For a non-interactive demonstration of a round of play, select Begin",
    "Tutorial from the Information menu.",
};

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
