// The list view of a report: rows of cells under column headings, which a screen reader meets
// as a list of rows, each read as one line.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QTreeWidget>

class ReportView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    // What a screen reader says for a row: the text its first cell carries for screen readers,
    // else its cells in turn.
    QString RowText(int row) const;
    // The accessible object of a row, made on first use and kept until the rows change.
    QAccessibleInterface* RowAccessible(int row);
    int RowOfAccessible(const QAccessibleInterface* row) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void ForgetRows();
    void TellRow(QAccessible::Event event, int row);

    QHash<int, QAccessible::Id> m_rowIds;
};

// Makes screen readers meet every ReportView as a list of rows.
void InstallReportViewAccessible();
