// The New High Score prompt: asks a name for a table that a finished game enters.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "records/NameEntry.h"

#include <QString>

class CNewHighScoreDlg : public CNamePromptDlg {
    Q_OBJECT
public:
    explicit CNewHighScoreDlg(QWidget* parent = nullptr);

    // The icon of the game's spare combination, shown at the top of the prompt.
    void SetComboIcon(int iconId);
    // The table (0 Player 1, 1 Player 2, 2 Combined) and the score the name is asked for,
    // which a screen reader says as the prompt opens, after `lead`: what the board said last,
    // which a screen reader drops once the prompt takes the focus.
    void SetEntry(int table, int score, const QString& lead = {});

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

    // The caller's default name in, the name to record out.
    char m_szName[kNameBufferSize] = {};
    int m_nIcon = 0;
    int m_nTable = -1; // none set: the prompt says only its own text
    int m_nScore = 0;
    QString m_strLead;
    CStatic m_comboIcon;
    CEdit m_nameEdit;
    QString m_strEdit; // carries only the length limit of the name box

private:
    void DescribeEntry();
};
