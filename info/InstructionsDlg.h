// CInstructionsDlg: the Instructions window, three pages of text chosen by radio buttons.
#pragma once

#include "info/Emblem.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <span>

class CInstructionsDlg : public CDialog {
    Q_OBJECT
public:
    explicit CInstructionsDlg(QWidget* parent = nullptr);
    ~CInstructionsDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(int id) override;

    void OnDisclaimer();
    void OnRules();
    void OnExample();
    void ClearPage();

    CEmblem m_emblem;
    CButton m_disclaimerRadio;
    CListBox m_textList;

private:
    void ShowPage(std::span<const char* const> lines);
};
