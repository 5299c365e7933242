// Template items turned into Qt widgets, looking and behaving as the game's controls do.
#include "platform/TemplateWidgets.h"

#include "platform/EditAccessible.h"
#include "platform/IconPixmaps.h"
#include "platform/RecentlyKept.h"
#include "platform/ReportView.h"
#include "platform/ResourceModule.h"
#include "platform/Wnd.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>
#include <QToolTip>
#include <QTreeWidget>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace {

constexpr const char* kWindowText = "windowText";
constexpr const char* kAnnouncer = "announcer";
constexpr const char* kAnnouncement = "announcement";
constexpr const char* kAnnouncementDue = "announcementDue";
constexpr const char* kShrinkToFit = "shrinkToFit";
// Type smaller than this is no longer read; a text that needs it is cut after all.
constexpr qreal kSmallestPointSize = 4.0;
constexpr qreal kPointSizeStep = 0.5;

// The sizes a shrinking text may take: the dialog's type, then a step smaller each, down to the
// smallest that is still read.
std::vector<qreal> ShrinkSteps(qreal full) {
    std::vector<qreal> sizes{full};
    while (sizes.back() - kPointSizeStep >= kSmallestPointSize) {
        sizes.push_back(sizes.back() - kPointSizeStep);
    }
    return sizes;
}

// The largest of the steps at which `text` fits `width`, else the smallest step. Every size
// measured is a font loaded (a face matched and opened), so the steps are not tried from the
// top: a text's width grows with its type, so its width in the dialog's type tells the step it
// needs, and only the steps beside that one are measured.
qreal FittedPointSize(const QFont& full, const QString& text, int width) {
    const int fullWidth = QFontMetrics(full).horizontalAdvance(text);
    const std::vector<qreal> sizes = ShrinkSteps(full.pointSizeF());
    if (fullWidth <= width || sizes.size() == 1) {
        return full.pointSizeF();
    }
    const auto fits = [&](std::size_t step) {
        QFont font = full;
        font.setPointSizeF(sizes[step]);
        return QFontMetrics(font).horizontalAdvance(text) <= width;
    };
    const qreal predicted = full.pointSizeF() * std::max(width, 0) / fullWidth;
    const auto first = std::find_if(sizes.cbegin() + 1, sizes.cend(),
                                    [=](qreal size) { return size <= predicted; });
    std::size_t step = std::min<std::size_t>(first - sizes.cbegin(), sizes.size() - 1);
    if (fits(step)) {
        while (step > 1 && fits(step - 1)) {
            --step;
        }
        return sizes[step];
    }
    while (step + 1 < sizes.size()) {
        if (fits(++step)) {
            break;
        }
    }
    return sizes[step];
}

// Whether a label's width is the one it shows with. A label that a layout places (a bar's part)
// has it only once its window is shown: until then it keeps whatever width the layout gave it
// before its window was sized, often a hundred pixels.
bool HasItsWidth(const QLabel& label) {
    if (label.isVisible()) {
        return true;
    }
    const QWidget* parent = label.parentWidget();
    return label.testAttribute(Qt::WA_Resized) &&
           (parent == nullptr || parent->layout() == nullptr);
}

// Keeps a label's text on one line in the dialog's type, or as much smaller as the text needs
// to fit its width. Smaller type stands centred on the line the dialog's type would take, level
// with the labels beside it. A label is fitted once it has its width (when shown, for one that a
// layout places), and again only when its width, its text or the dialog's type has changed.
class ShrinkFit : public QObject {
public:
    explicit ShrinkFit(QLabel* label) : QObject(label), m_label(*label) {
        setObjectName(QLatin1String(kShrinkToFit));
        label->installEventFilter(this);
    }

    void SetOn(bool on) { m_bOn = on; }

