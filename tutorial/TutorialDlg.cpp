// The tutorial's prompt: OK goes on with the script, Cancel (or Escape) ends it.
#include "tutorial/TutorialDlg.h"

#include "resources/ResourceIds.h"

CTutorialDlg::CTutorialDlg(QWidget* parent) : CDialog(IDD_TUTORIAL, parent) {}

CTutorialDlg::~CTutorialDlg() = default;

void CTutorialDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TUTORIAL_TEXT, m_textEdit);
}

bool CTutorialDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    move(m_nX, m_nY);
    if (QWidget* edit = m_textEdit.GetSafeHwnd()) {
        edit->setAccessibleName(tr("Tutorial explanation"));
    }
    m_textEdit.SetSel(0, -1);
    m_textEdit.ScrollCaret();
    m_textEdit.ReplaceSel(m_strText);
    return true;
}
