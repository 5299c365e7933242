// The New High Score prompt: asks a name for a table that a finished game enters.
#include "records/NewHighScoreDlg.h"

#include "records/NameEntry.h"
#include "resources/ResourceIds.h"

#include <QWidget>

namespace {
// Longer names are refused on OK; the box also stops typing here.
constexpr int kMaxTypedName = 16;
// The name box is read into a high-score name field, which holds 31 characters.
constexpr int kMaxReadName = 31;
} // namespace

CNewHighScoreDlg::CNewHighScoreDlg(QWidget* parent) : CNamePromptDlg(IDD_NEW_HIGH_SCORE, parent) {}

void CNewHighScoreDlg::SetComboIcon(int iconId) {
    m_nIcon = iconId;
}

void CNewHighScoreDlg::DoDataExchange(CDataExchange* pDX) {
    CNamePromptDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEW_HIGH_SCORE_ICON, m_comboIcon);
    DDX_Control(pDX, IDC_NEW_HIGH_SCORE_NAME, m_nameEdit);
    DDX_Text(pDX, IDC_NEW_HIGH_SCORE_NAME, m_strEdit);
    DDV_MaxChars(pDX, m_strEdit, kMaxTypedName);
}

bool CNewHighScoreDlg::OnInitDialog() {
    CNamePromptDlg::OnInitDialog();
    m_comboIcon.SetIcon(m_nIcon);
    m_nameEdit.GetSafeHwnd()->setAccessibleName(tr("Your name"));
    ShowNameForEditing(m_nameEdit, m_szName);
    return true;
}

void CNewHighScoreDlg::OnOK() {
    TakeEnteredName(m_nameEdit, kMaxReadName, m_szName);
    CNamePromptDlg::OnOK();
}
