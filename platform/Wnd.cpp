// CWnd: the game's handle on one control, with its mouse handlers running after the control's.
#include "platform/Wnd.h"

#include "platform/TemplateWidgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The member bound to each control, looked up whenever a control's events or a screen reader
// reach the game. A control deleted before its member keeps its entry until the member lets go,
// and no control made later at its address is taken for it: the member's own pointer to its
// control was cleared with the control.
QHash<const QWidget*, CWnd*>& BoundMembers() {
    static QHash<const QWidget*, CWnd*> members;
    return members;
}

} // namespace

CWnd::~CWnd() {
    Detach();
}

bool CWnd::Attach(QWidget* control) {
    Detach();
    if (control == nullptr) {
        return false;
    }
    m_pWidget = control;
    m_pBoundTo = control;
    BoundMembers().insert(control, this);
    control->installEventFilter(this);
    OnAttach();
    return true;
}

bool CWnd::AttachToGroupBoxAround(const CWnd& first, const CWnd& last) {
    const QWidget* from = first.GetSafeHwnd();
    const QWidget* to = last.GetSafeHwnd();
    if (from == nullptr || to == nullptr || from->parentWidget() == nullptr) {
        return false;
    }
    const auto boxes =
        from->parentWidget()->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QGroupBox* box : boxes) {
        if (box->geometry().contains(from->geometry()) &&
            box->geometry().contains(to->geometry())) {
            return Attach(box);
        }
    }
    return false;
}

void CWnd::Detach() {
    if (m_pWidget) {
        m_pWidget->removeEventFilter(this);
    }
    if (auto bound = BoundMembers().find(m_pBoundTo);
        bound != BoundMembers().end() && *bound == this) {
        BoundMembers().erase(bound);
    }
    m_pWidget.clear();
    m_pBoundTo = nullptr;
}

void CWnd::EnableWindow(bool enable) {
    if (!m_pWidget) {
        return;
    }
    // A control switched off while it has the focus just loses it: Qt would hand it on to the
    // next control, and select the text of a box the player never went to.
    if (!enable && m_pWidget->hasFocus()) {
        m_pWidget->clearFocus();
    }
    m_pWidget->setEnabled(enable);
}

void CWnd::SetFocus() {
    if (m_pWidget) {
        m_pWidget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        m_pWidget->setFocus(Qt::TabFocusReason);
    }
}

void CWnd::TakeFocus() {
    if (m_pWidget) {
        m_pWidget->setFocus(Qt::OtherFocusReason);
    }
}

bool CWnd::HasFocus() const {
    return m_pWidget && m_pWidget->hasFocus();
}

void CWnd::SetTabStop(bool stop) {
    if (m_pWidget) {
        m_pWidget->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
    }
}

void CWnd::SetTabOrder(const std::vector<CWnd*>& controls) {
    QWidget* previous = nullptr;
    for (const CWnd* control : controls) {
        if (QWidget* widget = control->GetSafeHwnd()) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, widget);
            }
            previous = widget;
        }
    }
}

// A screen reader digests each change of a name or a description as an event; one that changes
// nothing is not sent.
void CWnd::SetAccessibleName(const QString& name) {
    if (m_pWidget && m_pWidget->accessibleName() != name) {
        m_pWidget->setAccessibleName(name);
    }
}

QString CWnd::GetAccessibleName() const {
    return m_pWidget ? m_pWidget->accessibleName() : QString();
}

void CWnd::SetAccessibleDescription(const QString& description) {
    if (m_pWidget && m_pWidget->accessibleDescription() != description) {
        m_pWidget->setAccessibleDescription(description);
    }
}

void CWnd::SetToolTip(const QString& tip) {
    if (m_pWidget) {
        m_pWidget->setToolTip(tip);
    }
}

void CWnd::SetFontPointSize(int points) {
    if (m_pWidget) {
        QFont font = m_pWidget->font();
        font.setPointSize(points);
        m_pWidget->setFont(font);
    }
}

QRect CWnd::GetRect() const {
    return m_pWidget ? m_pWidget->geometry() : QRect();
}

void CWnd::MoveWindow(const QRect& rect) {
    if (m_pWidget) {
        m_pWidget->setGeometry(rect);
    }
}

void CWnd::UpdateWindow() {
    if (m_pWidget) {
        m_pWidget->repaint();
    }
}

void CWnd::SetWindowText(const QString& text) {
    SetControlText(m_pWidget, text);
}

QString CWnd::GetWindowText() const {
    return ControlText(m_pWidget);
}

void CWnd::OnLButtonDown(Qt::KeyboardModifiers /*flags*/, QPoint /*point*/) {}

void CWnd::OnRButtonDown(Qt::KeyboardModifiers /*flags*/, QPoint /*point*/) {}

bool CWnd::OnKeyDown(int /*key*/, Qt::KeyboardModifiers /*flags*/) {
    return false;
}

std::vector<CWnd::AccessibleAction> CWnd::GetAccessibleActions() const {
    return {};
}

void CWnd::DoAccessibleAction(const QString& /*name*/) {}

CWnd* CWnd::FromHandle(const QWidget* control) {
    if (control == nullptr) {
        return nullptr;
    }
    CWnd* member = BoundMembers().value(control);
    return member != nullptr && member->m_pWidget == control ? member : nullptr;
}

bool CWnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_pWidget.data()) {
        auto* key = static_cast<QKeyEvent*>(event);
        return OnKeyDown(key->key(), key->modifiers()) || QObject::eventFilter(watched, event);
    }
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press || watched != m_pWidget.data() || m_bDelivering) {
        return QObject::eventFilter(watched, event);
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton) {
        return QObject::eventFilter(watched, event);
    }
    // The control handles the press first (a button goes down), then the game's handler runs;
    // a quick second press arrives as a double click and counts as a press, as it does there.
    m_bDelivering = true;
    QPointer<QWidget> control = m_pWidget;
    QCoreApplication::sendEvent(watched, event);
    m_bDelivering = false;
    if (control) {
        const QPoint point = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton) {
            OnLButtonDown(mouse->modifiers(), point);
        } else {
            OnRButtonDown(mouse->modifiers(), point);
        }
    }
    return true;
}