    void Fit() {
        if (!m_bOn || !HasItsWidth(m_label)) {
            return;
        }
        const QFont full =
            m_label.parentWidget() != nullptr ? m_label.parentWidget()->font() : m_label.font();
        if (m_label.width() == m_nFittedWidth && m_label.text() == m_fittedText &&
            full == m_fittedFull) {
            return;
        }
        m_nFittedWidth = m_label.width();
        m_fittedText = m_label.text();
        m_fittedFull = full;
        QFont font = full;
        font.setPointSizeF(PointSizeFor(full));
        m_label.setWordWrap(false);
        m_label.setFont(font);
        const int spare = QFontMetrics(full).height() - QFontMetrics(font).height();
        m_label.setContentsMargins(0, (spare + 1) / 2, 0, 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
            watched == &m_label) {
            Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Measuring shapes the whole text, and the status bar comes back to the same few texts move
    // after move: the sizes of the texts fitted last are kept.
    struct Fitting {
        QString text;
        int width;
        QFont full;
        friend bool operator==(const Fitting&, const Fitting&) = default;
    };

    qreal PointSizeFor(const QFont& full) {
        return m_recent.Get({m_fittedText, m_nFittedWidth, full},
                            [&] { return FittedPointSize(full, m_fittedText, m_nFittedWidth); });
    }

    QLabel& m_label;
    bool m_bOn = false;
    int m_nFittedWidth = -1;
    QString m_fittedText;
    QFont m_fittedFull;
    RecentlyKept<Fitting, qreal, 16> m_recent;
};

ShrinkFit* FindShrinkFit(const QLabel& label) {
    return static_cast<ShrinkFit*>(
        label.findChild<QObject*>(QLatin1String(kShrinkToFit), Qt::FindDirectChildrenOnly));
}

// Refuses typing that would make the text longer than the limit, or put anything but digits
// into a digits-only box. Text the program sets stays whole (QLineEdit::setText never cuts it,
// and the validator is told of it first, so the box counts it as valid), and a text already
// too long may still be shortened. The box already holds the proposed text when it asks, so
// the validator keeps the last text it let through.
class EditValidator : public QValidator {
public:
    EditValidator(QLineEdit* edit, bool digitsOnly)
        : QValidator(edit), m_bDigitsOnly(digitsOnly), m_lastText(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_lastText = text; });
    }
    void setLimit(int maxChars) { m_nLimit = maxChars; }
    void acceptProgramText(const QString& text) { m_lastText = text; }
    void setByteLimit(int maxBytes, const QString& refusalText) {
        m_nByteLimit = maxBytes;
        m_refusalText = refusalText;
    }

    // A box whose text is kept as UTF-8 in a field of so many bytes refuses a character that
    // would not fit, as it is typed or pasted, and says why, rather than cut it later; control
    // characters are never taken.
    State validate(QString& input, int& /*pos*/) const override {
        if (input == m_lastText) {
            return Acceptable;
        }
        if (input.size() > m_nLimit && input.size() >= m_lastText.size()) {
            return Invalid;
        }
        if (m_bDigitsOnly &&
            std::any_of(input.cbegin(), input.cend(), [](QChar c) { return !c.isDigit(); })) {
            return Invalid;
        }
        if (std::any_of(input.cbegin(), input.cend(), [](QChar c) { return IsControl(c); })) {
            return Invalid;
        }
        if (input.toUtf8().size() > m_nByteLimit && input.size() >= m_lastText.size()) {
            SayRefused();
            return Invalid;
        }
        return Acceptable;
    }

private:
    static bool IsControl(QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
    }
    void SayRefused() const {
        auto* edit = static_cast<QLineEdit*>(parent());
        if (m_refusalText.isEmpty()) {
            return;
        }
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), m_refusalText, edit);
    }

    bool m_bDigitsOnly;
    int m_nLimit = INT_MAX;
    int m_nByteLimit = INT_MAX;
    QString m_lastText;
    QString m_refusalText;
};

EditValidator* ValidatorOf(const QLineEdit* edit) {
    return dynamic_cast<EditValidator*>(const_cast<QValidator*>(edit->validator()));
}

