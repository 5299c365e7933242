// Enter New Player Name: the prompt behind the two rename commands of the board.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "records/NameEntry.h"

#include <QString>

class CPlayerNameDlg : public CDialog {
    Q_OBJECT
public:
    explicit CPlayerNameDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnOK() override;
    void OnTimer(int id) override;
    void OnDestroy() override;

    // The current name in, the name to apply out.
    char m_szName[kNameBufferSize] = {};
    int m_nEmblemFrame = 0;
    CStatic m_emblem;
    CButton m_okButton;
    CEdit m_nameEdit;
    QString m_strEdit;
};
