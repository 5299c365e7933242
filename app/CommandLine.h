// The program's command line: --help and --version answer without a display; anything else
// but Qt's own options is refused in one line, and no argument at all starts the game.
#pragma once

#include <QStringList>

#include <optional>

// The exit status when the command line is answered by printing (help, version) rather than
// by playing; none when it asks for the game or for nothing this step can judge.
std::optional<int> AnswerWithoutDisplay(const QStringList& arguments);

// The exit status when arguments are left once Qt has taken its own options (such as
// -platform or -style): each is refused on stderr in one line. None when nothing is left.
std::optional<int> RefuseLeftOverArguments(const QStringList& arguments);

// The same refusal where there is no display, so no Qt to take its options first: Qt's own
// options pass, anything else is refused (status 2) before the missing display is said.
std::optional<int> RefuseArgumentsWithoutDisplay(const QStringList& arguments);
