// The Instructions window: each radio click refills the list with its whole page.
#include "info/InstructionsDlg.h"

#include "info/InstructionPages.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <array>

namespace {

struct PageCommand {
    int radioId;
    void (CInstructionsDlg::*handler)();
};

constexpr std::array<PageCommand, 3> kPageCommands{{
    {IDC_DISCLAIMER_RADIO, &CInstructionsDlg::OnDisclaimer},
    {IDC_RULES_RADIO, &CInstructionsDlg::OnRules},
    {IDC_EXAMPLE_RADIO, &CInstructionsDlg::OnExample},
}};

} // namespace

CInstructionsDlg::CInstructionsDlg(QWidget* parent) : CDialog(IDD_INSTRUCTIONS, parent) {}

CInstructionsDlg::~CInstructionsDlg() = default;

void CInstructionsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISCLAIMER_RADIO, m_disclaimerRadio);
    DDX_Control(pDX, IDC_INSTRUCTIONS_LIST, m_textList);
}

bool CInstructionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_emblem.Start(*this, IDC_INSTRUCTIONS_EMBLEM);
    m_textList.SetAccessibleName(tr("Instructions text"));
    m_disclaimerRadio.SetCheck(true);
    OnDisclaimer();
    return true;
}

// A click on a radio button refills its page, even when that page is already shown.
bool CInstructionsDlg::OnCommand(int id) {
    for (const PageCommand& command : kPageCommands) {
        if (command.radioId == id) {
            (this->*command.handler)();
            return true;
        }
    }
    return CDialog::OnCommand(id);
}

void CInstructionsDlg::OnDisclaimer() {
    ShowPage(DisclaimerPage());
}
void CInstructionsDlg::OnRules() {
    ShowPage(RulesPage());
}
void CInstructionsDlg::OnExample() {
    ShowPage(ExamplePage());
}

void CInstructionsDlg::ClearPage() {
    for (int count = m_textList.GetCount(); count > 0; --count) {
        m_textList.DeleteString(0);
    }
}

void CInstructionsDlg::ShowPage(std::span<const char* const> paragraphs) {
    ClearPage();
    for (const char* paragraph : paragraphs) {
        const QString text = QString::fromUtf8(paragraph);
        const QString shown = text.trimmed().isEmpty()
                                  ? text
                                  : QCoreApplication::translate(kInstructionsContext, paragraph);
        for (const QString& line : shown.split(QLatin1Char('\n')))
            m_textList.AddString(line);
    }
}
