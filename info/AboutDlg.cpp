// The About box: product, notice and credit lines beside the turning emblem.
#include "info/AboutDlg.h"

#include "resources/ResourceIds.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(IDD_ABOUTBOX, parent) {}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_emblem.Start(*this, IDC_ABOUT_EMBLEM);
    return true;
}
