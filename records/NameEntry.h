// What the two name prompts share: the name box, shown with the current name selected and read
// back into the prompt's name buffer when the player confirms, and the prompt window itself.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>

inline constexpr std::size_t kNameBufferSize = 64;

// The computer opponent's name, on the board and in the records.
inline constexpr const char* kComputerName = QT_TRANSLATE_NOOP("PlayerNames", "Computer");

// The default names ("Player 1", "Player 2", "Combined", "Computer") lie in the store in English
// whatever language shows them, so that the records read alike in every language. ShownName gives a
// stored name as the player reads it; StoredName takes a shown default back to the stored one
// and leaves every other name as it is.
QString ShownName(const QString& stored);
QString StoredName(const QString& shown);

// Shows `name` whole (the typing limits bind only what the player types), takes the focus and
// selects it all, so that typing replaces it. The box refuses a character that would take the
// name past `maxBytes` bytes of UTF-8, the field the name is kept in.
void ShowNameForEditing(CEdit& box, const char* name, int maxBytes);
// Copies at most `maxChars` characters of the box into `name`; an empty box leaves it alone.
// A default name left in the box is copied as it is stored.
void TakeEnteredName(CEdit& box, int maxChars, char (&name)[kNameBufferSize]);

// The window the two prompts share: its OK button is created disabled, so that it cannot be
// pressed before the prompt is seen, and comes alive when the prompt shows.
class CNamePromptDlg : public CDialog {
    Q_OBJECT
public:
    using CDialog::CDialog;

    void DoDataExchange(CDataExchange* pDX) override; // binds the OK button
    void OnShowWindow(bool show) override;

    CButton m_okButton;
};
