// CBoardSpeech: what a screen reader hears of the board. A move (whatever one key, click, drop
// or command does) is told once, when it is over: its news first, in the order told, then the
// status text if the move changed it. A listener waits for nothing that did not change.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class CStatusBarCtrl;
class QWidget;

class CBoardSpeech : public QObject {
public:
    // Speaks through the bar's announcer; the bar itself must not speak its texts as well.
    explicit CBoardSpeech(CStatusBarCtrl& bar);

    // One sentence of the move's news ("red into color row 2, slot 1.").
    void Tell(const QString& news);
    // The status bar now shows `text`.
    void StatusShown(const QString& text);
    // Tells the move at once, before a window opens that a screen reader turns to; returns
    // what was told, for the window to say again in case the screen reader dropped it.
    QString TellNow();
    // A window over `board` has just closed: the move is told once the board is active again
    // (or after a second at most), since a screen reader that then says the board again would
    // cut the news short.
    void TellWhenActive(QWidget& board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BeginMove();
    QString EndMove(bool now);
    void Release();

    CStatusBarCtrl& m_bar;
    QStringList m_news;
    QString m_status;
    QString m_spokenStatus;
    bool m_bMoveOpen = false;
    QWidget* m_pWaitingFor = nullptr; // the board the move waits for, see TellWhenActive
};

// Makes the board a frame for screen readers: as a dialog, each announcement of the board
// would begin with the window's name and role.
void InstallBoardAccessible();
