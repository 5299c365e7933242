// The platform's tests run on resources of their own, a few small windows that use every kind
// of control and style the platform knows, so that a platform failure reads as one and not as
// a failure of some game window. FixtureResources() is what a test hands the platform.
#pragma once

#include "platform/ResourceModule.h"

// Templates and the menu.
inline constexpr int IDD_FIXTURE_WINDOW = 10; // a main window with a menu, as large as a board
inline constexpr int IDD_FIXTURE_PROMPT = 11; // a name prompt whose OK starts disabled
inline constexpr int IDD_FIXTURE_NOTE = 12;   // a small note in a 6-point font
inline constexpr int IDD_FIXTURE_LISTS = 13;  // radio buttons and lists
inline constexpr int IDR_FIXTURE_MENU = 20;

// Controls of the window.
inline constexpr int IDC_FIXTURE_BUTTON = 100;       // created disabled
inline constexpr int IDC_FIXTURE_FACES = 101;        // a bitmap button of the faces FACE?
inline constexpr int IDC_FIXTURE_SLOT = 102;         // an icon
inline constexpr int IDC_FIXTURE_FRAMED_FIRST = 103; // an icon inside a frame made before it
inline constexpr int IDC_FIXTURE_FRAMED_LAST = 104;  // an icon inside a frame made after it
inline constexpr int IDC_FIXTURE_LABEL = 105;        // a centred label
inline constexpr int IDC_FIXTURE_DIGITS = 106;       // a read-only digits box
inline constexpr int IDC_FIXTURE_STATUS = 107;       // the status bar, made at run time
// Controls of the prompt, the note and the lists.
inline constexpr int IDC_FIXTURE_NAME = 110;
inline constexpr int IDC_FIXTURE_EMBLEM = 111; // an icon with a sunken edge
inline constexpr int IDC_FIXTURE_TEXT = 120;   // multi-line read-only text
inline constexpr int IDC_FIXTURE_FIRST_RADIO = 130;
inline constexpr int IDC_FIXTURE_SECOND_RADIO = 131;
inline constexpr int IDC_FIXTURE_LINES = 132; // a list box
inline constexpr int IDC_FIXTURE_TABLE = 133; // a report list view
inline constexpr int IDC_FIXTURE_PLAIN = 134; // a label that shows '&' as it is

// Commands: two of the menu's, one only the window knows, one of the system menu; and the
// menu's option (a check item) and its choice of two (radio items).
inline constexpr int ID_FIXTURE_OPEN = 200;
inline constexpr int ID_FIXTURE_CONTENTS = 210;
inline constexpr int ID_FIXTURE_PRIVATE = 300;
inline constexpr int ID_FIXTURE_OPTION = 310;
inline constexpr int ID_FIXTURE_SMALL = 311;
inline constexpr int ID_FIXTURE_LARGE = 312;
inline constexpr unsigned ID_FIXTURE_SYSMENU_ITEM = 16;

// Icons; each is drawn as a square of one colour.
inline constexpr int IDI_FIXTURE_EMPTY = 1000;
inline constexpr int IDI_FIXTURE_RED = 1001;
inline constexpr int IDI_FIXTURE_APP = 1002;
// Bitmaps: FACEU, FACED and FACEX of 43 x 30 pixels; STRIP, six images of 12 x 12 side by side.

const ResourceModule* FixtureResources();
