// CTutorialDlg: the tutorial's prompt, one explanation at a given place on the screen.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <QString>

class CTutorialDlg : public CDialog {
    Q_OBJECT
public:
    explicit CTutorialDlg(QWidget* parent = nullptr);
    ~CTutorialDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

    CEdit m_textEdit;
    QString m_strText;
    int m_nX = 0; // screen pixels of the prompt's top-left corner, frame included
    int m_nY = 0;

private:
    void FitTextBox();
};
