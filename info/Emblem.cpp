// The turning emblem of the small dialogs.
#include "info/Emblem.h"

#include "platform/Dialog.h"

#include <QCoreApplication>

namespace {

// Frame 0 is also the board's empty slot and is named for that, so the emblem control takes
// the name "emblem" itself, on every frame.
void Name(CStatic& emblem) {
    emblem.SetAccessibleName(QCoreApplication::translate("Emblem", "emblem"));
}

} // namespace

void CEmblem::Start(CDialog& dialog, int controlId) {
    m_control.Attach(dialog.GetDlgItem(controlId));
    Name(m_control);
    m_nFrame = 0;
    dialog.SetTimer(
        ID_EMBLEM_TIMER, m_nPeriodMs, [this] { Step(); }, CDialog::TimerUse::WhileShown);
}

// The template already shows frame 0, so the counter moves on before it is used.
void CEmblem::Step() {
    m_nFrame = (m_nFrame + 1) % static_cast<int>(m_frames.size());
    m_control.SetIcon(m_frames[static_cast<std::size_t>(m_nFrame)]);
    Name(m_control);
}
