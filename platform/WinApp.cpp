// CWinApp: the one application object, reachable from every window.
#include "platform/WinApp.h"

#include <QtGlobal>

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp() {
    if (g_pApp != nullptr) {
        qWarning("a second application object is ignored; the first one stays in charge");
        return;
    }
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

bool CWinApp::OnCommand(int /*id*/) {
    return false;
}

CWinApp* AfxGetApp() {
    return g_pApp;
}
