// The name box and the window of the name prompts.
#include "records/NameEntry.h"

#include "platform/CommandIds.h"
#include "platform/Controls.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>
#include <array>

namespace {
constexpr const char* kNamesContext = "PlayerNames";
constexpr std::array kDefaultNames{
    QT_TRANSLATE_NOOP("PlayerNames", "Player 1"),
    QT_TRANSLATE_NOOP("PlayerNames", "Player 2"),
    QT_TRANSLATE_NOOP("PlayerNames", "Combined"),
    kComputerName,
};
// The records keep names as single-byte text; the box says so on its tooltip, and again at
// once when it refuses a character typed or pasted.
constexpr const char* kNameCharactersText = QT_TRANSLATE_NOOP(
    "PlayerNames",
    "A name can hold the letters, digits and signs of Western European languages only.");
} // namespace

QString ShownName(const QString& stored) {
    for (const char* name : kDefaultNames) {
        if (stored == QLatin1String(name))
            return QCoreApplication::translate(kNamesContext, name);
    }
    return stored;
}

QString StoredName(const QString& shown) {
    for (const char* name : kDefaultNames) {
        if (shown == QCoreApplication::translate(kNamesContext, name))
            return QString::fromLatin1(name);
    }
    return shown;
}

void ShowNameForEditing(CEdit& box, const char* name) {
    const QString characters = QCoreApplication::translate(kNamesContext, kNameCharactersText);
    box.SetRefusalText(characters);
    box.GetSafeHwnd()->setToolTip(characters);
    box.SetWindowText(ShownName(QString::fromLatin1(name)));
    box.GetSafeHwnd()->setFocus();
    box.SetSel(0, -1);
}

void TakeEnteredName(CEdit& box, int maxChars, char (&name)[kNameBufferSize]) {
    const QByteArray text = StoredName(box.GetWindowText()).left(maxChars).toLatin1();
    if (!text.isEmpty()) {
        qstrncpy(name, text.constData(), sizeof name);
    }
}

void CNamePromptDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
}

void CNamePromptDlg::OnShowWindow(bool show) {
    CDialog::OnShowWindow(show);
    m_okButton.EnableWindow(true);
}
