// The application object: board start-up, confirmation prompts and menu command routing.
#include "app/GameApp.h"

#include "board/BoardDlg.h"
#include "info/InstructionsDlg.h"
#include "platform/ExitSignals.h"
#include "platform/MessageBox.h"
#include "records/HighScoresDlg.h"
#include "records/KeptRecords.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kNewGamePrompt = QT_TRANSLATE_NOOP(
    "CGameApp", "This command will restart the current game. Would you like to start over?");

// Menu commands that the board carries out, with the question asked first (none: no prompt),
// always or only while a game is in progress.
struct BoardCommand {
    int menuCommand;
    int boardCommand;
    const char* prompt;
    bool onlyMidGame = false;
};

constexpr std::array<BoardCommand, 11> kBoardCommands{{
    {ID_GAME_EXIT, 0,
     QT_TRANSLATE_NOOP("CGameApp",
                       "This command will exit the current game. Would you like to exit?")},
    {ID_GAME_NEW, ID_BOARD_NEW_GAME, kNewGamePrompt},
    {ID_INFO_TUTORIAL, ID_BOARD_TUTORIAL,
     QT_TRANSLATE_NOOP("CGameApp", "This command will end the current game and begin a game "
                                   "tutorial. Would you like to see the tutorial?")},
    {ID_PLAYER1_NAME, ID_BOARD_PLAYER1_NAME, nullptr},
    {ID_PLAYER2_NAME, ID_BOARD_PLAYER2_NAME, nullptr},
    // A game switched to or from the computer starts over.
    {ID_COMPUTER_PLAYER2, ID_BOARD_COMPUTER_PLAYER2, kNewGamePrompt, true},
    {ID_COMPUTER_EASY, ID_BOARD_COMPUTER_EASY, nullptr},
    {ID_COMPUTER_EXPERT, ID_BOARD_COMPUTER_EXPERT, nullptr},
    {ID_GAME_HINT, ID_BOARD_HINT, nullptr},
    {ID_GAME_SHOW_POSSIBILITIES, ID_BOARD_SHOW_POSSIBILITIES, nullptr},
    // The board asks, since the question names the side.
    {ID_GAME_GIVE_UP, ID_BOARD_GIVE_UP, nullptr},
}};

constexpr unsigned kPromptFlags = MB_SYSTEMMODAL | MB_ICONWARNING | MB_OKCANCEL;

bool Confirmed(const char* prompt) {
    return prompt == nullptr || MessageBox(nullptr, QCoreApplication::translate("CGameApp", prompt),
                                           QStringLiteral("Quillion"), kPromptFlags) == IDOK;
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Seen only by whoever started the program from a terminal; the next start says the rest.
void ReportRecovery(const std::string& file) {
    if (!file.empty())
        std::fprintf(stderr, "quillion: kept records written to %s\n", file.c_str());
}

} // namespace

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

// What could not be saved is never lost at exit: a player closing the board is asked, and a
// signal or the session's end, where no one can answer, leaves a recovery file.
bool CGameApp::InitInstance() {
    const ExitSignals exitSignals([] { ReportRecovery(SaveKeptAtSignal()); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [](QSessionManager&) { ReportRecovery(SaveKeptAtSignal()); });
    CBoardDlg board;
    m_pMainWnd = &board;
    board.DoModal();
    m_pMainWnd = nullptr;
    SaveKeptAtExit();
    return false;
}

bool CGameApp::OnCommand(int id) {
    switch (id) {
    case ID_INFO_INSTRUCTIONS:
    case ID_HELP:
        OnInstructions();
        return true;
    case ID_INFO_HIGH_SCORES:
        OnHighScores();
        return true;
    default:
        return ForwardToBoard(id);
    }
}

bool CGameApp::ForwardToBoard(int menuCommand) {
    for (const BoardCommand& command : kBoardCommands) {
        if (command.menuCommand != menuCommand) {
            continue;
        }
        const bool ask = !command.onlyMidGame || GameInProgress();
        if (Confirmed(ask ? command.prompt : nullptr) && m_pMainWnd != nullptr) {
            if (command.boardCommand == 0) {
                m_pMainWnd->OnClose();
            } else {
                m_pMainWnd->SendCommand(command.boardCommand);
            }
        }
        return true;
    }
    return false;
}

// Any other main window is taken to hold a game, so that nothing is lost unasked.
bool CGameApp::GameInProgress() const {
    const auto* board = qobject_cast<const CBoardDlg*>(m_pMainWnd);
    return board == nullptr || board->GameInProgress();
}

void CGameApp::OnInstructions() {
    CInstructionsDlg dialog;
    dialog.DoModal();
}

void CGameApp::OnHighScores() {
    CHighScoresDlg dialog;
    dialog.DoModal();
}
