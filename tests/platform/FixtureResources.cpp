// The fixture's templates, menu and art.
#include "tests/platform/FixtureResources.h"

#include "platform/CommandIds.h"

#include <QColor>

#include <array>
#include <cstring>

namespace {

using enum ControlKind;
using namespace ws;
using namespace cs;

constexpr auto kWindowItems = std::to_array<DlgItemTemplate>({
    {IDC_FIXTURE_BUTTON, PushButton, "Next", 180, 170, 60, 14,
     CHILD | VISIBLE | DISABLED | TABSTOP},
    {IDC_FIXTURE_FACES, BitmapButton, "FACE", 10, 170, 30, 20, CHILD | VISIBLE},
    {IDC_FIXTURE_SLOT, Icon, "", 10, 10, 20, 20, CHILD | VISIBLE, 0, IDI_FIXTURE_EMPTY},
    {-1, GroupBox, "Before", 40, 5, 40, 40, CHILD | VISIBLE},
    {IDC_FIXTURE_FRAMED_FIRST, Icon, "", 50, 15, 20, 20, CHILD | VISIBLE, 0, IDI_FIXTURE_RED},
    {IDC_FIXTURE_FRAMED_LAST, Icon, "", 100, 15, 20, 20, CHILD | VISIBLE, 0, IDI_FIXTURE_RED},
    {-1, GroupBox, "After", 90, 5, 40, 40, CHILD | VISIBLE},
    {IDC_FIXTURE_LABEL, Label, "Player 1", 10, 60, 60, 8, CHILD | VISIBLE | SS_CENTER},
    {IDC_FIXTURE_DIGITS, Edit, "0", 80, 60, 20, 12,
     CHILD | VISIBLE | BORDER | TABSTOP | ES_READONLY | ES_NUMBER},
});

constexpr auto kPromptItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, "OK", 120, 40, 40, 14, CHILD | VISIBLE | DISABLED | TABSTOP},
    {IDC_FIXTURE_NAME, Edit, "", 40, 12, 80, 12,
     CHILD | VISIBLE | BORDER | TABSTOP | ES_AUTOHSCROLL},
    {IDC_FIXTURE_EMBLEM, Icon, "", 8, 8, 20, 20, CHILD | VISIBLE, EX_CLIENTEDGE, IDI_FIXTURE_RED},
});

constexpr auto kNoteItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, "OK", 20, 60, 40, 14, CHILD | VISIBLE | TABSTOP},
    {IDCANCEL, PushButton, "Cancel", 80, 60, 40, 14, CHILD | VISIBLE | TABSTOP},
    {IDC_FIXTURE_TEXT, Edit, "", 5, 5, 130, 50,
     CHILD | VISIBLE | VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL},
});

constexpr auto kListsItems = std::to_array<DlgItemTemplate>({
    {IDOK, DefPushButton, "OK", 150, 120, 40, 14, CHILD | VISIBLE | TABSTOP},
    {IDC_FIXTURE_FIRST_RADIO, RadioButton, "First", 5, 5, 50, 10,
     CHILD | VISIBLE | GROUP | TABSTOP},
    {IDC_FIXTURE_SECOND_RADIO, RadioButton, "Second", 60, 5, 50, 10, CHILD | VISIBLE},
    {IDC_FIXTURE_LINES, ListBox, "", 5, 20, 90, 90,
     CHILD | VISIBLE | VSCROLL | TABSTOP | LBS_MULTIPLESEL | LBS_NOINTEGRALHEIGHT},
    {IDC_FIXTURE_TABLE, ListView, "", 100, 20, 95, 90,
     CHILD | VISIBLE | BORDER | TABSTOP | LVS_REPORT | LVS_NOSORTHEADER},
    {IDC_FIXTURE_PLAIN, Label, "Q&&A", 5, 120, 60, 8, CHILD | VISIBLE | SS_NOPREFIX},
});

constexpr auto kTemplates = std::to_array<DlgTemplate>({
    {IDD_FIXTURE_WINDOW, "Fixture", 250, 200, "MS Sans Serif", 8,
     POPUP | CAPTION | SYSMENU | MINIMIZEBOX | VISIBLE, EX_APPWINDOW, IDR_FIXTURE_MENU,
     kWindowItems},
    {IDD_FIXTURE_PROMPT, "Enter Name", 170, 60, "MS Sans Serif", 8,
     POPUP | CAPTION | SYSMENU | MODALFRAME, EX_DLGMODALFRAME, 0, kPromptItems},
    {IDD_FIXTURE_NOTE, "Note", 140, 80, "MS Sans Serif", 6, POPUP | CAPTION | MODALFRAME, 0, 0,
     kNoteItems},
    {IDD_FIXTURE_LISTS, "Lists", 200, 140, "MS Sans Serif", 8,
     POPUP | CAPTION | SYSMENU | MODALFRAME, 0, 0, kListsItems},
});

constexpr auto kFileItems = std::to_array<MenuItemTemplate>({
    {"&Open", ID_FIXTURE_OPEN},
    {nullptr, 0},
    {"&Contents", ID_FIXTURE_CONTENTS},
});
constexpr auto kEditItems = std::to_array<MenuItemTemplate>({
    {"&Private", ID_FIXTURE_PRIVATE},
    {nullptr, 0},
    {"&Wrap", ID_FIXTURE_OPTION, kMenuCheck, "Ctrl+W"},
    {"&Small", ID_FIXTURE_SMALL, kMenuRadio},
    {"&Large", ID_FIXTURE_LARGE, kMenuRadio},
});
constexpr auto kMenu = std::to_array<MenuTemplate>({
    {"&File", kFileItems},
    {"&Edit", kEditItems},
});

constexpr auto kIcons = std::to_array<IconResource>({
    {IDI_FIXTURE_EMPTY, "gray", "empty"},
    {IDI_FIXTURE_RED, "red", "red"},
    {IDI_FIXTURE_APP, "blue", "application"},
});

constexpr auto kBitmaps = std::to_array<BitmapResource>({
    {"FACEU", "green", 43, 30},
    {"FACED", "darkgreen", 43, 30},
    {"FACEX", "gray", 43, 30},
    {"STRIP", "yellow", 72, 12},
});

const DlgTemplate* FindDialog(int id) {
    for (const DlgTemplate& dialog : kTemplates) {
        if (dialog.id == id) {
            return &dialog;
        }
    }
    return nullptr;
}

std::span<const MenuTemplate> FindMenu(int id) {
    return id == IDR_FIXTURE_MENU ? std::span<const MenuTemplate>(kMenu)
                                  : std::span<const MenuTemplate>();
}

const IconResource* FindIcon(int id) {
    for (const IconResource& icon : kIcons) {
        if (icon.id == id) {
            return &icon;
        }
    }
    return nullptr;
}

const BitmapResource* FindBitmap(const char* name) {
    for (const BitmapResource& bitmap : kBitmaps) {
        if (std::strcmp(bitmap.name, name) == 0) {
            return &bitmap;
        }
    }
    return nullptr;
}

// Each picture is a square of the colour its file names.
QImage Draw(const char* file, QSize pixels) {
    if (pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromString(QLatin1String(file)));
    return image;
}

constexpr ResourceModule kModule{FindDialog, FindMenu, FindIcon, FindBitmap, Draw, nullptr};

} // namespace

const ResourceModule* FixtureResources() {
    return &kModule;
}
