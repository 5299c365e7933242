// Enter New Player Name: the prompt behind the two rename commands of the board.
#include "records/PlayerNameDlg.h"

#include "info/Emblem.h"
#include "records/NameEntry.h"
#include "resources/ResourceIds.h"

#include <QWidget>

namespace {
constexpr int kMaxTypedName = 7;
// One more than may be kept, so that a name too long is still read and then refused.
constexpr int kMaxReadName = 8;
} // namespace

CPlayerNameDlg::CPlayerNameDlg(QWidget* parent) : CDialog(IDD_PLAYER_NAME, parent) {}

void CPlayerNameDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLAYER_NAME_EMBLEM, m_emblem);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDC_PLAYER_NAME_EDIT, m_nameEdit);
    DDX_Text(pDX, IDC_PLAYER_NAME_EDIT, m_strEdit);
    DDV_MaxChars(pDX, m_strEdit, kMaxTypedName);
}

bool CPlayerNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    StartEmblem(*this, m_nEmblemFrame, kNameEmblemPeriodMs);
    m_nameEdit.GetSafeHwnd()->setAccessibleName(tr("Player name"));
    ShowNameForEditing(m_nameEdit, m_szName);
    return true;
}

// The button is created disabled so that it cannot be pressed before the prompt is seen.
void CPlayerNameDlg::OnShowWindow(bool show) {
    CDialog::OnShowWindow(show);
    m_okButton.EnableWindow(true);
}

// The text is taken before it is validated, so a refused name still stands if the player
// then closes the prompt.
void CPlayerNameDlg::OnOK() {
    TakeEnteredName(m_nameEdit, kMaxReadName, m_szName);
    CDialog::OnOK();
}

void CPlayerNameDlg::OnTimer(int id) {
    StepEmblem(id, m_emblem, m_nEmblemFrame, kEmblemFrames);
    CDialog::OnTimer(id);
}

void CPlayerNameDlg::OnDestroy() {
    CDialog::OnDestroy();
    StopEmblem(*this);
}
