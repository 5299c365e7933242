// The tutorial's prompt: OK goes on with the script, Cancel (or Escape) ends it.
#include "tutorial/TutorialDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

CTutorialDlg::CTutorialDlg(QWidget* parent) : CDialog(IDD_TUTORIAL, parent) {}

CTutorialDlg::~CTutorialDlg() = default;

void CTutorialDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TUTORIAL_TEXT, m_textEdit);
}

bool CTutorialDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_textEdit.SetAccessibleName(tr("Tutorial explanation"));
    // The focus opens on OK, so a screen reader would say only "Tutorial dialog, OK": as the
    // prompt's description the explanation is read with it.
    setAccessibleDescription(m_strText);
    // The prompts explain the board and read in its type, not in the template's smaller one.
    if (const DlgTemplate* board = FindDialogTemplate(IDD_BOARD)) {
        m_textEdit.SetFontPointSize(board->pointSize);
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
    const QRect box = m_textEdit.GetRect();
    const int grow = m_textEdit.HeightForWholeText() - box.height();
    if (grow <= 0) {
        return;
    }
    m_textEdit.MoveWindow(box.adjusted(0, 0, 0, grow));
    for (int id : {IDOK, IDCANCEL}) {
        if (QWidget* button = GetDlgItem(id)) {
            button->move(button->x(), button->y() + grow);
        }
    }
    GrowClientArea(grow);
}
