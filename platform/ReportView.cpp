// Report list views for screen readers. As a tree of cells, a report was read as a "tree" whose
// entries named no row, each row repeated its cells, and a row was reached only from the second;
// as a list of rows each row is one line, and focus arriving in the list lands on the first.
#include "platform/ReportView.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHeaderView>

namespace {

class ReportRowAccessible : public QAccessibleInterface {
public:
    ReportRowAccessible(ReportView* view, int row) : m_pView(view), m_nRow(row) {}

    bool isValid() const override {
        return m_pView != nullptr && m_nRow < m_pView->topLevelItemCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_pView != nullptr ? m_pView->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_pView.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_pView->RowText(m_nRow) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect row = m_pView->visualItemRect(m_pView->topLevelItem(m_nRow));
        const QRect whole(0, row.y(), m_pView->viewport()->width(), row.height());
        return QRect(m_pView->viewport()->mapToGlobal(whole.topLeft()), whole.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QTreeWidgetItem* item = m_pView->topLevelItem(m_nRow);
        state.focusable = true;
        state.selectable = true;
        state.selected = item->isSelected();
        state.focused = m_pView->hasFocus() && m_pView->currentItem() == item;
        state.invisible = !m_pView->viewport()->rect().intersects(m_pView->visualItemRect(item));
        return state;
    }

private:
    QPointer<ReportView> m_pView;
    int m_nRow;
};

class ReportViewAccessible : public QAccessibleWidget {
public:
    explicit ReportViewAccessible(ReportView* view) : QAccessibleWidget(view, QAccessible::List) {}

    int childCount() const override { return View()->topLevelItemCount(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? View()->RowAccessible(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return View()->RowOfAccessible(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
        QTreeWidgetItem* item = View()->itemAt(at);
        return item != nullptr ? child(View()->indexOfTopLevelItem(item)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int row = View()->indexOfTopLevelItem(View()->currentItem());
        return View()->hasFocus() && row >= 0 ? child(row) : nullptr;
    }

private:
    ReportView* View() const { return static_cast<ReportView*>(widget()); }
};

QAccessibleInterface* ReportViewFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ReportView") && object != nullptr) {
        return new ReportViewAccessible(static_cast<ReportView*>(object));
    }
    return nullptr;
}

} // namespace

void InstallReportViewAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(ReportViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ReportView::ReportView(QWidget* parent) : QTreeWidget(parent) {
    InstallReportViewAccessible();
    connect(model(), &QAbstractItemModel::modelReset, this, &ReportView::ForgetRows);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ReportView::ForgetRows);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ReportView::ForgetRows);
}

ReportView::~ReportView() {
    // The model is a child and is cleared after this destructor has run, when this object is
    // no longer a ReportView: its signals must not reach ForgetRows then.
    disconnect(model(), nullptr, this, nullptr);
    ForgetRows();
}

QString ReportView::RowText(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr) {
        return {};
    }
    const QString spoken = item->data(0, Qt::AccessibleTextRole).toString();
    if (!spoken.isEmpty()) {
        return spoken;
    }
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column) {
        cells << item->text(column);
    }
    return cells.join(QStringLiteral(", "));
}

QAccessibleInterface* ReportView::RowAccessible(int row) {
    if (const auto id = m_rowIds.find(row); id != m_rowIds.end()) {
        return QAccessible::accessibleInterface(*id);
    }
    auto* accessible = new ReportRowAccessible(this, row);
    m_rowIds.insert(row, QAccessible::registerAccessibleInterface(accessible));
    return accessible;
}

int ReportView::RowOfAccessible(const QAccessibleInterface* row) const {
    for (auto id = m_rowIds.begin(); id != m_rowIds.end(); ++id) {
        if (QAccessible::accessibleInterface(id.value()) == row) {
            return id.key();
        }
    }
    return -1;
}

// Rows that moved or went are new objects to a screen reader, which may hold the old ones.
void ReportView::ForgetRows() {
    for (const QAccessible::Id id : std::as_const(m_rowIds)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    m_rowIds.clear();
}

void ReportView::TellRow(QAccessible::Event event, int row) {
    if (row < 0) {
        return;
    }
    QAccessibleEvent told(this, event);
    told.setChild(row);
    QAccessible::updateAccessibility(&told);
}

// The tree's own events number its cells, headings first, which no row of this list matches.
void ReportView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus() && current.isValid()) {
        TellRow(QAccessible::Focus, current.row());
    }
}

void ReportView::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (const QModelIndex row = selected.indexes().value(0); row.isValid()) {
        TellRow(QAccessible::SelectionAdd, row.row());
    }
}

// The keys start on the first row: it is current, and chosen, as soon as the list has the focus.
// The row is told once the list's own focus has been told, which comes after this event: told
// before it, a screen reader would hear the list last and never read the row.
void ReportView::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    if (currentItem() == nullptr && topLevelItemCount() > 0) {
        setCurrentItem(topLevelItem(0));
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                TellRow(QAccessible::Focus, indexOfTopLevelItem(currentItem()));
            }
        },
        Qt::QueuedConnection);
}
