// What tests read off an open dialog that the dialog itself does not say: the period of its
// one timer as the window system was asked for it, the controls a screen reader would have
// nothing to say for, and the state of a control as the player sees it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class CBitmapButton;
class QObject;
class CDialog;
class CWnd;

// The interval of the dialog's one running timer; -1 when it has none or more than one.
int TimerPeriod(const CDialog& dialog);
// The controls of the client area, in template order, that show something but have no
// accessible name, each as its class, id and position. An empty line of text shows nothing to
// name and is passed over.
QStringList UnnamedControls(const CDialog& dialog);
// How many timers of the dialog run now.
int RunningTimers(const CDialog& dialog);

// The control's own state: a control of a window that a modal one blocks still counts as enabled.
bool IsEnabled(const CWnd& control);
bool IsChecked(const CWnd& button);
// The id the control has in its template; -1 for an unbound member.
int ControlId(const CWnd& control);
// The id of a control made from a template, by its object name (ControlObjectName); nullopt
// for an object not named so.
std::optional<int> ControlId(const QObject* control);
// The face a bitmap button shows now, by its bitmap's name ("COLORGUESSX" while disabled).
QString FaceShown(const CBitmapButton& button);
