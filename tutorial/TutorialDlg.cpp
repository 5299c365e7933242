// The tutorial's prompt: OK goes on with the script, Cancel (or Escape) ends it.
#include "tutorial/TutorialDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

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

CTutorialDlg::CTutorialDlg(QWidget* parent) : CDialog(IDD_TUTORIAL, parent) {}

CTutorialDlg::~CTutorialDlg() = default;

void CTutorialDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TUTORIAL_TEXT, m_textEdit);
}

bool CTutorialDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (QWidget* edit = m_textEdit.GetSafeHwnd()) {
        edit->setAccessibleName(tr("Tutorial explanation"));
        // The focus opens on OK, so a screen reader would say only "Tutorial dialog, OK": as the
        // prompt's description the explanation is read with it.
        setAccessibleDescription(m_strText);
        // The prompts explain the board and read in its type, not in the template's smaller one.
        if (const DlgTemplate* board = FindDialogTemplate(IDD_BOARD)) {
            QFont font = edit->font();
            font.setPointSize(board->pointSize);
            edit->setFont(font);
        }
    }
    m_textEdit.SetSel(0, -1);
    m_textEdit.ScrollCaret();
    m_textEdit.ReplaceSel(m_strText);
    FitTextBox();
    // Placed only at its final size: a window that grows after it is placed is put by its client
    // area, and would stand a title bar higher than the prompts that do not grow.
    move(m_nX, m_nY);
    return true;
}

// The box grows downwards, and the buttons and the prompt with it, until the whole text shows
// without scrolling; the template's size is the least it has.
void CTutorialDlg::FitTextBox() {
    auto* edit = qobject_cast<QPlainTextEdit*>(m_textEdit.GetSafeHwnd());
    if (edit == nullptr) {
        return;
    }
    const int frame = edit->frameWidth();
    const qreal margin = edit->document()->documentMargin();
    const int scrollBar =
        edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edit->verticalScrollBar());
    const qreal width = edit->width() - 2 * frame - scrollBar - 2 * margin;
    // The box counts a line as shown only with room to spare below it; one line's height more
    // is always enough.
    const int needed = WrappedHeight(m_strText, edit->font(), width) + qCeil(2 * margin) +
                       2 * frame + edit->fontMetrics().lineSpacing();
    const int grow = needed - edit->height();
    if (grow <= 0) {
        return;
    }
    edit->resize(edit->width(), needed);
    for (int id : {IDOK, IDCANCEL}) {
        if (QWidget* button = GetDlgItem(id)) {
            button->move(button->x(), button->y() + grow);
        }
    }
    QWidget* client = GetClientArea();
    client->setFixedHeight(client->height() + grow);
    layout()->activate(); // the prompt takes its new size now, not only when shown
}
