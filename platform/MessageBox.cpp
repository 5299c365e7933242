// Message boxes on QMessageBox, answering as the game's prompts expect.
#include "platform/MessageBox.h"

#include "platform/CommandIds.h"
#include "platform/Dialog.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr unsigned kButtonMask = 0x000F;
constexpr unsigned kIconMask = 0x00F0;
constexpr unsigned kIconHand = 0x0010;
constexpr unsigned kIconQuestion = 0x0020;

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & kIconMask) {
    case kIconHand:
        return QMessageBox::Critical;
    case kIconQuestion:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QWidget* MainWindow() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

} // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    const bool okCancel = (flags & kButtonMask) == MB_OKCANCEL;
    QMessageBox box(IconOf(flags), caption, text,
                    okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    owner != nullptr ? owner : MainWindow());
    // Texts such as player names are shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if ((flags & MB_SYSTEMMODAL) != 0) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // The game's own button texts, in the player's language; the platform theme's would differ
    // from desktop to desktop.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBox", "OK"));
    if (okCancel)
        box.button(QMessageBox::Cancel)
            ->setText(QCoreApplication::translate("MessageBox", "Cancel"));
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok) ? IDOK : IDCANCEL;
}

int ChoiceBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags,
              const QString& accept, const QString& decline) {
    QMessageBox box(IconOf(flags), caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    owner != nullptr ? owner : MainWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setText(accept);
    box.button(QMessageBox::Cancel)->setText(decline);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok) ? IDOK : IDCANCEL;
}

// The class library's box belongs to the window the user is working in.
int AfxMessageBox(const QString& text, unsigned flags) {
    QWidget* owner = QApplication::activeModalWidget();
    return MessageBox(owner != nullptr ? owner : MainWindow(), text,
                      QCoreApplication::applicationName(), flags);
}