bool Has(std::uint32_t style, std::uint32_t bit) {
    return (style & bit) != 0;
}

// The sunken edges of the templates' extended styles.
void ApplyEdge(QFrame* frame, const DlgItemTemplate& item) {
    if (Has(item.exStyle, ws::EX_DLGMODALFRAME) || Has(item.exStyle, ws::EX_CLIENTEDGE)) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(2);
    } else if (Has(item.exStyle, ws::EX_STATICEDGE)) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
    } else if (Has(item.style, ws::BORDER)) {
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    } else {
        frame->setFrameStyle(QFrame::NoFrame);
    }
}

Qt::Alignment LabelAlignment(std::uint32_t style) {
    if (Has(style, cs::SS_CENTER)) {
        return Qt::AlignHCenter | Qt::AlignTop;
    }
    if (Has(style, cs::SS_RIGHT)) {
        return Qt::AlignRight | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* CreateButton(const DlgItemTemplate& item, QWidget* parent) {
    auto* button = new QPushButton(parent);
    // Enter is the dialog's to route, so no button may take it over by gaining the focus.
    button->setAutoDefault(false);
    button->setDefault(item.kind == ControlKind::DefPushButton);
    return button;
}

QWidget* CreateLabel(const DlgItemTemplate& item, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(LabelAlignment(item.style));
    label->setWordWrap(true);
    label->setProperty("noPrefix", Has(item.style, cs::SS_NOPREFIX));
    return label;
}

QWidget* CreateIcon(const DlgItemTemplate& item, QWidget* parent) {
    auto* icon = new IconLabel(parent);
    ApplyEdge(icon, item);
    icon->setPressable(Has(item.style, cs::SS_NOTIFY));
    icon->setIconId(item.icon);
    return icon;
}

// A box to read, not to type in: Tab selects nothing in it, since there is nothing to type
// over, and a screen reader would read the selection out as such ("27 selected") after the
// value.
class ReadOnlyLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    }
};

