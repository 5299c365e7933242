// Enter New Player Name: the prompt behind the two rename commands of the board.
#pragma once

#include "info/Emblem.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "records/NameEntry.h"

#include <QString>

class CPlayerNameDlg : public CNamePromptDlg {
    Q_OBJECT
public:
    explicit CPlayerNameDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

    // The current name in, the name to apply out.
    char m_szName[kNameBufferSize] = {};
    CEmblem m_emblem{kEmblemFrames, kNameEmblemPeriodMs};
    CEdit m_nameEdit;
    QString m_strEdit;
};
