// CBoardSpeech: what a screen reader hears of the board. A move (whatever one key, click, drop
// or command does) is told once, when it is over: its news first, in the order told, then the
// status text if the move changed it. A listener waits for nothing that did not change.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class CStatusBarCtrl;

class CBoardSpeech : public QObject {
public:
    // Speaks through the bar's announcer; the bar itself must not speak its texts as well.
    explicit CBoardSpeech(CStatusBarCtrl& bar);

    // One sentence of the move's news ("red into color row 2, slot 1.").
    void Tell(const QString& news);
    // The status bar now shows `text`.
    void StatusShown(const QString& text);
    // Tells the move at once, before a window opens that a screen reader turns to.
    void TellNow();

private:
    void BeginMove();
    void EndMove(bool now);

    CStatusBarCtrl& m_bar;
    QStringList m_news;
    QString m_status;
    QString m_spokenStatus;
    bool m_bMoveOpen = false;
};

// Makes the board a frame for screen readers: as a dialog, each announcement of the board
// would begin with the window's name and role.
void InstallBoardAccessible();
