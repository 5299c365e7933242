// What tests read off an open dialog that the dialog itself does not say: the period of its
// one timer as the window system was asked for it, and the controls a screen reader would have
// nothing to say for.
#pragma once

#include <QStringList>

class CDialog;

// The interval of the dialog's one running timer; -1 when it has none or more than one.
int TimerPeriod(const CDialog& dialog);
// The controls of the client area, in template order, that show something but have no
// accessible name, each as its class, id and position. An empty line of text shows nothing to
// name and is passed over.
QStringList UnnamedControls(const CDialog& dialog);
