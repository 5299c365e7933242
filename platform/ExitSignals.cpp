// Exit signals through a pipe: a signal handler may do almost nothing, so it only writes the
// signal's number, and the event loop reads it.
#include "platform/ExitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
int g_pipe[2] = {-1, -1};

void WriteSignal(int signal) {
    const unsigned char number = static_cast<unsigned char>(signal);
    // Nothing can be done about a full pipe: a signal is waiting to be handled already.
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &number, 1);
}

void Install(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

ExitSignals::ExitSignals(std::function<void()> atSignal) : m_atSignal(std::move(atSignal)) {
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_pNotifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { OnSignal(); });
    Install(WriteSignal);
}

ExitSignals::~ExitSignals() {
    if (!m_pNotifier)
        return;
    Install(SIG_DFL);
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void ExitSignals::OnSignal() {
    unsigned char number = 0;
    if (read(g_pipe[0], &number, 1) != 1)
        return;
    m_pNotifier->setEnabled(false);
    if (m_atSignal)
        m_atSignal();
    // Ended as the signal would have ended it, so that whoever sent it sees it so.
    Install(SIG_DFL);
    std::raise(number);
}
