// The control classes the game drives, each a thin layer over the widget its template made.
#include "platform/Controls.h"

#include "platform/Dialog.h"
#include "platform/IconPixmaps.h"
#include "platform/RecentlyKept.h"
#include "platform/TemplateWidgets.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QtMath>

namespace {

constexpr int kImageRole = Qt::UserRole + 1;

qreal ScreenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// Keeps a status bar on the bottom edge of its parent, at its own height, as the parent's size
// changes.
class BottomDock : public QObject {
public:
    explicit BottomDock(QWidget* bar) : QObject(bar), m_pBar(bar) {
        bar->parentWidget()->installEventFilter(this);
        Place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == m_pBar->parentWidget()) {
            Place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Place() {
        const QWidget* parent = m_pBar->parentWidget();
        const int height = m_pBar->sizeHint().height();
        m_pBar->setGeometry(0, parent->height() - height, parent->width(), height);
    }
    QWidget* m_pBar;
};

// The status text. A new text makes its bar lay itself out again, and a label answers the
// layout's questions by measuring its whole text three times over; a move most often ends with
// a text the bar has shown before, so what the label answered for a text in its type is kept.
class StatusLabel : public QLabel {
public:
    explicit StatusLabel(QWidget* bar) : QLabel(bar) {}

    QSize sizeHint() const override { return Measured().first; }
    QSize minimumSizeHint() const override { return Measured().second; }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::StyleChange) {
            m_measured.Clear();
        }
        QLabel::changeEvent(event);
    }

private:
    struct Shown {
        QString text;
        QFont font;
        QMargins margins;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    using Hints = std::pair<QSize, QSize>; // the size hint and the minimum size hint

    const Hints& Measured() const {
        return m_measured.Get({text(), font(), contentsMargins()}, [this] {
            return Hints(QLabel::sizeHint(), QLabel::minimumSizeHint());
        });
    }

    mutable RecentlyKept<Shown, Hints, 48> m_measured;
};

} // namespace

// ---- CStatic ----

void CStatic::SetIcon(int iconId) {
    SetIcon(iconId, QString());
}

void CStatic::SetIcon(int iconId, const QString& spokenName) {
    if (auto* icon = qobject_cast<IconLabel*>(GetSafeHwnd())) {
        icon->setIconId(iconId, spokenName);
    }
}

void CStatic::SetShrinkToFit(bool shrink) {
    ::SetShrinkToFit(GetSafeHwnd(), shrink);
}

int CStatic::GetIcon() const {
    const auto* icon = qobject_cast<const IconLabel*>(GetSafeHwnd());
    return icon != nullptr ? icon->iconId() : 0;
}

void CStatic::ShowPlainText() {
    SetPlainTextLabel(GetSafeHwnd());
}

// ---- CButton ----

void CButton::SetCheck(bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(GetSafeHwnd())) {
        button->setChecked(checked);
    }
}

// ---- CEdit ----

void CEdit::SetSel(int start, int end) {
    if (auto* edit = qobject_cast<QLineEdit*>(GetSafeHwnd())) {
        const int last = end < 0 ? static_cast<int>(edit->text().size()) : end;
        if (start < 0) {
            edit->deselect();
        } else {
            edit->setSelection(start, last - start);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetSafeHwnd())) {
        QTextCursor cursor = edit->textCursor();
        const int length = static_cast<int>(edit->toPlainText().size());
        if (start < 0) {
            cursor.clearSelection();
        } else {
            cursor.setPosition(std::min(start, length));
            cursor.setPosition(end < 0 ? length : std::min(end, length), QTextCursor::KeepAnchor);
        }
        edit->setTextCursor(cursor);
    }
}

// A box the player cannot type into has nothing to undo, yet Qt would keep every replacement
// in its undo history for as long as the box lives: the board's score boxes, written anew each
// turn, grew the heap with every game. So a read-only box takes the whole new text at once,
// which keeps no history.
void CEdit::ReplaceSel(const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(GetSafeHwnd())) {
        if (!edit->isReadOnly()) {
            edit->insert(text);
            return;
        }
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const qsizetype replaced = edit->selectedText().size();
        SetControlText(edit, edit->text().replace(start, replaced, text));
        edit->setCursorPosition(start + static_cast<int>(text.size()));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetSafeHwnd())) {
        if (edit->isReadOnly()) {
            edit->document()->setUndoRedoEnabled(false);
        }
        edit->textCursor().insertText(text);
    }
}

