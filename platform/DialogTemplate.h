// The data form of a dialog template: the window and its controls in creation (tab) order,
// and of a menu. A program keeps its templates as tables of these; CDialog builds from them.
#pragma once

#include <cstdint>
#include <span>

// Window and control styles, with the values of the desktop the templates were laid out on,
// so that a template reads like its original and combinations stay exact bit masks.
namespace ws {
inline constexpr std::uint32_t POPUP = 0x80000000;
inline constexpr std::uint32_t CHILD = 0x40000000;
inline constexpr std::uint32_t MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t VISIBLE = 0x10000000;
inline constexpr std::uint32_t DISABLED = 0x08000000;
inline constexpr std::uint32_t CAPTION = 0x00C00000;
inline constexpr std::uint32_t BORDER = 0x00800000;
inline constexpr std::uint32_t VSCROLL = 0x00200000;
inline constexpr std::uint32_t SYSMENU = 0x00080000;
inline constexpr std::uint32_t GROUP = 0x00020000;
inline constexpr std::uint32_t TABSTOP = 0x00010000;
inline constexpr std::uint32_t MODALFRAME = 0x00000080; // DS_MODALFRAME

inline constexpr std::uint32_t EX_DLGMODALFRAME = 0x00000001;
inline constexpr std::uint32_t EX_CONTEXTHELP = 0x00000400;
inline constexpr std::uint32_t EX_CLIENTEDGE = 0x00000200;
inline constexpr std::uint32_t EX_APPWINDOW = 0x00040000;
inline constexpr std::uint32_t EX_STATICEDGE = 0x00020000;
} // namespace ws

// Control-specific style bits (meaningful only with the matching ControlKind).
namespace cs {
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_RIGHT = 0x0002;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;
inline constexpr std::uint32_t SS_NOTIFY = 0x0100;

inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x0100;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_NUMBER = 0x2000;

inline constexpr std::uint32_t LBS_NOTIFY = 0x0001;
inline constexpr std::uint32_t LBS_MULTIPLESEL = 0x0008;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;

inline constexpr std::uint32_t LVS_REPORT = 0x0001;
inline constexpr std::uint32_t LVS_NOSORTHEADER = 0x8000;
} // namespace cs

enum class ControlKind {
    PushButton,    // "OK", "Next Player"
    DefPushButton, // the dialog's default button
    BitmapButton,  // owner-drawn button whose faces are bitmaps named by its caption
    RadioButton,   // automatic radio button
    GroupBox,      // frame with an optional title
    Label,         // static text; SS_CENTER / SS_RIGHT align it
    Icon,          // static icon control showing `icon`
    Edit,          // single- or multi-line (ES_MULTILINE) edit box
    ListBox,
    ListView, // report-mode list view
};

struct DlgItemTemplate {
    int id; // -1 for controls the code never addresses
    ControlKind kind;
    // Caption, in English and marked for translation in the context of the window class that
    // shows it; for BitmapButton the bitmap name stem, which stays as it is.
    const char* text;
    int x, y, cx, cy; // dialog units
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int icon = 0; // icon resource id of an Icon control
};

struct DlgTemplate {
    int id;
    const char* caption;
    int cx, cy; // dialog units
    const char* fontName;
    int pointSize;
    std::uint32_t style;
    std::uint32_t exStyle;
    int menuId; // 0: no menu
    std::span<const DlgItemTemplate> items;
};

// A menu item is a plain command unless its flags say otherwise.
inline constexpr unsigned kMenuCheck = 0x1; // an option, checked or not
inline constexpr unsigned kMenuRadio = 0x2; // one of a choice: radio items side by side form it

struct MenuItemTemplate {
    const char* text; // nullptr: separator
    int commandId;
    unsigned flags = 0;
    const char* shortcut = nullptr; // the item's key in QKeySequence's portable text ("Ctrl+H")
};

struct MenuTemplate {
    const char* title;
    std::span<const MenuItemTemplate> items;
};
