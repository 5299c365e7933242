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

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

    // The caller's default name in, the name to record out.
    char m_szName[kNameBufferSize] = {};
    int m_nIcon = 0;
    CStatic m_comboIcon;
    CEdit m_nameEdit;
    QString m_strEdit; // carries only the length limit of the name box
};
