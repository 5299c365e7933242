// The About box: product, notice and credit lines beside the turning emblem.
#include "info/AboutDlg.h"

#include "info/Emblem.h"
#include "resources/ResourceIds.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(IDD_ABOUTBOX, parent) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_EMBLEM, m_emblem);
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    NameEmblem(m_emblem);
    StartEmblem(*this, m_nEmblemFrame, kEmblemPeriodMs);
    return true;
}

void CAboutDlg::OnTimer(int id) {
    StepEmblem(id, m_emblem, m_nEmblemFrame, kEmblemFrames);
    CDialog::OnTimer(id);
}

void CAboutDlg::OnDestroy() {
    CDialog::OnDestroy();
    StopEmblem(*this);
}
