// Message boxes with the flags and answers the game's windows use.
#pragma once

#include <QString>

class QWidget;

inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_ICONWARNING = 0x0030;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;

// Returns IDOK for OK; every other way of closing the box returns something else.
// MB_SYSTEMMODAL keeps the box above every other window. A null owner: the main window.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);
// A box with two buttons of the caller's texts, `accept` first: IDOK when it is pressed, IDCANCEL
// for the other and for every other way of closing the box.
int ChoiceBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags,
              const QString& accept, const QString& decline);
// The class library's box: caption the application's name.
int AfxMessageBox(const QString& text, unsigned flags = MB_OK);
