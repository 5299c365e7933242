// Whether a window's texts fit their controls.
#include "tests/support/TextFit.h"

#include "platform/Dialog.h"
#include "platform/TemplateWidgets.h"
#include "tests/support/DialogProbes.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

namespace {

int TextWidth(const QWidget* control, const QString& text) {
    return control->fontMetrics().horizontalAdvance(text);
}

// A text runs past its place, or wraps onto a line that the control's height hides.
bool LabelCuts(const QLabel* label) {
    const QString text = label->text();
    return TextWidth(label, text) > label->contentsRect().width() ||
           label->heightForWidth(label->width()) > label->height();
}

bool ButtonCuts(const QAbstractButton* button) {
    if (qobject_cast<const QRadioButton*>(button) != nullptr)
        return button->sizeHint().width() > button->width();
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return TextWidth(button, StripMnemonics(button->text())) + 2 * margin > button->width();
}

bool GroupTitleCuts(const QGroupBox* group) {
    // The title stands clear of the frame's corners.
    const int corner = group->fontMetrics().averageCharWidth() * 2;
    return TextWidth(group, group->title()) + 2 * corner > group->width();
}

QStringList CutListLines(const QListWidget* list) {
    QStringList cut;
    for (int row = 0; row < list->count(); ++row) {
        const QString line = list->item(row)->text();
        if (TextWidth(list, line) > list->viewport()->width())
            cut << DescribeText(list, line);
    }
    return cut;
}

QStringList CutHeadings(const QTreeWidget* view) {
    QStringList cut;
    const QHeaderView* header = view->header();
    const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = view->headerItem()->text(column);
        if (TextWidth(header, heading) + 2 * margin > header->sectionSize(column))
            cut << DescribeText(view, heading);
    }
    return cut;
}

int TextLines(const QPlainTextEdit* box) {
    return static_cast<int>(box->document()->documentLayout()->documentSize().height());
}

// A text box wraps its text and scrolls: it may take as many lines as it shows, or as many as
// the game's own text takes in it.
bool TextBoxRunsLonger(const QPlainTextEdit* box, int ownLines) {
    const int shown = box->viewport()->height() / box->fontMetrics().lineSpacing();
    return TextLines(box) > std::max(shown, ownLines);
}

} // namespace

QString DescribeText(const QWidget* control, const QString& text) {
    return QStringLiteral("%1 %2: \"%3\"")
        .arg(QString::fromLatin1(control->metaObject()->className()),
             QString::number(ControlId(control).value_or(0)), text);
}

int TextBoxLines(const CDialog& dialog) {
    const auto* box = dialog.GetClientArea()->findChild<const QPlainTextEdit*>();
    return box != nullptr ? TextLines(box) : 0;
}

QStringList CutTexts(const CDialog& dialog, int textBoxLines) {
    QStringList cut;
    const auto controls =
        dialog.GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (!label->text().isEmpty() && LabelCuts(label))
                cut << DescribeText(label, label->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            if (!group->title().isEmpty() && GroupTitleCuts(group))
                cut << DescribeText(group, group->title());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (qobject_cast<const BitmapFaceButton*>(button) == nullptr &&
                !button->text().isEmpty() && ButtonCuts(button))
                cut << DescribeText(button, button->text());
        } else if (const auto* bar = qobject_cast<const QStatusBar*>(control)) {
            for (const QLabel* part : bar->findChildren<const QLabel*>()) {
                if (!part->text().isEmpty() && LabelCuts(part))
                    cut << DescribeText(bar, part->text());
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            cut << CutListLines(list);
        } else if (const auto* view = qobject_cast<const QTreeWidget*>(control)) {
            cut << CutHeadings(view);
        } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) {
            if (TextBoxRunsLonger(box, textBoxLines))
                cut << DescribeText(box, box->toPlainText().left(40) + QStringLiteral("..."));
        }
    }
    if (const QMenuBar* bar = dialog.GetMenuBar(); bar && bar->sizeHint().width() > bar->width())
        cut << QStringLiteral("the menu bar");
    return cut;
}
