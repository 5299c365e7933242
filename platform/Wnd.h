// CWnd: a member object bound to one control of a dialog, the way the game's windows address
// their controls. Binding installs an event filter, so the control's mouse and drag events
// reach the member's handlers.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class CWnd : public QObject {
    Q_OBJECT
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Attaches this member to an existing control; a previous control is released first.
    // Returns false for a null widget.
    bool Attach(QWidget* control);
    // Attaches this member to the group box of the template that frames both controls (a group
    // box has no id of its own); false when there is none.
    bool AttachToGroupBoxAround(const CWnd& first, const CWnd& last);
    QWidget* GetSafeHwnd() const { return m_pWidget.data(); }
    bool IsAttached() const { return !m_pWidget.isNull(); }

    void EnableWindow(bool enable);
    // Gives the control the focus as the keys give it: from now on the window shows where the
    // focus is (a ring around it), as it does once Tab has been pressed.
    void SetFocus();
    // Gives the control the focus the way a program moves it: the window shows the ring only if
    // the keys have shown it already.
    void TakeFocus();
    // Whether the control has the keyboard focus of the running program.
    bool HasFocus() const;
    // Whether Tab stops at the control. A click gives it no focus either way.
    void SetTabStop(bool stop);
    // Tab goes from each control to the next of `controls`, and Shift+Tab back.
    static void SetTabOrder(const std::vector<CWnd*>& controls);

    // What a screen reader names the control and how it describes it, and the tooltip.
    void SetAccessibleName(const QString& name);
    QString GetAccessibleName() const;
    void SetAccessibleDescription(const QString& description);
    void SetToolTip(const QString& tip);
    // The control's type at `points` points, in its own family.
    void SetFontPointSize(int points);
    // The control's rectangle in its parent's pixels, and a new one.
    QRect GetRect() const;
    void MoveWindow(const QRect& rect);
    // Paints the control now, rather than once the event loop has control again, as a button
    // shows its press before its click is handled: the answer to a move shows first, and the
    // rest of the move's work follows it.
    void UpdateWindow();
    // Caption of buttons and labels, text of edit boxes; also the accessible name of labels.
    virtual void SetWindowText(const QString& text);
    virtual QString GetWindowText() const;

    // Mouse handlers; the defaults do nothing. The press has already had the control's own
    // processing when they run (a click on a button still clicks it).
    virtual void OnLButtonDown(Qt::KeyboardModifiers flags, QPoint point);
    virtual void OnRButtonDown(Qt::KeyboardModifiers flags, QPoint point);
    // A key pressed while the control has the focus, before the control and its dialog see
    // it; true when handled, and the key goes no further. The default handles nothing.
    virtual bool OnKeyDown(int key, Qt::KeyboardModifiers flags);

    // What a screen reader may do with the control, besides what the control offers itself:
    // each action's name (as assistive tools call it), its name and description for the
    // player, and the keys that do the same. The defaults offer nothing.
    struct AccessibleAction {
        QString name;
        QString shownName;
        QString description;
        QString keys;
    };
    virtual std::vector<AccessibleAction> GetAccessibleActions() const;
    virtual void DoAccessibleAction(const QString& name);
    // The member bound to `control`, if any.
    static CWnd* FromHandle(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Lets subclasses adjust a freshly attached control (accessible names, drop acceptance).
    virtual void OnAttach() {}

private:
    void Detach();

    QPointer<QWidget> m_pWidget;
    const QWidget* m_pBoundTo = nullptr; // where FromHandle finds this member, until it lets go
    bool m_bDelivering = false;          // the control is handling a press before the handler runs
};
