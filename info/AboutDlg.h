// CAboutDlg: the About box of the board's system menu, with the turning emblem.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnTimer(int id) override;
    void OnDestroy() override;

    CStatic m_emblem;
    int m_nEmblemFrame = 0;
};
