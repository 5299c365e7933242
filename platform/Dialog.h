// CDialog: a window built from a dialog template, run modally with the game's hooks
// (data exchange, initialisation, OK/Cancel, timers, commands, system menu).
#pragma once

#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CDialog;
class CWnd;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QShortcut;
class QVBoxLayout;

// The data exchange of one UpdateData call: loading controls (false) or saving and
// validating their values (true).
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
    int m_idLastControl = 0; // the edit box of the last DDX_Text, for DDV_MaxChars
};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, QString& value);
// Loading limits the last exchanged edit box to `maxChars` typed characters; saving refuses a
// longer text with "Please enter no more than %1 characters." and fails the exchange.
void DDV_MaxChars(CDataExchange* pDX, const QString& value, int maxChars);

// The dialog's own system menu: the window managers here cannot be extended by a program,
// so the board offers this one (Alt+Space, and the application icon that heads the menu bar).
class CMenu {
public:
    explicit CMenu(QMenu* menu) : m_pMenu(menu) {}
    static constexpr unsigned MF_STRING = 0x0000;
    static constexpr unsigned MF_SEPARATOR = 0x0800;
    bool AppendMenu(unsigned flags, unsigned id = 0, const QString& text = {});
    QMenu* GetQMenu() const { return m_pMenu; }

private:
    QMenu* m_pMenu;
};

class CDialog : public QDialog {
    Q_OBJECT
public:
    // `parent` null: the application's main window, if any, becomes the owner.
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    // Builds the window from the template, runs OnInitDialog, disables the owner, runs a nested
    // loop and returns the end code (IDOK, IDCANCEL, or EndDialog's). The controls are destroyed
    // when it returns, so every call builds them anew.
    int DoModal();
    // Builds the window and runs OnInitDialog without a loop (tests, and windows that are shown
    // by other means); DestroyWindow undoes it.
    bool Create();
    void DestroyWindow();
    void EndDialog(int result);

    bool UpdateData(bool saveAndValidate = true);
    QWidget* GetDlgItem(int id) const;
    const DlgTemplate* GetTemplate() const { return m_pTemplate; }
    // Pixels of a rectangle given in dialog units, from the dialog font's metrics.
    QRect MapDialogRect(const QRect& dialogUnits) const;

    // Window timers: OnTimer(id) every `periodMs` until the window is destroyed; setting a timer
    // again under its id replaces it. A timer may bring a handler of its own, which the default
    // OnTimer runs for its id, so that a part of a window can keep its timer to itself. A timer
    // that only moves a picture rests while the window is hidden or minimised, where nothing of
    // it is seen, and goes on when the window shows again.
    enum class TimerUse { Always, WhileShown };
    bool SetTimer(int id, int periodMs, std::function<void()> onTick = {},
                  TimerUse use = TimerUse::Always);
    // Stops the timer before the window ends: the board's pace of the computer's moves.
    void KillTimer(int id);

    // Runs a command as if WM_COMMAND had been sent: this dialog's OnCommand first, then the
    // application object's command map. Returns whether anyone handled it.
    bool SendCommand(int id);
    // The system menu (created on first use with Minimize, Close).
    CMenu* GetSystemMenu(bool revert = false);
    void SetIcon(int iconId); // window icon (title bar, task bar, minimised window)
    QMenuBar* GetMenuBar() const { return m_pMenuBar; }
    // The menu bar's items by command id; an id the menu lacks is passed over. A radio item
    // checked unchecks the others of its choice. Choosing an option (a check item) leaves its
    // mark to the command's handler.
    void CheckMenuItem(int commandId, bool checked);
    bool IsMenuItemChecked(int commandId) const;
    void EnableMenuItem(int commandId, bool enabled);
    // The area below the menu bar that holds the template's controls (and the status bar).
    QWidget* GetClientArea() const { return m_pClient; }
    // The area grows by `pixels` downwards, and the window with it, at once.
    void GrowClientArea(int pixels);
    // Has a rectangle of the client area (in the controls' pixels, as CWnd::GetRect gives them)
    // painted again as one piece. Marked before many controls within it change at once, it
    // spares Qt from merging each control's rectangle into all the others', which costs more
    // the more there are: the rectangles within it then merge at no cost.
    void InvalidateRect(const QRect& rect);
    // The bound member of the control that the window gives the keys to, whether the window is
    // active or not; null for none, or for a control no member is bound to.
    CWnd* GetFocusControl() const;

    // Hooks, public so that tests can drive them the way the window system would.
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual bool OnInitDialog();  // runs UpdateData(false)
    virtual void OnOK();          // UpdateData(true), then EndDialog(IDOK) if it validated
    virtual void OnCancel();      // EndDialog(IDCANCEL)
    virtual void OnClose();       // close box, system menu Close: OnCancel
    virtual void OnTimer(int id); // runs the timer's own handler, if it has one
    virtual void OnDestroy();
    virtual void OnShowWindow(bool show);
    // false: not handled here. A click on a control with an id arrives here too, except OK and
    // Cancel, which run OnOK and OnCancel.
    virtual bool OnCommand(int id);
    virtual void OnSysCommand(unsigned id, long lParam);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void reject() override;
    void accept() override;

private:
    void BuildFromTemplate();
    QWidget* CreateControl(const DlgItemTemplate& item);
    void BuildMenuBar();
    void FitTitleBar();
    void ShowSystemMenuInBar();
    void OpenSystemMenu();
    void DestroyControls();
    QSize DialogBaseUnits() const;
    const char* TextContext() const;
    void OnControlClicked(int id);
    void PressEnter();
    void FocusFirstTabStop();
    void KillAllTimers();
    void RestTimers();
    void WakeTimers();

    const DlgTemplate* m_pTemplate;
    QSize m_baseUnits;            // the dialog font's base units, in pixels
    QVBoxLayout* m_pLayout;       // the menu bar above the client area, at their fixed sizes
    QWidget* m_pClient = nullptr; // holds the template's controls, below the menu bar
    QMenuBar* m_pMenuBar = nullptr;
    QShortcut* m_pSystemMenuKey = nullptr;
    QMenu* m_pSystemMenu = nullptr;
    std::unique_ptr<CMenu> m_pSystemCMenu;
    QPointer<QPushButton> m_pDefaultButton;
    QHash<int, QWidget*> m_controls;
    QHash<int, QAction*> m_menuItems;      // the menu bar's items by command id
    std::vector<QWidget*> m_templateOrder; // the controls in creation (tab) order
    std::map<int, int> m_timers;           // our id -> Qt timer id, 0 while resting
    std::map<int, int> m_timerPeriods;     // our id -> milliseconds
    std::set<int> m_shownOnlyTimers;       // the ids of TimerUse::WhileShown
    std::map<int, std::function<void()>> m_timerHandlers;
    bool m_bBuilt = false;
    bool m_bShownSinceBuild = false;
    bool m_bEnded = false; // EndDialog has run since the window was built
};