QWidget* CreateEdit(const DlgItemTemplate& item, QWidget* parent) {
    if (Has(item.style, cs::ES_MULTILINE)) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(Has(item.style, cs::ES_READONLY));
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(Has(item.style, ws::VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(Has(item.style, cs::ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                                  : QPlainTextEdit::WidgetWidth);
        ApplyEdge(edit, item);
        return edit;
    }
    InstallAccessibleControls();
    auto* edit =
        Has(item.style, cs::ES_READONLY) ? new ReadOnlyLineEdit(parent) : new QLineEdit(parent);
    edit->setFrame(Has(item.style, ws::BORDER) || item.exStyle != 0);
    edit->setReadOnly(Has(item.style, cs::ES_READONLY));
    edit->setValidator(new EditValidator(edit, Has(item.style, cs::ES_NUMBER)));
    return edit;
}

QWidget* CreateListBox(const DlgItemTemplate& item, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(Has(item.style, cs::LBS_MULTIPLESEL)
                               ? QAbstractItemView::MultiSelection
                               : QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Has(item.style, ws::VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    ApplyEdge(list, item);
    return list;
}

QWidget* CreateListView(const DlgItemTemplate& item, QWidget* parent) {
    auto* view = new ReportView(parent);
    view->setColumnCount(0);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSortingEnabled(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->header()->setSectionsClickable(!Has(item.style, cs::LVS_NOSORTHEADER));
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(false);
    ApplyEdge(view, item);
    return view;
}

QWidget* CreateGroupBox(QWidget* parent) {
    auto* group = new QGroupBox(parent);
    // A frame drawn around other controls must never take their clicks or drops.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

QWidget* CreateWidgetOfKind(const DlgItemTemplate& item, QWidget* parent) {
    switch (item.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        return CreateButton(item, parent);
    case ControlKind::BitmapButton:
        return new BitmapFaceButton(parent);
    case ControlKind::RadioButton:
        return new QRadioButton(parent);
    case ControlKind::GroupBox:
        return CreateGroupBox(parent);
    case ControlKind::Label:
        return CreateLabel(item, parent);
    case ControlKind::Icon:
        return CreateIcon(item, parent);
    case ControlKind::Edit:
        return CreateEdit(item, parent);
    case ControlKind::ListBox:
        return CreateListBox(item, parent);
    case ControlKind::ListView:
        return CreateListView(item, parent);
    }
    return new QWidget(parent);
}

Qt::FocusPolicy FocusPolicyOf(const DlgItemTemplate& item) {
    switch (item.kind) {
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Icon:
        return Qt::NoFocus;
    default:
        return Has(item.style, ws::TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

// An icon control as a screen reader meets it: a picture named by what it shows, with the
// actions its bound member offers beside the widget's own.
class IconAccessible : public QAccessibleWidget {
public:
    explicit IconAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        const auto* icon = qobject_cast<const IconLabel*>(widget());
        return icon != nullptr && icon->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        for (const CWnd::AccessibleAction& action : Actions()) {
            names << action.name;
        }
        return names;
    }
    void doAction(const QString& name) override {
        if (Find(name)) {
            // A screen reader's call arrives from its own message; the game answers it as it
            // answers a key, from the event loop.
            QMetaObject::invokeMethod(
                widget(),
                [control = QPointer<QWidget>(widget()), name] {
                    if (CWnd* member = CWnd::FromHandle(control)) {
                        member->DoAccessibleAction(name);
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QString localizedActionName(const QString& name) const override {
        const std::optional<CWnd::AccessibleAction> action = Find(name);
        return action ? action->shownName : QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        const std::optional<CWnd::AccessibleAction> action = Find(name);
        return action ? action->description : QAccessibleWidget::localizedActionDescription(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const std::optional<CWnd::AccessibleAction> action = Find(name);
        if (!action) {
            return QAccessibleWidget::keyBindingsForAction(name);
        }
        return action->keys.isEmpty() ? QStringList() : QStringList{action->keys};
    }

private:
    std::vector<CWnd::AccessibleAction> Actions() const {
        const CWnd* member = CWnd::FromHandle(widget());
        return member != nullptr ? member->GetAccessibleActions()
                                 : std::vector<CWnd::AccessibleAction>();
    }
    std::optional<CWnd::AccessibleAction> Find(const QString& name) const {
        for (const CWnd::AccessibleAction& action : Actions()) {
            if (action.name == name) {
                return action;
            }
        }
        return std::nullopt;
    }
};

// What a screen reader speaks as it comes: a notification whose name is the latest message.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return widget()->property(kAnnouncement).toString();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* TemplateAccessible(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("IconLabel")) {
        return new IconAccessible(widget);
    }
    if (className == QLatin1String("QWidget") && widget->property(kAnnouncer).toBool()) {
        return new AnnouncementAccessible(widget);
    }
    if (className == QLatin1String("QLineEdit")) {
        return CreateEditAccessible(static_cast<QLineEdit*>(widget));
    }
    return nullptr;
}

} // namespace

bool ShowsFocusRing(const QWidget& widget) {
    // Only once the keys have moved the focus in this window, so a mouse player never sees it.
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusRing(QPainter& painter, const QWidget& widget) {
    // Two rings, the selection colour outside and the text colour inside, so that one of them
    // stands out on any picture and on light and dark palettes alike.
    const QRect outer = widget.rect().adjusted(0, 0, -1, -1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2));
    painter.drawRect(outer.adjusted(1, 1, 0, 0));
    painter.setPen(QPen(widget.palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
    painter.restore();
}

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(TemplateAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QWidget* CreateAnnouncer(QWidget* parent) {
    InstallAccessibleControls();
    auto* announcer = new QWidget(parent);
    announcer->setProperty(kAnnouncer, true);
    // It is there to be heard: no room on the screen, but not hidden from screen readers.
    announcer->setFixedSize(0, 0);
    return announcer;
}

// A screen reader reads the text when it hears of it, so one player's move that changes the
// text several times is told once, when the move is over, with the text it ends with.
void Announce(QWidget* announcer, const QString& text) {
    if (announcer == nullptr) {
        return;
    }
    announcer->setProperty(kAnnouncement, text);
    if (announcer->property(kAnnouncementDue).toBool()) {
        return;
    }
    announcer->setProperty(kAnnouncementDue, true);
    QMetaObject::invokeMethod(
        announcer,
        [announcer] {
            // AnnounceNow may have told it already.
            if (announcer->property(kAnnouncementDue).toBool()) {
                AnnounceNow(announcer, announcer->property(kAnnouncement).toString());
            }
        },
        Qt::QueuedConnection);
}

void AnnounceNow(QWidget* announcer, const QString& text) {
    if (announcer == nullptr) {
        return;
    }
    announcer->setProperty(kAnnouncement, text);
    announcer->setProperty(kAnnouncementDue, false);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

IconLabel::IconLabel(QWidget* parent) : QLabel(parent) {
    InstallAccessibleControls();
    setAlignment(Qt::AlignCenter);
}

void IconLabel::setIconId(int iconId, const QString& spokenName) {
    m_nIconId = iconId;
    const IconResource* icon = FindIconResource(iconId);
    const QString name = !spokenName.isEmpty() ? spokenName
                         : icon != nullptr     ? SpokenName(*icon)
                                               : QString();
    // Every new name is an event a screen reader digests; a board redrawn whole would flood it.
    if (name != accessibleName()) {
        setAccessibleName(name);
    }
    // A label not yet given its place would be drawn at a size it never shows; the resize
    // that places it, at the latest when it is first shown, draws it then.
    if (testAttribute(Qt::WA_Resized) || isVisible()) {
        render();
    }
}

void IconLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    render();
}

// A window moved to a screen of another pixel ratio gets its icons drawn afresh for it.
void IconLabel::paintEvent(QPaintEvent* event) {
    if (m_nIconId != 0 && pixmap().devicePixelRatio() != devicePixelRatioF()) {
        render();
    }
    QLabel::paintEvent(event);
    if (ShowsFocusRing(*this)) {
        QPainter painter(this);
        DrawFocusRing(painter, *this);
    }
}

// The ring shows where the keys act; it comes and goes with the focus.
void IconLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void IconLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void IconLabel::render() {
    const QRect area = contentsRect();
    const int side = std::min(area.width(), area.height());
    if (m_nIconId == 0 || side <= 0) {
        m_nShownIconId = 0;
        setPixmap(QPixmap());
        return;
    }
    const QSize size(side, side);
    const qreal ratio = devicePixelRatioF();
    const QPixmap shown = pixmap();
    if (m_nShownIconId == m_nIconId && shown.devicePixelRatio() == ratio &&
        shown.deviceIndependentSize().toSize() == size) {
        return;
    }
    m_nShownIconId = m_nIconId;
    setPixmap(IconPixmap(m_nIconId, size, ratio));
}

BitmapFaceButton::BitmapFaceButton(QWidget* parent) : QAbstractButton(parent) {}

bool BitmapFaceButton::loadFaces() {
    m_bLoaded = FindBitmapResource((text() + QLatin1Char('U')).toLatin1().constData()) != nullptr;
    updateGeometry();
    update();
    return m_bLoaded;
}

QString BitmapFaceButton::faceName() const {
    if (!m_bLoaded) {
        return {};
    }
    const QChar suffix = !isEnabled() ? QLatin1Char('X')
                         : isDown()   ? QLatin1Char('D')
                                      : QLatin1Char('U');
    return text() + suffix;
}

QSize BitmapFaceButton::faceSize() const {
    const BitmapResource* up =
        FindBitmapResource((text() + QLatin1Char('U')).toLatin1().constData());
    return up != nullptr ? QSize(up->width, up->height) : QSize();
}

QSize BitmapFaceButton::sizeHint() const {
    return m_bLoaded ? faceSize() : QSize();
}

void BitmapFaceButton::paintEvent(QPaintEvent* /*event*/) {
    if (!m_bLoaded) {
        return;
    }
    QByteArray name = faceName().toLatin1();
    // A face the art lacks shows the up face, as the class library's buttons do.
    if (FindBitmapResource(name.constData()) == nullptr) {
        name = (text() + QLatin1Char('U')).toLatin1();
    }
    const QPixmap face = BitmapPixmap(name.constData(), devicePixelRatioF());
    QPainter painter(this);
    const QSize size = face.deviceIndependentSize().toSize();
    painter.drawPixmap(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), face);
    // The faces have no focus face of their own; the keys need to show where they act.
    if (ShowsFocusRing(*this)) {
        DrawFocusRing(painter, *this);
    }
}

QString ControlObjectName(int id) {
    // Made for each of a window's controls as it is built: put together in one piece.
    return QLatin1String("ctl") % QString::number(id);
}

QWidget* CreateTemplateWidget(const DlgItemTemplate& item, QWidget* parent,
                              const char* textContext) {
    QWidget* widget = CreateWidgetOfKind(item, parent);
    widget->setObjectName(ControlObjectName(item.id));
    widget->setEnabled(!Has(item.style, ws::DISABLED));
    widget->setFocusPolicy(FocusPolicyOf(item));
    if (item.kind == ControlKind::BitmapButton) {
        SetControlText(widget, QString::fromUtf8(item.text));
    } else if (item.kind != ControlKind::Icon) {
        SetControlText(widget, TemplateText(textContext, item.text));
    }
    return widget;
}

QString TemplateText(const char* context, const char* text) {
    if (text == nullptr || *text == '\0')
        return {};
    return QCoreApplication::translate(context, text);
}

QString StripMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('&')) {
                continue;
            }
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

QString ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(control)) {
        return edit->toPlainText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    if (qobject_cast<const QLabel*>(control) != nullptr) {
        return control->property(kWindowText).toString();
    }
    return control != nullptr ? control->windowTitle() : QString();
}

void SetControlText(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (EditValidator* validator = ValidatorOf(edit)) {
            validator->acceptProgramText(text);
        }
        edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        edit->setPlainText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        button->setAccessibleName(StripMnemonics(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (qobject_cast<IconLabel*>(control) != nullptr) {
        control->setProperty(kWindowText, text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        const QString shown = label->property("noPrefix").toBool() ? text : StripMnemonics(text);
        label->setProperty(kWindowText, text);
        label->setText(shown);
        label->setAccessibleName(shown);
        if (ShrinkFit* fit = FindShrinkFit(*label)) {
            fit->Fit();
        }
    } else if (control != nullptr) {
        control->setWindowTitle(text);
    }
}

void SetPlainTextLabel(QWidget* label) {
    if (qobject_cast<QLabel*>(label) != nullptr && qobject_cast<IconLabel*>(label) == nullptr) {
        label->setProperty("noPrefix", true);
        SetControlText(label, ControlText(label));
    }
}

void SetTypingLimit(QWidget* edit, int maxChars) {
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        EditValidator* validator = ValidatorOf(line);
        if (validator == nullptr) {
            validator = new EditValidator(line, false);
            line->setValidator(validator);
        }
        validator->setLimit(maxChars);
    }
}

void SetShrinkToFit(QWidget* control, bool shrink) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        ShrinkFit* fit = FindShrinkFit(*label);
        if (fit == nullptr && shrink) {
            fit = new ShrinkFit(label);
        }
        if (fit != nullptr) {
            fit->SetOn(shrink);
            fit->Fit();
        }
    }
}

void SetByteLimit(QWidget* edit, int maxBytes, const QString& refusalText) {
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        if (EditValidator* validator = ValidatorOf(line)) {
            validator->setByteLimit(maxBytes, refusalText);
        }
    }
}
