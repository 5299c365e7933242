// Whether a window's texts fit their controls: nothing runs past its place, nothing wraps onto
// a line that the control hides. The checks the records windows and every language share.
#pragma once

#include <QString>
#include <QStringList>

class CDialog;
class QWidget;

// "QLabel 1177: "text"": a control and its text, as a failure names it.
QString DescribeText(const QWidget* control, const QString& text);

// The lines that the window's text box takes (0 without one).
int TextBoxLines(const CDialog& dialog);

// Every text of the window that runs past its control: labels, buttons, group titles, the
// status bar, list lines, list headings, the menu bar. A text box wraps and scrolls, so it may take
// as many lines as it shows or `textBoxLines`, whichever is more.
QStringList CutTexts(const CDialog& dialog, int textBoxLines = 0);
