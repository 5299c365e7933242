// CWinApp: the application object, with the command map that menu commands reach when the
// window they came from does not handle them.
#pragma once

class QWidget;
class CDialog;

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance() = 0;
    // The application's command map; false: not handled.
    virtual bool OnCommand(int id);

    CDialog* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
