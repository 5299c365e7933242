// CDialog: windows built from the game's templates and run the way the game expects of a
// dialog (modal loop, data exchange, keyboard, timers, commands, system menu).
#include "platform/Dialog.h"

#include "platform/ApplicationStyle.h"
#include "platform/CommandIds.h"
#include "platform/IconPixmaps.h"
#include "platform/MessageBox.h"
#include "platform/RadioGroupKeys.h"
#include "platform/ResourceModule.h"
#include "platform/TemplateWidgets.h"
#include "platform/WinApp.h"
#include "platform/Wnd.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(lcDialog, "quillion.dialog")

bool Has(std::uint32_t style, std::uint32_t bit) {
    return (style & bit) != 0;
}

// The templates name the fonts of the desktop they were laid out on; a sans font of this one
// stands in, so the layout keeps its proportions.
QString FontFamily(const char* templateFont) {
    const QString name = QString::fromUtf8(templateFont);
    if (!name.startsWith(QLatin1String("MS "))) {
        return name;
    }
    // Looked up once: the list of families is the whole font database copied.
    static const QString standIn = [] {
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        return QFontDatabase::families().contains(dejaVu)
                   ? dejaVu
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return standIn;
}

// A radio button whose text (a translation, say) is wider than the template gives it grows to the
// right as far as its text needs, where no other control and no edge of the window is in the
// way; it keeps its template size otherwise. A frame around it must still hold it.
void GrowToText(QRadioButton* radio, const std::vector<QWidget*>& controls) {
    const QRect shown = radio->geometry();
    const int needed = radio->sizeHint().width();
    if (needed <= shown.width()) {
        return;
    }
    QRect grown = shown;
    grown.setWidth(needed);
    if (!radio->parentWidget()->rect().contains(grown)) {
        return;
    }
    for (const QWidget* other : controls) {
        if (other == radio) {
            continue;
        }
        const QRect place = other->geometry();
        const bool frame = qobject_cast<const QGroupBox*>(other) != nullptr;
        if (frame ? place.contains(shown) && !place.contains(grown)
                  : place.intersects(grown) && !place.intersects(shown)) {
            return;
        }
    }
    radio->setGeometry(grown);
}

QFont DialogFont(const DlgTemplate* dialog) {
    if (dialog == nullptr) {
        return QApplication::font();
    }
    QFont font(FontFamily(dialog->fontName));
    font.setPointSize(dialog->pointSize);
    return font;
}

// The resolution the base units are measured at; a screen whose type is set larger (a font
// resolution of 144 or 192) scales the units by its own against this, as the type grows.
constexpr qreal kUnitsDpi = 96.0;

// The dialog manager's base units: the average width of the 52 letters, rounded, and the
// font's height, both at kUnitsDpi. They are measured once for each font: every window built
// in the same font shares them.
QSize BaseUnits(const QFont& font) {
    static QHash<QString, QSize> measured;
    const QString key = font.key();
    if (const auto found = measured.constFind(key); found != measured.cend()) {
        return *found;
    }
    static const QImage atUnitsDpi = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(kUnitsDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    const QFontMetrics metrics(font, &atUnitsDpi);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const QSize units((letters / 26 + 1) / 2, metrics.height());
    measured.insert(key, units);
    return units;
}

// Multiplies and divides with rounding, as the dialog manager scales its units.
int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

Qt::WindowFlags WindowFlagsOf(const DlgTemplate& dialog) {
    // A window with its own task bar button or a minimise box is a main window to the window
    // manager; the others are dialogs kept above their owner.
    const bool mainWindow =
        Has(dialog.exStyle, ws::EX_APPWINDOW) || Has(dialog.style, ws::MINIMIZEBOX);
    Qt::WindowFlags flags = (mainWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint;
    if ((dialog.style & ws::CAPTION) == ws::CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (Has(dialog.style, ws::SYSMENU)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (Has(dialog.style, ws::MINIMIZEBOX)) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

bool IsPushButton(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) != nullptr ||
           qobject_cast<const BitmapFaceButton*>(widget) != nullptr;
}

// A menu bar entry with an icon shows only the icon, but some styles (Fusion among them) paint
// the text of an open entry over its highlight. This one keeps the icon there: the text stays
// the entry's name for screen readers.
class IconEntryMenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || entry == nullptr || entry->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem iconOnly = *entry;
        iconOnly.text.clear();
        QProxyStyle::drawControl(element, &iconOnly, painter, widget);
        if (entry->state.testFlag(State_Selected) && entry->state.testFlag(State_Sunken)) {
            const int extent = pixelMetric(PM_SmallIconSize, option, widget);
            const QPixmap icon =
                entry->icon.pixmap(QSize(extent, extent), painter->device()->devicePixelRatio());
            drawItemPixmap(painter, entry->rect, Qt::AlignCenter, icon);
        }
    }
};

QStyle* MenuBarStyle() {
    static QPointer<IconEntryMenuBarStyle> style;
    if (style.isNull()) {
        style = new IconEntryMenuBarStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

// ---- Data exchange ----

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (pDX->m_bFailed || control.IsAttached()) {
        return;
    }
    if (!control.Attach(pDX->m_pDlgWnd->GetDlgItem(id))) {
        qCWarning(lcDialog, "dialog %d has no control %d to bind",
                  pDX->m_pDlgWnd->GetTemplate() ? pDX->m_pDlgWnd->GetTemplate()->id : 0, id);
    }
}

void DDX_Text(CDataExchange* pDX, int id, QString& value) {
    if (pDX->m_bFailed) {
        return;
    }
    pDX->m_idLastControl = id;
    QWidget* control = pDX->m_pDlgWnd->GetDlgItem(id);
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(control);
    } else {
        SetControlText(control, value);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const QString& value, int maxChars) {
    if (pDX->m_bFailed) {
        return;
    }
    QWidget* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl);
    if (!pDX->m_bSaveAndValidate) {
        SetTypingLimit(control, maxChars);
        return;
    }
    if (value.size() <= maxChars) {
        return;
    }
    AfxMessageBox(CDialog::tr("Please enter no more than %1 characters.").arg(maxChars),
                  MB_ICONEXCLAMATION);
    // The user is taken back to the text that was refused, ready to be typed over.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setFocus();
        edit->selectAll();
    } else if (control != nullptr) {
        control->setFocus();
    }
    pDX->m_bFailed = true;
}

// ---- System menu ----

bool CMenu::AppendMenu(unsigned flags, unsigned id, const QString& text) {
    if (m_pMenu == nullptr) {
        return false;
    }
    if ((flags & MF_SEPARATOR) != 0) {
        m_pMenu->addSeparator();
    } else {
        m_pMenu->addAction(text)->setData(id);
    }
    return true;
}

namespace {

// Where the compositor leaves the frame to the program (Wayland without server-side frames),
// Qt draws the title bar itself: the title centred on the whole bar, as wide as it lays out in
// the application's font but drawn at 14 pixels, and cut at the icon on the left and at the
// three buttons on the right. The widths of those two ends are Qt's frame's, with a few pixels
// to spare. The width a window needs to show its whole title there:
int OwnTitleBarWidth(const QString& title) {
    constexpr int kTitleBarLeft = 58;  // frame, spacing, icon, spacing
    constexpr int kTitleBarRight = 76; // frame, three buttons and their spacing
    QFont drawn = QGuiApplication::font();
    drawn.setPixelSize(14);
    const int laidOut = QFontMetrics(QGuiApplication::font()).horizontalAdvance(title);
    const int shown = QFontMetrics(drawn).horizontalAdvance(title);
    return std::max(laidOut + 2 * kTitleBarLeft, 2 * shown - laidOut + 2 * kTitleBarRight);
}

bool DrawsOwnTitleBar() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// ---- Construction and building ----

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent), m_pTemplate(FindDialogResource(templateId)),
      m_baseUnits(BaseUnits(DialogFont(m_pTemplate))), m_pLayout(new QVBoxLayout(this)) {
    if (m_pTemplate == nullptr) {
        qCWarning(lcDialog, "no dialog template %d", templateId);
    }
    UseApplicationStyle(); // before the first menu bar, which takes the style's icons
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

CDialog::~CDialog() {
    KillAllTimers();
    DestroyControls();
}

void CDialog::BuildFromTemplate() {
    DestroyControls();
    const DlgTemplate& dialog = *m_pTemplate;
    setWindowFlags(WindowFlagsOf(dialog));
    setWindowTitle(TemplateText(TextContext(), dialog.caption));
    setFont(DialogFont(m_pTemplate));

    m_pClient = new QWidget(this);
    m_pClient->setFixedSize(MapDialogRect(QRect(0, 0, dialog.cx, dialog.cy)).size());
    m_pLayout->addWidget(m_pClient);
    BuildMenuBar();

    QButtonGroup* radioGroup = nullptr;
    for (const DlgItemTemplate& item : dialog.items) {
        QWidget* control = CreateControl(item);
        if (Has(item.style, ws::GROUP)) {
            radioGroup = nullptr;
        }
        if (auto* radio = qobject_cast<QAbstractButton*>(control);
            radio != nullptr && item.kind == ControlKind::RadioButton) {
            if (radioGroup == nullptr) {
                radioGroup = new QButtonGroup(m_pClient);
            }
            radioGroup->addButton(radio);
        }
    }
    for (QWidget* control : m_templateOrder) {
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            GrowToText(radio, m_templateOrder);
        }
    }
    for (QButtonGroup* group : m_pClient->findChildren<QButtonGroup*>()) {
        new RadioGroupKeys(group);
    }
    if (Has(dialog.style, ws::SYSMENU)) {
        m_pSystemMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(m_pSystemMenuKey, &QShortcut::activated, this, &CDialog::OpenSystemMenu);
    }
    FitTitleBar();
    m_pLayout->activate(); // the window takes its fixed size now, not only when shown
    m_bBuilt = true;
    m_bShownSinceBuild = false;
    m_bEnded = false;
}

QWidget* CDialog::CreateControl(const DlgItemTemplate& item) {
    QWidget* control = CreateTemplateWidget(item, m_pClient, TextContext());
    control->setGeometry(MapDialogRect(QRect(item.x, item.y, item.cx, item.cy)));
    if (item.id != -1 && !m_controls.contains(item.id)) {
        m_controls.insert(item.id, control);
    }
    m_templateOrder.push_back(control);
    if (item.kind == ControlKind::DefPushButton && !m_pDefaultButton) {
        m_pDefaultButton = qobject_cast<QPushButton*>(control);
    }
    if (item.kind == ControlKind::GroupBox) {
        control->lower(); // frames stay behind the controls they surround
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && item.id != -1) {
        connect(button, &QAbstractButton::clicked, this,
                [this, id = item.id] { OnControlClicked(id); });
    }
    return control;
}

void CDialog::BuildMenuBar() {
    const std::span<const MenuTemplate> menus = FindMenuResource(m_pTemplate->menuId);
    if (m_pTemplate->menuId == 0 || menus.empty()) {
        return;
    }
    // The menu bar stays in the window, never in a desktop's global menu; built while native
    // bars are off, Qt does not ask the session bus for a global menu first, a round trip that
    // the start would wait for only to throw the answer away.
    const bool nativeBarsOff = QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    m_pMenuBar = new QMenuBar(this);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, nativeBarsOff);
    // Menus read in the desktop's own font, not the dialog's small one.
    m_pMenuBar->setFont(QApplication::font(m_pMenuBar));
    m_pMenuBar->setNativeMenuBar(false);
    m_pMenuBar->setStyle(MenuBarStyle());
    for (const MenuTemplate& menu : menus) {
        QMenu* popup = m_pMenuBar->addMenu(TemplateText(TextContext(), menu.title));
        QActionGroup* choice = nullptr;
        for (const MenuItemTemplate& item : menu.items) {
            if (item.text == nullptr) {
                popup->addSeparator();
                choice = nullptr;
                continue;
            }
            QAction* action = popup->addAction(TemplateText(TextContext(), item.text));
            action->setCheckable((item.flags & (kMenuCheck | kMenuRadio)) != 0);
            if (item.shortcut != nullptr) {
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            }
            if ((item.flags & kMenuRadio) == 0) {
                choice = nullptr;
            } else {
                if (choice == nullptr) {
                    choice = new QActionGroup(popup);
                }
                choice->addAction(action);
            }
            m_menuItems.insert(item.commandId, action);
            // An option's mark is the program's to set: the click only sends the command, whose
            // handler checks the item or, when it does nothing, leaves it as it was.
            const bool option = (item.flags & kMenuCheck) != 0;
            connect(action, &QAction::triggered, this,
                    [this, action, option, id = item.commandId](bool checked) {
                        if (option) {
                            action->setChecked(!checked);
                        }
                        SendCommand(id);
                    });
        }
    }
    GetSystemMenu(); // its icon heads the menu bar
    m_pLayout->setMenuBar(m_pMenuBar);
}

void CDialog::DestroyControls() {
    if (m_pMenuBar != nullptr) {
        m_pLayout->setMenuBar(nullptr);
    }
    delete m_pMenuBar;
    delete m_pClient;
    delete m_pSystemMenuKey;
    delete m_pSystemMenu;
    m_pMenuBar = nullptr;
    m_pClient = nullptr;
    m_pSystemMenuKey = nullptr;
    m_pSystemMenu = nullptr;
    m_pSystemCMenu.reset();
    m_controls.clear();
    m_menuItems.clear();
    m_templateOrder.clear();
    m_bBuilt = false;
}

// The window class names the context: the template's texts and the ones its code shows share it.
const char* CDialog::TextContext() const {
    return metaObject()->className();
}

QSize CDialog::DialogBaseUnits() const {
    return m_baseUnits;
}

// The units are measured at kUnitsDpi and scaled to the window's font resolution, so that the
// controls grow with their text when the type is set larger, and keep their pixels at 96.
QRect CDialog::MapDialogRect(const QRect& dialogUnits) const {
    const QSize base = DialogBaseUnits();
    const qreal scale = logicalDpiY() / kUnitsDpi;
    if (qFuzzyCompare(scale, 1.0)) {
        return {MulDiv(dialogUnits.x(), base.width(), 4), MulDiv(dialogUnits.y(), base.height(), 8),
                MulDiv(dialogUnits.width(), base.width(), 4),
                MulDiv(dialogUnits.height(), base.height(), 8)};
    }
    const auto map = [scale](int units, int base, int per) {
        return qRound(units * base * scale / per);
    };
    return {map(dialogUnits.x(), base.width(), 4), map(dialogUnits.y(), base.height(), 8),
            map(dialogUnits.width(), base.width(), 4), map(dialogUnits.height(), base.height(), 8)};
}

void CDialog::GrowClientArea(int pixels) {
    if (m_pClient != nullptr) {
        m_pClient->setFixedHeight(m_pClient->height() + pixels);
        layout()->activate(); // the window takes its new size now, not only when shown
    }
}

void CDialog::InvalidateRect(const QRect& rect) {
    if (m_pClient != nullptr) {
        m_pClient->update(rect);
    }
}

CWnd* CDialog::GetFocusControl() const {
    return CWnd::FromHandle(focusWidget());
}

QWidget* CDialog::GetDlgItem(int id) const {
    if (QWidget* control = m_controls.value(id)) {
        return control;
    }
    // Controls created after the template's, such as the status bar, are found by name.
    return m_pClient != nullptr ? m_pClient->findChild<QWidget*>(ControlObjectName(id)) : nullptr;
}

// ---- Running ----

bool CDialog::Create() {
    if (m_pTemplate == nullptr) {
        return false;
    }
    BuildFromTemplate();
    setResult(0);
    const QWidget* focusBefore = focusWidget();
    if (OnInitDialog() && focusWidget() == focusBefore) {
        FocusFirstTabStop();
    }
    return true;
}

int CDialog::DoModal() {
    // A dialog opened without an owner belongs to the main window while it runs, but never for
    // longer: the owner must not delete it, as the game's dialogs live on the stack.
    CWinApp* app = AfxGetApp();
    CDialog* mainWindow = app != nullptr ? app->m_pMainWnd : nullptr;
    const bool borrowOwner =
        parentWidget() == nullptr && mainWindow != nullptr && mainWindow != this;
    if (borrowOwner) {
        setParent(mainWindow, windowFlags());
    }
    int result = -1;
    if (Create()) {
        // A dialog may end itself while it initialises; then it is never shown.
        if (m_bEnded) {
            result = QDialog::result();
        } else {
            setWindowModality(Qt::ApplicationModal);
            result = exec();
        }
        DestroyWindow();
    }
    if (borrowOwner) {
        setParent(nullptr, windowFlags());
    }
    return result;
}

void CDialog::DestroyWindow() {
    if (!m_bBuilt) {
        return;
    }
    hide();
    OnDestroy();
    KillAllTimers();
    DestroyControls();
}

void CDialog::EndDialog(int result) {
    m_bEnded = true;
    QDialog::done(result);
}

void CDialog::FocusFirstTabStop() {
    for (QWidget* control : m_templateOrder) {
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->isEnabled() &&
            !control->isHidden()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.m_bFailed;
}

// ---- Default handlers ----

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnClose() {
    OnCancel();
}

void CDialog::OnTimer(int id) {
    if (auto handler = m_timerHandlers.find(id); handler != m_timerHandlers.end()) {
        handler->second();
    }
}

void CDialog::OnDestroy() {}

void CDialog::OnShowWindow(bool /*show*/) {}

bool CDialog::OnCommand(int /*id*/) {
    return false;
}

void CDialog::OnSysCommand(unsigned id, long /*lParam*/) {
    switch (id & 0xFFF0) {
    case SC_MINIMIZE:
        showMinimized();
        break;
    case SC_CLOSE:
        OnClose();
        break;
    default:
        break;
    }
}

// ---- Timers ----

bool CDialog::SetTimer(int id, int periodMs, std::function<void()> onTick, TimerUse use) {
    KillTimer(id);
    const int timer = startTimer(periodMs);
    if (timer == 0) {
        return false;
    }
    m_timers[id] = timer;
    m_timerPeriods[id] = periodMs;
    if (use == TimerUse::WhileShown) {
        m_shownOnlyTimers.insert(id);
    }
    if (onTick) {
        m_timerHandlers[id] = std::move(onTick);
    }
    return true;
}

void CDialog::KillTimer(int id) {
    if (auto found = m_timers.find(id); found != m_timers.end()) {
        if (found->second != 0) {
            killTimer(found->second);
        }
        m_timers.erase(found);
        m_timerPeriods.erase(id);
        m_shownOnlyTimers.erase(id);
        m_timerHandlers.erase(id);
    }
}

void CDialog::KillAllTimers() {
    for (const auto& [id, timer] : m_timers) {
        if (timer != 0) {
            killTimer(timer);
        }
    }
    m_timers.clear();
    m_timerPeriods.clear();
    m_shownOnlyTimers.clear();
    m_timerHandlers.clear();
}

void CDialog::RestTimers() {
    for (auto& [id, timer] : m_timers) {
        if (timer != 0 && m_shownOnlyTimers.contains(id)) {
            killTimer(timer);
            timer = 0;
        }
    }
}

void CDialog::WakeTimers() {
    for (auto& [id, timer] : m_timers) {
        if (timer == 0) {
            timer = startTimer(m_timerPeriods[id]);
        }
    }
}

void CDialog::timerEvent(QTimerEvent* event) {
    for (const auto& [id, timer] : m_timers) {
        if (timer == event->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QDialog::timerEvent(event);
}

// ---- Commands ----

void CDialog::CheckMenuItem(int commandId, bool checked) {
    if (QAction* item = m_menuItems.value(commandId)) {
        item->setChecked(checked);
    }
}

bool CDialog::IsMenuItemChecked(int commandId) const {
    const QAction* item = m_menuItems.value(commandId);
    return item != nullptr && item->isChecked();
}

void CDialog::EnableMenuItem(int commandId, bool enabled) {
    if (QAction* item = m_menuItems.value(commandId)) {
        item->setEnabled(enabled);
    }
}

bool CDialog::SendCommand(int id) {
    if (OnCommand(id)) {
        return true;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCommand(id);
}

void CDialog::OnControlClicked(int id) {
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    } else {
        OnCommand(id);
    }
}

CMenu* CDialog::GetSystemMenu(bool revert) {
    if (revert) {
        delete m_pSystemMenu;
        m_pSystemMenu = nullptr;
        m_pSystemCMenu.reset();
        if (m_pMenuBar != nullptr) {
            GetSystemMenu(); // back to the default one, so that its icon stays in the bar
        }
        return nullptr;
    }
    if (m_pSystemMenu == nullptr) {
        m_pSystemMenu = new QMenu(tr("System menu"), this);
        m_pSystemMenu->setAccessibleName(m_pSystemMenu->title());
        QAction* minimize = m_pSystemMenu->addAction(tr("Minimize"));
        minimize->setData(SC_MINIMIZE);
        minimize->setEnabled(m_pTemplate != nullptr && Has(m_pTemplate->style, ws::MINIMIZEBOX));
        m_pSystemMenu->addAction(tr("Close"))->setData(SC_CLOSE);
        connect(m_pSystemMenu, &QMenu::triggered, this,
                [this](QAction* item) { OnSysCommand(item->data().toUInt(), 0); });
        m_pSystemCMenu = std::make_unique<CMenu>(m_pSystemMenu);
        ShowSystemMenuInBar();
    }
    return m_pSystemCMenu.get();
}

// The system menu is the menu bar's first entry, shown as the window's icon: the window managers
// keep Alt+Space for their own menu, and in the bar the keys (Alt and a menu's letter, then the
// arrows) and screen readers reach it as they reach every other menu.
void CDialog::ShowSystemMenuInBar() {
    if (m_pMenuBar == nullptr || m_pSystemMenu == nullptr) {
        return;
    }
    QAction* entry = m_pSystemMenu->menuAction();
    entry->setIcon(windowIcon());
    m_pMenuBar->insertAction(m_pMenuBar->actions().value(0, nullptr), entry);
}

void CDialog::OpenSystemMenu() {
    QMenu* menu = GetSystemMenu()->GetQMenu();
    if (m_pMenuBar != nullptr) {
        m_pMenuBar->setActiveAction(menu->menuAction());
    } else {
        menu->popup(mapToGlobal(QPoint(0, 0)));
    }
}

void CDialog::SetIcon(int iconId) {
    setWindowIcon(WindowIcon(iconId));
    if (m_pSystemMenu != nullptr) {
        m_pSystemMenu->menuAction()->setIcon(windowIcon());
    }
}

// ---- Window-system events ----

void CDialog::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        OnCancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressEnter();
        return;
    case Qt::Key_F1:
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
            SendCommand(ID_HELP);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Enter presses the push button that has the focus, else the default button. A default button
// that is disabled cannot be pressed by Enter either, and a window without an OK button (the
// board) has nothing for Enter to confirm: no player means "quit the game" by it.
void CDialog::PressEnter() {
    QWidget* focus = focusWidget();
    if (IsPushButton(focus) && focus->isEnabled() && isAncestorOf(focus)) {
        static_cast<QAbstractButton*>(focus)->click();
        return;
    }
    if (m_pDefaultButton) {
        if (m_pDefaultButton->isEnabled()) {
            m_pDefaultButton->click();
        }
        return;
    }
    if (GetDlgItem(IDOK) != nullptr) {
        OnOK();
    }
}

void CDialog::closeEvent(QCloseEvent* event) {
    // The window stays until the game's close handler ends it.
    event->ignore();
    OnClose();
}

// Shown again after a hide, or restored after being minimised (a spontaneous show).
void CDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WakeTimers();
    if (m_bBuilt && !m_bShownSinceBuild) {
        m_bShownSinceBuild = true;
        OnShowWindow(true);
    }
}

// Hidden, or minimised (a spontaneous hide): a timer that turns a picture nobody sees would only
// wake the program.
void CDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    RestTimers();
}

// A window whose title does not fit the title bar Qt draws grows to it, its controls centred.
void CDialog::FitTitleBar() {
    if (m_pClient == nullptr) {
        return;
    }
    const int extra = DrawsOwnTitleBar() && !windowTitle().isEmpty()
                          ? std::max(0, OwnTitleBarWidth(windowTitle()) - m_pClient->width())
                          : 0;
    m_pLayout->setContentsMargins(extra / 2, 0, extra - extra / 2, 0);
}

void CDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) {
        FitTitleBar();
    }
}

void CDialog::reject() {
    OnCancel();
}

void CDialog::accept() {
    OnOK();
}
