// The signals that end a program from outside (SIGTERM, SIGHUP, SIGINT), turned into a call on
// the user-interface thread, so that the program can put away what it must before it ends.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class ExitSignals : public QObject {
public:
    // While the object lives, each of the signals runs `atSignal` on this thread as soon as
    // the event loop (or any modal loop) runs, then ends the program as the signal would have.
    explicit ExitSignals(std::function<void()> atSignal);
    ~ExitSignals() override;
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    void OnSignal();

    std::function<void()> m_atSignal;
    QSocketNotifier* m_pNotifier = nullptr;
};