void CEdit::ScrollCaret() {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetSafeHwnd())) {
        edit->ensureCursorVisible();
    }
}

void CEdit::SetByteLimit(int maxBytes, const QString& refusalText) {
    ::SetByteLimit(GetSafeHwnd(), maxBytes, refusalText);
}

namespace {
// The height of `text` wrapped at `width` as a plain text box wraps it.
int WrappedHeight(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}
} // namespace

int CEdit::HeightForWholeText() const {
    const auto* edit = qobject_cast<const QPlainTextEdit*>(GetSafeHwnd());
    if (edit == nullptr) {
        return GetRect().height();
    }
    const int frame = edit->frameWidth();
    const qreal margin = edit->document()->documentMargin();
    const int scrollBar =
        edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edit->verticalScrollBar());
    const qreal width = edit->width() - 2 * frame - scrollBar - 2 * margin;
    return WrappedHeight(edit->toPlainText(), edit->font(), width) + qCeil(2 * margin) + 2 * frame +
           edit->fontMetrics().lineSpacing();
}

// ---- CListBox ----

namespace {
QListWidget* ListOf(const CWnd& wnd) {
    return qobject_cast<QListWidget*>(wnd.GetSafeHwnd());
}
} // namespace

int CListBox::GetCount() const {
    const QListWidget* list = ListOf(*this);
    return list != nullptr ? list->count() : 0;
}

int CListBox::AddString(const QString& text) {
    QListWidget* list = ListOf(*this);
    if (list == nullptr) {
        return -1;
    }
    list->addItem(text);
    return list->count() - 1;
}

int CListBox::DeleteString(int index) {
    QListWidget* list = ListOf(*this);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return -1;
    }
    delete list->takeItem(index);
    return list->count();
}

QString CListBox::GetText(int index) const {
    const QListWidget* list = ListOf(*this);
    const QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
    return item != nullptr ? item->text() : QString();
}

// ---- CImageList ----

bool CImageList::Create(int cx, int cy) {
    if (cx <= 0 || cy <= 0) {
        return false;
    }
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    return true;
}

int CImageList::Add(const char* bitmapName) {
    const qreal ratio = ScreenPixelRatio();
    const QPixmap strip = BitmapPixmap(bitmapName, ratio);
    const int count = m_cx > 0 ? static_cast<int>(strip.deviceIndependentSize().width()) / m_cx : 0;
    if (strip.isNull() || count == 0) {
        return -1;
    }
    const int first = GetImageCount();
    const QSize physical = QSizeF(QSizeF(m_cx, m_cy) * ratio).toSize();
    for (int i = 0; i < count; ++i) {
        QPixmap image = strip.copy(QRect(QPoint(qRound(i * m_cx * ratio), 0), physical));
        image.setDevicePixelRatio(ratio);
        m_images.push_back(image);
    }
    return first;
}

QPixmap CImageList::GetImage(int index) const {
    if (index < 0 || index >= GetImageCount()) {
        return {};
    }
    return m_images[static_cast<std::size_t>(index)];
}

// ---- CListCtrl ----

