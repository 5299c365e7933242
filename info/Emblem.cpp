// The turning emblem of the small dialogs.
#include "info/Emblem.h"

#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <QCoreApplication>

void StartEmblem(CDialog& dialog, int& frameCounter, int periodMs) {
    dialog.SetTimer(ID_EMBLEM_TIMER, periodMs);
    frameCounter = 0;
}

void StepEmblem(int timerId, CStatic& emblem, int& frameCounter, const EmblemFrames& frames) {
    if (timerId != ID_EMBLEM_TIMER) {
        return;
    }
    // The template already shows frame 0, so the counter moves on before it is used; a counter
    // that was never started must not index past the frames either.
    ++frameCounter;
    if (frameCounter < 0 || frameCounter >= static_cast<int>(frames.size())) {
        frameCounter = 0;
    }
    emblem.SetIcon(frames[static_cast<std::size_t>(frameCounter)]);
    NameEmblem(emblem);
}

void StopEmblem(CDialog& dialog) {
    dialog.KillTimer(ID_EMBLEM_TIMER);
}

void NameEmblem(CStatic& emblem) {
    if (QWidget* control = emblem.GetSafeHwnd()) {
        control->setAccessibleName(QCoreApplication::translate("Emblem", "emblem"));
    }
}
