// The tutorial's playback: the script's scenes on a board, each followed by its prompt.
#pragma once

class CTutorialBoard;

// Plays the whole script and returns when it is over: after the fifteenth prompt, or at once
// when a prompt is cancelled. The board begins and ends with a fresh game.
void PlayTutorial(CTutorialBoard& board);
