// Answers the modal windows that the code under test opens (message boxes, DoModal dialogs),
// so that a test can drive a modal run from start to end without a person at the screen.
//
// Schedule the answers, in order, before the call that opens the windows; each one waits for
// the next modal window to become active and then presses a button in it:
//
//     AnswerNextModal(IDCANCEL);                 // the prompt is cancelled
//     app.OnCommand(ID_GAME_NEW);
//     QCOMPARE(TakeAnsweredModalTexts(), QStringList{"This command will restart ..."});
//
//     AnswerNextModal({.button = IDOK, .editId = IDC_PLAYER_NAME_EDIT, .text = "Ann"});
//     AnswerNextModal(IDOK);                     // the message box that the first one opens
//     AnswerNextModal({.key = Qt::Key_Escape});  // the dialog, still open, is then left
//
// A window that stays open after its answer (a refused entry) can be answered again by a later
// step; the same dialog object opened again by another DoModal counts as a new window.
// A step that finds no new modal window within its timeout, or no button with its id, stops
// the test executable with a message saying which step and window, rather than leaving the test
// hanging in a modal loop. So does a modal window that opens with no answer scheduled, and one
// still open two seconds after the last answer when none is left to close it: a test executable
// that can open windows watches them from its start with QUILLION_TEST_MAIN instead of
// QTEST_MAIN.
#pragma once

#include "platform/CommandIds.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

class QWidget;

// `button` value that closes the window by its close box instead of pressing a button.
inline constexpr int kCloseBox = 0;
// `button` value that only runs `inspect`, which then answers the window itself.
inline constexpr int kInspectOnly = -1;

struct ModalAnswer {
    // IDOK (1) or IDCANCEL (2): the message box's OK or Cancel button, or the dialog's button
    // with that control id; IDCANCEL in a dialog without a Cancel button presses Escape.
    // Any other id presses the dialog's button with that id; kCloseBox closes the window;
    // kInspectOnly leaves the answer to `inspect`.
    int button = IDOK;
    // When not 0: the edit box with this id gets the focus, its text is selected and `text` is
    // typed over it, key by key, before the button is pressed (typing limits apply).
    int editId = 0;
    QString text{};
    // When not 0: this key is pressed in the window (in its focus widget) instead of a button.
    int key = 0;
    // Runs with the window before it is answered, to look at it (buttons, icon, owner).
    std::function<void(QWidget*)> inspect{};
    int timeoutMs = 5000;
};

void AnswerNextModal(const ModalAnswer& answer);
void AnswerNextModal(int button);
// Answers scheduled and not yet given.
int PendingModalAnswers();
// The texts of the windows answered so far in this test function (and data row), in order: a
// message box's text, a dialog's title. Taking them forgets them.
QStringList TakeAnsweredModalTexts();

// Makes every modal window that opens from now on one the test must have scheduled an answer
// for (above). QUILLION_TEST_MAIN calls it as the application starts.
void WatchModalWindows();

#define QUILLION_TEST_MAIN(TestObject)                                                             \
    Q_COREAPP_STARTUP_FUNCTION(WatchModalWindows)                                                  \
    QTEST_MAIN(TestObject)