namespace {

QTreeWidget* ViewOf(const CWnd& wnd) {
    return qobject_cast<QTreeWidget*>(wnd.GetSafeHwnd());
}

// The game gives column widths in pixels of a screen at 96 dpi; where the type is set larger
// they grow with it, as the dialog units do, and are read back in the game's pixels.
int ToScreenPixels(const QWidget& view, int pixels) {
    return qRound(pixels * view.logicalDpiX() / 96.0);
}

int FromScreenPixels(const QWidget& view, int pixels) {
    return qRound(pixels * 96.0 / view.logicalDpiX());
}

Qt::Alignment ColumnAlignment(int format) {
    switch (format) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

void CListCtrl::SetImageList(const CImageList* images) {
    m_pImages = images;
    if (QTreeWidget* view = ViewOf(*this); view != nullptr && images != nullptr) {
        view->setIconSize(QSize(images->m_cx, images->m_cy));
    }
}

int CListCtrl::InsertColumn(int column, const QString& heading, int format, int widthPixels) {
    QTreeWidget* view = ViewOf(*this);
    if (view == nullptr || column < 0) {
        return -1;
    }
    QTreeWidgetItem* header = view->headerItem();
    const int count = view->columnCount();
    const int at = std::min(column, count);
    view->setColumnCount(count + 1);
    // Headings after the new column move one place to the right.
    for (int i = count; i > at; --i) {
        header->setText(i, header->text(i - 1));
        header->setTextAlignment(i, Qt::Alignment(header->textAlignment(i - 1)));
        view->setColumnWidth(i, view->columnWidth(i - 1));
    }
    header->setText(at, heading);
    header->setTextAlignment(at, ColumnAlignment(format));
    view->setColumnWidth(at, ToScreenPixels(*view, widthPixels));
    return at;
}

int CListCtrl::GetColumnWidth(int column) const {
    const QTreeWidget* view = ViewOf(*this);
    return view != nullptr && column >= 0 && column < view->columnCount()
               ? FromScreenPixels(*view, view->columnWidth(column))
               : 0;
}

bool CListCtrl::SetColumnWidth(int column, int widthPixels) {
    QTreeWidget* view = ViewOf(*this);
    if (view == nullptr || column < 0 || column >= view->columnCount()) {
        return false;
    }
    if (widthPixels == LVSCW_AUTOSIZE) {
        view->resizeColumnToContents(column);
    } else {
        view->setColumnWidth(column, ToScreenPixels(*view, widthPixels));
    }
    return true;
}

int CListCtrl::InsertItem(int row, const QString& text) {
    QTreeWidget* view = ViewOf(*this);
    if (view == nullptr || row < 0) {
        return -1;
    }
    const int at = std::min(row, view->topLevelItemCount());
    view->insertTopLevelItem(at, new QTreeWidgetItem());
    SetItem(at, 0, text);
    return at;
}

bool CListCtrl::SetItem(int row, int subItem, const QString& text, int image) {
    QTreeWidget* view = ViewOf(*this);
    QTreeWidgetItem* item = view != nullptr ? view->topLevelItem(row) : nullptr;
    if (item == nullptr || subItem < 0 || subItem >= std::max(view->columnCount(), 1)) {
        return false;
    }
    item->setText(subItem, text);
    item->setTextAlignment(subItem, Qt::Alignment(view->headerItem()->textAlignment(subItem)));
    if (subItem == 0 && image >= 0 && m_pImages != nullptr) {
        item->setIcon(0, QIcon(m_pImages->GetImage(image)));
        item->setData(0, kImageRole, image);
    }
    return true;
}

bool CListCtrl::DeleteAllItems() {
    QTreeWidget* view = ViewOf(*this);
    if (view == nullptr) {
        return false;
    }
    view->clear();
    return true;
}

int CListCtrl::GetItemCount() const {
    const QTreeWidget* view = ViewOf(*this);
    return view != nullptr ? view->topLevelItemCount() : 0;
}

QString CListCtrl::GetItemText(int row, int subItem) const {
    const QTreeWidget* view = ViewOf(*this);
    const QTreeWidgetItem* item = view != nullptr ? view->topLevelItem(row) : nullptr;
    return item != nullptr ? item->text(subItem) : QString();
}

int CListCtrl::GetItemImage(int row) const {
    const QTreeWidget* view = ViewOf(*this);
    const QTreeWidgetItem* item = view != nullptr ? view->topLevelItem(row) : nullptr;
    const QVariant image = item != nullptr ? item->data(0, kImageRole) : QVariant();
    return image.isValid() ? image.toInt() : -1;
}

void CListCtrl::SetItemAccessibleText(int row, const QString& text) {
    if (QTreeWidget* view = ViewOf(*this)) {
        QAbstractItemModel* model = view->model();
        model->setData(model->index(row, 0), text, Qt::AccessibleTextRole);
    }
}

// ---- CBitmapButton ----

bool CBitmapButton::AutoLoad(int id, QWidget* parent) {
    auto* dialog = qobject_cast<CDialog*>(parent);
    QWidget* control = dialog != nullptr   ? dialog->GetDlgItem(id)
                       : parent != nullptr ? parent->findChild<QWidget*>(ControlObjectName(id))
                                           : nullptr;
    if (!Attach(control)) {
        return false;
    }
    auto* button = qobject_cast<BitmapFaceButton*>(control);
    return button != nullptr && button->loadFaces();
}

void CBitmapButton::SizeToContent() {
    auto* button = qobject_cast<BitmapFaceButton*>(GetSafeHwnd());
    if (button != nullptr && button->facesLoaded()) {
        button->resize(button->faceSize());
    }
}

// ---- CStatusBarCtrl ----

namespace {
QLabel* PartOf(const CWnd& wnd) {
    QWidget* bar = wnd.GetSafeHwnd();
    return bar != nullptr ? bar->findChild<QLabel*>(QStringLiteral("part0")) : nullptr;
}
constexpr const char* kAnnouncerOfBar = "announcer";
QWidget* AnnouncerOf(const CWnd& wnd) {
    QWidget* bar = wnd.GetSafeHwnd();
    return bar != nullptr ? qobject_cast<QWidget*>(bar->property(kAnnouncerOfBar).value<QObject*>())
                          : nullptr;
}
} // namespace

// The bar is a window of its own that the parent's destruction would take along; when the
// member goes first, so do its bar and its announcer.
CStatusBarCtrl::~CStatusBarCtrl() {
    delete AnnouncerOf(*this);
    delete GetSafeHwnd();
}

bool CStatusBarCtrl::Create(QWidget* parent, int id) {
    auto* dialog = qobject_cast<CDialog*>(parent);
    QWidget* host =
        dialog != nullptr && dialog->GetClientArea() != nullptr ? dialog->GetClientArea() : parent;
    if (host == nullptr) {
        return false;
    }
    delete AnnouncerOf(*this);
    delete GetSafeHwnd();
    auto* bar = new QStatusBar(host);
    bar->setSizeGripEnabled(false);
    bar->setObjectName(ControlObjectName(id));
    bar->setAccessibleName(CStatusBarCtrl::tr("Status"));
    auto* part = new StatusLabel(bar);
    part->setObjectName(QStringLiteral("part0"));
    part->setTextFormat(Qt::PlainText);
    bar->addWidget(part, 1);
    // Fitted to the width the bar gives it once the bar is laid out, and again as that changes.
    SetShrinkToFit(part, true);
    // The text labels the bar, so a screen reader takes it for the bar's and does not read it
    // again as loose text of the window. The announcer stands beside the bar, not in it: a
    // screen reader speaking it says only the window it is in, not the bar as well.
    part->setBuddy(bar);
    QWidget* announcer = CreateAnnouncer(host);
    bar->setProperty(kAnnouncerOfBar, QVariant::fromValue(static_cast<QObject*>(announcer)));
    new BottomDock(bar);
    bar->show();
    bar->raise();
    return Attach(bar);
}

bool CStatusBarCtrl::SetText(const QString& text, int part) {
    QLabel* label = PartOf(*this);
    if (label == nullptr || part != 0) {
        return false;
    }
    // A move sets the text it ends with, often the one already shown: that is neither laid out
    // nor measured again.
    if (label->text() != text) {
        label->setText(text);
        // A text longer than the bar, as the coach's news before an instruction can be, is
        // shown whole in smaller type rather than cut.
        SetShrinkToFit(label, true);
    }
    if (m_bSpeaksTexts) {
        ::Announce(AnnouncerOf(*this), text);
    }
    return true;
}

void CStatusBarCtrl::Announce(const QString& text) {
    ::Announce(AnnouncerOf(*this), text);
}

void CStatusBarCtrl::AnnounceNow(const QString& text) {
    ::AnnounceNow(AnnouncerOf(*this), text);
}

QString CStatusBarCtrl::GetText(int part) const {
    const QLabel* label = PartOf(*this);
    return label != nullptr && part == 0 ? label->text() : QString();
}
