// The name box and the window of the name prompts.
#include "records/NameEntry.h"

#include "platform/CommandIds.h"
#include "platform/Controls.h"
#include "records/RecordsLayout.h"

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
// The records keep names as UTF-8 in fields of a fixed size; the box says so on its tooltip,
// and again at once when it refuses a character typed or pasted.
constexpr const char* kNameBytesText = QT_TRANSLATE_NOOP(
    "PlayerNames", "A name is kept in %1 bytes: a letter of most alphabets takes one or two, a "
                   "Chinese, Japanese or Korean character three. A character that would not fit "
                   "is refused.");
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

void ShowNameForEditing(CEdit& box, const char* name, int maxBytes) {
    const QString bytes = QCoreApplication::translate(kNamesContext, kNameBytesText).arg(maxBytes);
    box.SetByteLimit(maxBytes, bytes);
    box.SetToolTip(bytes);
    box.SetWindowText(ShownName(QString::fromUtf8(name)));
    box.TakeFocus();
    box.SetSel(0, -1);
}

void TakeEnteredName(CEdit& box, int maxChars, char (&name)[kNameBufferSize]) {
    const QByteArray text = StoredName(box.GetWindowText()).left(maxChars).toUtf8();
    if (!text.isEmpty()) {
        qstrncpy(name, FitText(text.toStdString(), sizeof name - 1).c_str(), sizeof name);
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
