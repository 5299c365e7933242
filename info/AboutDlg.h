// CAboutDlg: the About box of the board's system menu, with the turning emblem.
#pragma once

#include "info/Emblem.h"
#include "platform/Dialog.h"

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    bool OnInitDialog() override;

    CEmblem m_emblem;
};
