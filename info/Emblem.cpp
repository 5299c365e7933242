// The turning emblem of the small dialogs.
#include "info/Emblem.h"

#include "platform/Dialog.h"

#include <QCoreApplication>

namespace {

// Frame 0 is also the board's empty slot and is named for that, so the emblem control takes
// the name "emblem" itself, on every frame.
QString Name() {
    return QCoreApplication::translate("Emblem", "emblem");
}

} // namespace

void CEmblem::Start(CDialog& dialog, int controlId) {
    m_control.Attach(dialog.GetDlgItem(controlId));
    m_control.SetAccessibleName(Name());
    m_nFrame = 0;
    dialog.SetTimer(
        ID_EMBLEM_TIMER, m_nPeriodMs, [this] { Step(); }, CDialog::TimerUse::WhileShown);
}

// The template already shows frame 0, so the counter moves on before it is used. The frame
// keeps the emblem's name, so turning it tells a screen reader nothing new.
void CEmblem::Step() {
    m_nFrame = (m_nFrame + 1) % static_cast<int>(m_frames.size());
    m_control.SetIcon(m_frames[static_cast<std::size_t>(m_nFrame)], Name());
}
