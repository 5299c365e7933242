// CGameApp: starts the board and carries out the commands of the board's menu.
#pragma once

#include "platform/WinApp.h"

class CGameApp : public CWinApp {
public:
    bool InitInstance() override;
    bool OnCommand(int id) override;

private:
    bool ForwardToBoard(int menuCommand);
    bool GameInProgress() const;
    void OnInstructions();
    void OnHighScores();
};

// Whether a window system can be reached; without one the program explains and stops.
bool HasDisplay();
