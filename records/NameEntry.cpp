// The name box of the name prompts.
#include "records/NameEntry.h"

#include "platform/Controls.h"

#include <QByteArray>
#include <QWidget>

void ShowNameForEditing(CEdit& box, const char* name) {
    box.SetWindowText(QString::fromLatin1(name));
    box.GetSafeHwnd()->setFocus();
    box.SetSel(0, -1);
}

void TakeEnteredName(CEdit& box, int maxChars, char (&name)[kNameBufferSize]) {
    const QByteArray text = box.GetWindowText().left(maxChars).toLatin1();
    if (!text.isEmpty()) {
        qstrncpy(name, text.constData(), sizeof name);
    }
}
