// The places of the board's buttons for bench/moves: the centres of Color Guess, Shape Guess
// and Next Player in the board's window, laid out by the game's own template on this display.
//   board_places     prints "name x y" per button
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/ResourceModule.h"
#include "resources/GameResources.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetResourceModule(&GameResources());
    CDialog board(IDD_BOARD);
    if (!board.Create()) {
        std::fprintf(stderr, "the board's template did not build\n");
        return 1;
    }
    board.SetIcon(IDI_APP); // as the board's, which heads its menu bar
    // The guess buttons take the size of their faces, as on the board.
    CBitmapButton guessButtons[2];
    guessButtons[0].AutoLoad(IDC_COLOR_GUESS, &board);
    guessButtons[1].AutoLoad(IDC_SHAPE_GUESS, &board);
    for (CBitmapButton& button : guessButtons) {
        button.SizeToContent();
    }
    board.show();
    QApplication::processEvents();
    const struct {
        const char* name;
        int id;
    } buttons[] = {{"colorGuess", IDC_COLOR_GUESS},
                   {"shapeGuess", IDC_SHAPE_GUESS},
                   {"nextPlayer", IDC_NEXT_PLAYER}};
    for (const auto& button : buttons) {
        const QWidget* control = board.GetDlgItem(button.id);
        if (control == nullptr) {
            std::fprintf(stderr, "the board has no control %d\n", button.id);
            return 1;
        }
        const QPoint centre = control->mapTo(&board, control->rect().center());
        std::printf("%s %d %d\n", button.name, centre.x(), centre.y());
    }
    return 0;
}
