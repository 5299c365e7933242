// The New High Score prompt: asks a name for a table that a finished game enters.
#include "records/NewHighScoreDlg.h"

#include "records/NameEntry.h"
#include "records/RecordsLayout.h"
#include "resources/ResourceIds.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <array>

namespace {
// Longer names are refused on OK; the box also stops typing here.
constexpr int kMaxTypedName = 16;
// The name box is read into a high-score name field, which holds 31 characters.
constexpr int kMaxReadName = 31;

constexpr std::array<const char*, 3> kTableTexts{
    QT_TRANSLATE_NOOP("CNewHighScoreDlg", "A new high score in the Player 1 table: %1 points."),
    QT_TRANSLATE_NOOP("CNewHighScoreDlg", "A new high score in the Player 2 table: %1 points."),
    QT_TRANSLATE_NOOP("CNewHighScoreDlg", "A new high score in the Combined table: %1 points."),
};
} // namespace

CNewHighScoreDlg::CNewHighScoreDlg(QWidget* parent) : CNamePromptDlg(IDD_NEW_HIGH_SCORE, parent) {}

void CNewHighScoreDlg::SetComboIcon(int iconId) {
    m_nIcon = iconId;
}

void CNewHighScoreDlg::SetEntry(int table, int score, const QString& lead) {
    m_nTable = table;
    m_nScore = score;
    m_strLead = lead;
}

// The prompt's own words read on from the table and score: the focus opens in the name box, so
// a screen reader would say only "Your name" and the name.
void CNewHighScoreDlg::DescribeEntry() {
    QStringList words;
    if (!m_strLead.isEmpty())
        words << m_strLead;
    if (m_nTable >= 0 && m_nTable < static_cast<int>(kTableTexts.size()))
        words << tr(kTableTexts[static_cast<std::size_t>(m_nTable)]).arg(m_nScore);
    for (const QLabel* label : GetClientArea()->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            words << label->text();
    }
    setAccessibleDescription(words.join(QLatin1Char(' ')));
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
    m_nameEdit.SetAccessibleName(tr("Your name"));
    ShowNameForEditing(m_nameEdit, m_szName, static_cast<int>(kRecordTextChars));
    DescribeEntry();
    return true;
}

void CNewHighScoreDlg::OnOK() {
    TakeEnteredName(m_nameEdit, kMaxReadName, m_szName);
    CNamePromptDlg::OnOK();
}
