// Readings of open dialogs for tests.
#include "tests/support/DialogProbes.h"

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/TemplateWidgets.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QLabel>

namespace {
QList<QAbstractEventDispatcher::TimerInfo> TimersOf(const CDialog& dialog) {
    return QAbstractEventDispatcher::instance()->registeredTimers(const_cast<CDialog*>(&dialog));
}
} // namespace

int TimerPeriod(const CDialog& dialog) {
    const auto timers = TimersOf(dialog);
    return timers.size() == 1 ? timers.front().interval : -1;
}

int RunningTimers(const CDialog& dialog) {
    return static_cast<int>(TimersOf(dialog).size());
}

bool IsEnabled(const CWnd& control) {
    const QWidget* widget = control.GetSafeHwnd();
    return widget != nullptr && widget->isEnabledTo(widget->window());
}

bool IsChecked(const CWnd& button) {
    const auto* widget = qobject_cast<const QAbstractButton*>(button.GetSafeHwnd());
    return widget != nullptr && widget->isChecked();
}

std::optional<int> ControlId(const QObject* control) {
    const QString name = control != nullptr ? control->objectName() : QString();
    bool isNumber = false;
    const int id = name.startsWith(QLatin1String("ctl")) ? name.mid(3).toInt(&isNumber) : 0;
    return isNumber ? std::optional<int>(id) : std::nullopt;
}

int ControlId(const CWnd& control) {
    const QWidget* widget = control.GetSafeHwnd();
    return widget != nullptr ? ControlId(widget).value_or(0) : -1;
}

QString FaceShown(const CBitmapButton& button) {
    const auto* widget = qobject_cast<const BitmapFaceButton*>(button.GetSafeHwnd());
    return widget != nullptr ? widget->faceName() : QString();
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
                           .arg(ControlId(control).value_or(0))
                           .arg(control->x())
                           .arg(control->y());
        }
    }
    return unnamed;
}
