// Readings of open dialogs for tests.
#include "tests/support/DialogProbes.h"

#include "platform/Dialog.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QLabel>

int TimerPeriod(const CDialog& dialog) {
    const auto timers =
        QAbstractEventDispatcher::instance()->registeredTimers(const_cast<CDialog*>(&dialog));
    return timers.size() == 1 ? timers.front().interval : -1;
}

QStringList UnnamedControls(const CDialog& dialog) {
    QStringList unnamed;
    const auto controls =
        dialog.GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        // Icon controls are labels too, but of a class of their own.
        const bool textLabel = control->metaObject() == &QLabel::staticMetaObject;
        if (textLabel && static_cast<QLabel*>(control)->text().isEmpty()) {
            continue;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << QStringLiteral("%1 %2 at %3,%4")
                           .arg(QString::fromLatin1(control->metaObject()->className()))
                           .arg(control->property("dlgCtrlId").toInt())
                           .arg(control->x())
                           .arg(control->y());
        }
    }
    return unnamed;
}
