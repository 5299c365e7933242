// The ids the platform itself answers to: the standard buttons and dialog results, the help
// command and the system commands. A program's own ids keep clear of them.
#pragma once

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int ID_HELP = 57670; // F1 at the main window

inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;
