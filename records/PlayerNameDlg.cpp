// Enter New Player Name: the prompt behind the two rename commands of the board.
#include "records/PlayerNameDlg.h"

#include "records/NameEntry.h"
#include "records/RecordsLayout.h"
#include "resources/ResourceIds.h"

#include <QWidget>

namespace {
constexpr int kMaxTypedName = 7;
// One more than may be kept, so that a name too long is still read and then refused.
constexpr int kMaxReadName = 8;
} // namespace

CPlayerNameDlg::CPlayerNameDlg(QWidget* parent) : CNamePromptDlg(IDD_PLAYER_NAME, parent) {}

void CPlayerNameDlg::DoDataExchange(CDataExchange* pDX) {
    CNamePromptDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLAYER_NAME_EDIT, m_nameEdit);
    DDX_Text(pDX, IDC_PLAYER_NAME_EDIT, m_strEdit);
    DDV_MaxChars(pDX, m_strEdit, kMaxTypedName);
}

bool CPlayerNameDlg::OnInitDialog() {
    CNamePromptDlg::OnInitDialog();
    m_emblem.Start(*this, IDC_PLAYER_NAME_EMBLEM);
    m_nameEdit.SetAccessibleName(tr("Player name"));
    ShowNameForEditing(m_nameEdit, m_szName, static_cast<int>(kPlayerNameChars));
    return true;
}

// The text is taken before it is validated, so a refused name still stands if the player
// then closes the prompt.
void CPlayerNameDlg::OnOK() {
    TakeEnteredName(m_nameEdit, kMaxReadName, m_szName);
    CNamePromptDlg::OnOK();
}
