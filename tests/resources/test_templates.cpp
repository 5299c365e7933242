// The windows are built from these tables, so every id, text and position in them is checked
// against the game's layout, written out here as independently as the layout itself.
#include "resources/DialogTemplates.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QTest>
#include <algorithm>
#include <array>
#include <set>

Q_DECLARE_METATYPE(DlgItemTemplate)

namespace {

using enum ControlKind;

QByteArray KindName(ControlKind kind) {
    static constexpr std::array names{"PushButton", "DefPushButton", "BitmapButton", "RadioButton",
                                      "GroupBox",   "Label",         "Icon",         "Edit",
                                      "ListBox",    "ListView"};
    return names[static_cast<std::size_t>(kind)];
}

// One line per control, so that a mismatch shows every field side by side.
QByteArray Describe(const DlgItemTemplate& item) {
    const auto n = [](std::int64_t value, int base = 10) {
        return QByteArray::number(value, base);
    };
    return "id " + n(item.id) + " " + KindName(item.kind) + " \"" +
           (item.text ? item.text : "<null>") + "\" at (" + n(item.x) + ", " + n(item.y) + ") " +
           n(item.cx) + " x " + n(item.cy) + " style 0x" + n(item.style, 16) + " ex 0x" +
           n(item.exStyle, 16) + " icon " + n(item.icon);
}

// Controls the code never addresses have no id of their own; their place tells them apart.
bool SameControl(const DlgItemTemplate& a, const DlgItemTemplate& b) {
    if (a.id != -1 || b.id != -1) {
        return a.id == b.id;
    }
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

constexpr std::uint32_t kScoreBox =
    ws::BORDER | ws::TABSTOP | cs::ES_READONLY | cs::ES_NUMBER | cs::ES_AUTOHSCROLL;

DlgItemTemplate IconAt(int id, int x, int y, int icon, std::uint32_t style = 0) {
    return {id, Icon, "", x, y, 18, 20, style, 0, icon};
}

struct GuessRowLayout {
    int row, colorY, shapeY;
    std::array<int, 3> colorSlots, colorChips, shapeChips, shapeSlots;
};

// The board's own table of guess rows, bottom row first.
constexpr std::array<GuessRowLayout, 8> kGuessRows{{
    {1, 184, 185, {1022, 1023, 1024}, {1050, 1051, 1052}, {1099, 1100, 1101}, {1123, 1124, 1125}},
    {2, 160, 160, {1019, 1020, 1021}, {1047, 1048, 1049}, {1096, 1097, 1098}, {1120, 1121, 1122}},
    {3, 135, 135, {1016, 1017, 1018}, {1044, 1045, 1046}, {1093, 1094, 1095}, {1117, 1118, 1119}},
    {4, 110, 110, {1013, 1014, 1015}, {1041, 1042, 1043}, {1090, 1091, 1092}, {1114, 1115, 1116}},
    {5, 85, 85, {1010, 1011, 1012}, {1038, 1039, 1040}, {1087, 1088, 1089}, {1111, 1112, 1113}},
    {6, 60, 60, {1007, 1008, 1009}, {1035, 1036, 1037}, {1084, 1085, 1086}, {1108, 1109, 1110}},
    {7, 35, 35, {1004, 1005, 1006}, {1032, 1033, 1034}, {1081, 1082, 1083}, {1105, 1106, 1107}},
    {8, 9, 9, {1001, 1002, 1003}, {1029, 1030, 1031}, {1078, 1079, 1080}, {1102, 1103, 1104}},
}};

struct ChartRowLayout {
    const char* shape;
    int y;
    std::array<std::pair<int, int>, 5>
        cells; // control id, icon id; red, green, blue, yellow, purple
};

constexpr std::array<ChartRowLayout, 5> kChartRows{{
    {"octagon", 14, {{{1053, 151}, {1054, 152}, {1055, 153}, {1056, 154}, {1057, 155}}}},
    {"heart", 34, {{{1058, 156}, {1059, 157}, {1060, 158}, {1061, 159}, {1062, 160}}}},
    {"club", 54, {{{1063, 161}, {1064, 162}, {1065, 163}, {1066, 164}, {1067, 165}}}},
    {"spade", 74, {{{1068, 166}, {1069, 167}, {1070, 168}, {1071, 169}, {1072, 170}}}},
    {"diamond", 94, {{{1073, 172}, {1074, 173}, {1075, 174}, {1076, 175}, {1077, 176}}}},
}};
constexpr std::array kChartX{146, 167, 188, 209, 230};
constexpr std::array kColorNames{"red", "green", "blue", "yellow", "purple"};

using NamedControls = QList<std::pair<QByteArray, DlgItemTemplate>>;

void AddGuessBoards(NamedControls& board) {
    constexpr std::array colorSlotX{16, 41, 66}, colorChipX{88, 104, 120};
    constexpr std::array shapeChipX{256, 272, 288}, shapeSlotX{311, 336, 361};
    for (const GuessRowLayout& r : kGuessRows) {
        const QByteArray row = " row " + QByteArray::number(r.row) + " #";
        for (int i = 0; i < 3; ++i) {
            const QByteArray n = QByteArray::number(i);
            board.append({"colour slot" + row + n,
                          IconAt(r.colorSlots[i], colorSlotX[i], r.colorY, 129, cs::SS_NOTIFY)});
            board.append(
                {"colour chip" + row + n, IconAt(r.colorChips[i], colorChipX[i], r.colorY, 142)});
            board.append(
                {"shape chip" + row + n, IconAt(r.shapeChips[i], shapeChipX[i], r.shapeY, 142)});
            board.append({"shape slot" + row + n,
                          IconAt(r.shapeSlots[i], shapeSlotX[i], r.shapeY, 129, cs::SS_NOTIFY)});
        }
    }
}

void AddChart(NamedControls& board) {
    board.append({"chart", {-1, GroupBox, "Available Colors and Shapes", 141, 5, 114, 110}});
    for (const ChartRowLayout& r : kChartRows) {
        for (int colour = 0; colour < 5; ++colour) {
            const auto [id, icon] = r.cells[colour];
            board.append({QByteArray("chart ") + kColorNames[colour] + " " + r.shape,
                          IconAt(id, kChartX[colour], r.y, icon)});
        }
    }
}

void AddScoreGrid(NamedControls& board) {
    board.append({"score frame", {-1, GroupBox, "", 141, 117, 114, 100}});
    board.append({"score rounds frame", {-1, GroupBox, "", 141, 132, 114, 85}});
    board.append({"player 1 column frame", {-1, GroupBox, "", 173, 117, 41, 100}});
    board.append({"Round", {-1, Label, "Round", 147, 125, 22, 8, cs::SS_RIGHT}});
    board.append({"name 1", {1177, Label, "Player 1", 175, 125, 36, 8, cs::SS_CENTER}});
    board.append({"name 2", {1178, Label, "Player 2", 216, 125, 36, 8, cs::SS_CENTER}});
    struct Round {
        const char* label;
        int labelY, indicatorY, boxY;
        int indicator1, icon1, box1, indicator2, icon2, box2;
    };
    constexpr std::array<Round, 4> rounds{{
        {"One", 142, 137, 140, 1149, 179, 1131, 1153, 178, 1139},
        {"Two", 157, 152, 155, 1150, 178, 1133, 1154, 178, 1141},
        {"Three", 172, 167, 170, 1151, 178, 1135, 1155, 178, 1143},
        {"Four", 187, 182, 185, 1152, 178, 1137, 1156, 178, 1145},
    }};
    for (const Round& r : rounds) {
        const QByteArray round(r.label);
        board.append({round, {-1, Label, r.label, 148, r.labelY, 20, 8, cs::SS_RIGHT}});
        board.append({round + " indicator 1", IconAt(r.indicator1, 175, r.indicatorY, r.icon1)});
        board.append({round + " box 1", {r.box1, Edit, "", 196, r.boxY, 14, 12, kScoreBox}});
        board.append({round + " indicator 2", IconAt(r.indicator2, 215, r.indicatorY, r.icon2)});
        board.append({round + " box 2", {r.box2, Edit, "", 236, r.boxY, 14, 12, kScoreBox}});
    }
    board.append({"Total", {-1, Label, "Total", 148, 202, 20, 8, cs::SS_RIGHT}});
    board.append({"total 1", {1147, Edit, "", 196, 200, 14, 12, kScoreBox}});
    board.append({"total 2", {1148, Edit, "", 236, 200, 14, 12, kScoreBox}});
}

void AddPalettesAndButtons(NamedControls& board) {
    board.append({"Colors", {-1, GroupBox, "Colors", 10, 208, 93, 27}});
    board.append({"palette red", IconAt(1132, 10, 215, 203, cs::SS_NOTIFY)});
    board.append({"palette green", IconAt(1134, 28, 215, 205, cs::SS_NOTIFY)});
    board.append({"palette blue", IconAt(1136, 46, 215, 206, cs::SS_NOTIFY)});
    board.append({"palette yellow", IconAt(1138, 64, 215, 204, cs::SS_NOTIFY)});
    board.append({"palette purple", IconAt(1140, 82, 215, 202, cs::SS_NOTIFY)});
    board.append({"Shapes", {-1, GroupBox, "Shapes", 294, 208, 93, 27}});
    board.append({"palette octagon", IconAt(1142, 294, 215, 198, cs::SS_NOTIFY)});
    board.append({"palette heart", IconAt(1144, 312, 215, 199, cs::SS_NOTIFY)});
    board.append({"palette club", IconAt(1146, 330, 215, 200, cs::SS_NOTIFY)});
    board.append({"palette spade", IconAt(1157, 348, 215, 201, cs::SS_NOTIFY)});
    board.append({"palette diamond", IconAt(1158, 366, 215, 197, cs::SS_NOTIFY)});
    board.append(
        {"colour guess", {1025, BitmapButton, "COLORGUESS", 107, 214, 28, 20, ws::TABSTOP}});
    board.append(
        {"shape guess", {1129, BitmapButton, "SHAPEGUESS", 260, 214, 28, 20, ws::TABSTOP}});
    board.append(
        {"next player", {1130, PushButton, "Next Player", 141, 221, 114, 14, ws::TABSTOP}});
}

NamedControls BoardLayout() {
    NamedControls board;
    AddGuessBoards(board);
    AddChart(board);
    AddScoreGrid(board);
    AddPalettesAndButtons(board);
    return board;
}

const DlgItemTemplate* FindId(const DlgTemplate& dialog, int id) {
    for (const DlgItemTemplate& item : dialog.items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

const DlgItemTemplate* FindControl(const DlgTemplate& dialog, const DlgItemTemplate& wanted) {
    for (const DlgItemTemplate& item : dialog.items) {
        if (SameControl(item, wanted)) {
            return &item;
        }
    }
    return nullptr;
}

constexpr std::array kAllTemplates{IDD_ABOUTBOX,    IDD_BOARD,          IDD_INSTRUCTIONS,
                                   IDD_HIGH_SCORES, IDD_NEW_HIGH_SCORE, IDD_TUTORIAL,
                                   IDD_PLAYER_NAME};

constexpr std::uint32_t kModal = ws::POPUP | ws::CAPTION | ws::SYSMENU | ws::MODALFRAME;
constexpr std::uint32_t kNameEntry =
    ws::BORDER | ws::TABSTOP | cs::ES_AUTOHSCROLL | cs::ES_NOHIDESEL;

} // namespace

class TestTemplates : public QObject {
    Q_OBJECT
private slots:
    // Runs first, before anything has asked the icon table: this program links nothing but the
    // resources library, and a static library's compiled-in files reach a program only if the
    // build hands them over.
    void compiledInArtOpensByItsPathInAProgramLinkingOnlyTheResources() {
        for (const char* path : {":/icons/slot-empty.svg", ":/bitmaps/ratings.svg"}) {
            QFile art(path);
            QVERIFY2(art.open(QIODevice::ReadOnly), path);
            QVERIFY(art.readAll().contains("<svg"));
        }
    }

    void boardIsAMinimisableFramedWindowWithTheGameMenu() {
        const DlgTemplate* board = FindDialogTemplate(IDD_BOARD);
        QVERIFY(board);
        QCOMPARE(QByteArray(board->caption), "Quillion");
        QCOMPARE(board->cx, 393);
        QCOMPARE(board->cy, 253);
        QCOMPARE(QByteArray(board->fontName), "MS Sans Serif");
        QCOMPARE(board->pointSize, 8);
        QCOMPARE(board->style, ws::POPUP | ws::VISIBLE | ws::CAPTION | ws::SYSMENU |
                                   ws::MINIMIZEBOX | ws::MODALFRAME);
        QCOMPARE(board->exStyle,
                 ws::EX_APPWINDOW | ws::EX_STATICEDGE | ws::EX_CLIENTEDGE | ws::EX_CONTEXTHELP);
        QCOMPARE(board->menuId, IDR_BOARD_MENU);
    }

    void boardControlStandsWhereTheLayoutPutsIt_data() {
        QTest::addColumn<DlgItemTemplate>("expected");
        for (const auto& [name, control] : BoardLayout()) {
            QTest::newRow(name.constData()) << control;
        }
    }
    void boardControlStandsWhereTheLayoutPutsIt() {
        QFETCH(DlgItemTemplate, expected);
        const DlgItemTemplate* actual = FindControl(*FindDialogTemplate(IDD_BOARD), expected);
        QVERIFY2(actual, Describe(expected).constData());
        QCOMPARE(Describe(*actual), Describe(expected));
    }

    // The per-control rows above cannot see a control that the layout lacks or one listed twice.
    void boardHoldsTheLaidOutControlsAndNoOthers() {
        const DlgTemplate* board = FindDialogTemplate(IDD_BOARD);
        const NamedControls layout = BoardLayout();
        QCOMPARE(layout.size(), 166);
        QCOMPARE(board->items.size(), 166u);
        for (const DlgItemTemplate& item : board->items) {
            const auto matches = std::count_if(layout.begin(), layout.end(), [&](const auto& c) {
                return SameControl(c.second, item);
            });
            QVERIFY2(matches == 1, Describe(item).constData());
        }
    }

    // Code addresses a row's controls by its number, counted from the bottom of the board.
    void rowNumbersCountUpFromTheBottomOfTheBoard() {
        const DlgTemplate* board = FindDialogTemplate(IDD_BOARD);
        const auto y = [&](int id) { return FindId(*board, id)->y; };
        for (int row = 1; row < 8; ++row) {
            const int offset = 3 * (8 - row);
            for (int first :
                 {IDC_COLOR_SLOT_TOP, IDC_COLOR_CHIP_TOP, IDC_SHAPE_CHIP_TOP, IDC_SHAPE_SLOT_TOP}) {
                QVERIFY(FindId(*board, first + offset) && FindId(*board, first + offset - 3));
                QVERIFY2(y(first + offset) > y(first + offset - 3),
                         QByteArray::number(first + offset).constData());
            }
        }
    }

    void everyIconATemplateShowsIsInTheIconTable() {
        for (int id : kAllTemplates) {
            for (const DlgItemTemplate& item : FindDialogTemplate(id)->items) {
                QCOMPARE(item.icon != 0, item.kind == Icon);
                if (item.kind == Icon) {
                    QVERIFY2(FindIcon(item.icon), Describe(item).constData());
                }
            }
        }
    }

    void everyControlHasATextAndAnIdOfItsOwn() {
        for (int id : kAllTemplates) {
            std::set<int> ids;
            for (const DlgItemTemplate& item : FindDialogTemplate(id)->items) {
                QVERIFY2(item.text, Describe(item).constData());
                QVERIFY2(item.id == -1 || ids.insert(item.id).second, Describe(item).constData());
            }
        }
    }

    void smallDialogFollowsItsLayoutInCreationOrder_data() {
        QTest::addColumn<int>("templateId");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<std::uint32_t>("style");
        QTest::addColumn<std::uint32_t>("exStyle");
        QTest::addColumn<QList<DlgItemTemplate>>("controls");
        const std::uint32_t edge = ws::EX_DLGMODALFRAME;

        QTest::newRow("About")
            << IDD_ABOUTBOX << QByteArray("About the Vantor Game") << QSize(217, 86) << 8 << kModal
            << 0u
            << QList<DlgItemTemplate>{
                   {1173, Icon, "", 10, 25, 18, 20, 0, 0, 191},
                   {-1, Label, "Quillion v. 1.0", 40, 10, 105, 8, cs::SS_NOPREFIX | ws::GROUP},
                   {-1, Label, "Copyright © 1996 Marrowby", 40, 26, 141, 8, ws::GROUP},
                   {1, DefPushButton, "OK", 153, 7, 57, 14, ws::TABSTOP | ws::GROUP},
                   {-1, Label, "By the Marrowby games team", 40, 40, 110, 8, ws::GROUP},
                   {-1, Label, "This game is free software: you may", 40, 55, 150, 8, ws::GROUP},
                   {-1, Label, "copy and change it under the GNU GPL,", 40, 63, 159, 8, ws::GROUP},
                   {-1, Label, "version 3 or later. There is NO WARRANTY.", 40, 71, 171, 8,
                    ws::GROUP},
               };
        QTest::newRow("Instructions")
            << IDD_INSTRUCTIONS << QByteArray("Instructions") << QSize(277, 247) << 8 << kModal
            << ws::EX_STATICEDGE
            << QList<DlgItemTemplate>{
                   {1, DefPushButton, "OK", 50, 225, 175, 14, ws::TABSTOP},
                   {1174, Icon, "", 125, 10, 18, 20, 0, edge, 191},
                   {-1, Icon, "", 50, 10, 18, 20, 0, edge, 168},
                   {-1, Icon, "", 200, 10, 18, 20, 0, edge, 155},
                   {1162, ListBox, "", 10, 40, 255, 160,
                    ws::BORDER | ws::VSCROLL | ws::TABSTOP | cs::LBS_NOTIFY | cs::LBS_MULTIPLESEL |
                        cs::LBS_NOINTEGRALHEIGHT,
                    edge},
                   // Each radio button carries a mnemonic, so that a key reaches every page.
                   {1169, RadioButton, "&Disclaimer", 18, 208, 48, 10, ws::GROUP},
                   {1170, RadioButton, "&Example", 216, 209, 43, 10},
                   {1171, RadioButton, "The &Rules", 113, 209, 49, 10},
               };
        QTest::newRow("High Scores")
            << IDD_HIGH_SCORES << QByteArray("High Scores") << QSize(257, 221) << 8 << kModal
            << ws::EX_STATICEDGE
            << QList<DlgItemTemplate>{
                   {1, DefPushButton, "OK", 45, 200, 165, 14, ws::TABSTOP},
                   // Each radio button carries a mnemonic, so that a key reaches every table.
                   {1169, RadioButton, "&Combined", 105, 180, 47, 10, ws::GROUP},
                   {1166, RadioButton, "Player &1", 25, 180, 41, 10},
                   {1168, RadioButton, "Player &2", 190, 180, 41, 10},
                   {1163, ListView, "", 10, 55, 235, 115,
                    cs::LVS_REPORT | cs::LVS_NOSORTHEADER | ws::BORDER | ws::TABSTOP, edge},
                   {-1, Icon, "", 40, 5, 18, 20, 0, edge, 162},
                   {1175, Icon, "", 115, 5, 18, 20, 0, edge, 191},
                   {-1, Icon, "", 190, 5, 18, 20, 0, edge, 159},
                   {-1, Label, "Games Played", 25, 38, 46, 8},
                   {1176, Edit, "", 80, 35, 30, 14, kScoreBox},
                   {-1, Label, "Average Score", 140, 38, 48, 8},
                   {1177, Edit, "", 195, 35, 30, 14, kScoreBox},
               };
        QTest::newRow("New High Score")
            << IDD_NEW_HIGH_SCORE << QByteArray("New High Score") << QSize(186, 95) << 8 << kModal
            << ws::EX_STATICEDGE
            << QList<DlgItemTemplate>{
                   {1, DefPushButton, "OK", 35, 75, 115, 14, ws::TABSTOP | ws::DISABLED},
                   {-1, Label, "Congratulations! You have reached the coveted", 16, 32, 152, 8},
                   {1168, Icon, "", 80, 5, 18, 20, 0, edge, 132},
                   {-1, Label, "high score list. Please enter your name.", 30, 40, 128, 8},
                   {1167, Edit, "", 20, 55, 145, 14, kNameEntry},
               };
        QTest::newRow("Tutorial") << IDD_TUTORIAL << QByteArray("Tutorial") << QSize(213, 111) << 6
                                  << (ws::POPUP | ws::CAPTION) << ws::EX_STATICEDGE
                                  << QList<DlgItemTemplate>{
                                         {1, DefPushButton, "OK", 25, 90, 50, 14, ws::TABSTOP},
                                         {2, PushButton, "Cancel", 135, 90, 50, 14, ws::TABSTOP},
                                         {1172, Edit, "", 6, 5, 199, 80,
                                          cs::ES_MULTILINE | cs::ES_READONLY | ws::VSCROLL |
                                              cs::ES_AUTOVSCROLL | ws::BORDER | ws::TABSTOP},
                                     };
        QTest::newRow("Enter New Player Name")
            << IDD_PLAYER_NAME << QByteArray("Enter New Player Name") << QSize(152, 90) << 8
            << (ws::CAPTION | ws::SYSMENU | ws::MODALFRAME) << 0u
            << QList<DlgItemTemplate>{
                   {1, DefPushButton, "OK", 35, 70, 80, 14, ws::TABSTOP | ws::DISABLED},
                   {-1, Label, "Please enter player name.", 35, 35, 85, 8},
                   {1179, Icon, "", 60, 5, 25, 23, 0, edge, 191},
                   {1180, Edit, "", 20, 50, 110, 14, kNameEntry},
               };
    }
    void smallDialogFollowsItsLayoutInCreationOrder() {
        QFETCH(int, templateId);
        QFETCH(QByteArray, caption);
        QFETCH(QSize, size);
        QFETCH(int, pointSize);
        QFETCH(std::uint32_t, style);
        QFETCH(std::uint32_t, exStyle);
        QFETCH(QList<DlgItemTemplate>, controls);
        const DlgTemplate* dialog = FindDialogTemplate(templateId);
        QVERIFY(dialog);
        QCOMPARE(dialog->id, templateId);
        QCOMPARE(QByteArray(dialog->caption), caption);
        QCOMPARE(QSize(dialog->cx, dialog->cy), size);
        QCOMPARE(QByteArray(dialog->fontName), "MS Sans Serif");
        QCOMPARE(dialog->pointSize, pointSize);
        QCOMPARE(dialog->style, style);
        QCOMPARE(dialog->exStyle, exStyle);
        QCOMPARE(dialog->menuId, 0);
        QCOMPARE(dialog->items.size(), std::size_t(controls.size()));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QCOMPARE(Describe(dialog->items[i]), Describe(controls[i]));
        }
    }

    void boardMenuOffersTheGameCommandsInOrder() {
        const std::span<const MenuTemplate> menu = FindMenu(IDR_BOARD_MENU);
        const QList<std::pair<QByteArray, QList<std::pair<QByteArray, int>>>> expected{
            {"&Game",
             {{"&New Game", 32771},
              {"", 0},
              {"&Hint", 32793},
              {"Show &Possibilities", 32794},
              {"&Give Up", 32795},
              {"", 0},
              {"E&xit", 32772}}},
            {"&Information",
             {{"&High Scores", 32773},
              {"", 0},
              {"&Instructions", 32776},
              {"", 0},
              {"&Begin Tutorial", 32777}}},
            {"&Player Names",
             {{"Change Player &1 Name", 32779},
              {"Change Player &2 Name", 32780},
              {"", 0},
              {"&Computer Plays Player 2", 32790},
              {"&Easy", 32791},
              {"E&xpert", 32792}}},
        };
        // The items that are not plain commands: two options and a choice of two.
        const QMap<int, unsigned> marked{
            {32794, kMenuCheck}, {32790, kMenuCheck}, {32791, kMenuRadio}, {32792, kMenuRadio}};
        QCOMPARE(menu.size(), std::size_t(expected.size()));
        for (qsizetype m = 0; m < expected.size(); ++m) {
            QCOMPARE(QByteArray(menu[m].title), expected[m].first);
            QList<std::pair<QByteArray, int>> items;
            for (const MenuItemTemplate& item : menu[m].items) {
                // A separator has no text and no command.
                QCOMPARE(item.text == nullptr, item.commandId == 0);
                items.append({item.text ? item.text : "", item.commandId});
                QCOMPARE(item.flags, marked.value(item.commandId, 0));
                // Hint alone has a key of its own.
                QCOMPARE(QByteArray(item.shortcut != nullptr ? item.shortcut : ""),
                         QByteArray(item.commandId == 32793 ? "Ctrl+H" : ""));
            }
            QCOMPARE(items, expected[m].second);
        }
    }

    void systemMenuAboutStringReadsAsTheItem() {
        QCOMPARE(QByteArray(LoadResString(IDS_ABOUTBOX)), "&About Zelk...");
    }

    void unknownResourceIdsFindNothing() {
        QCOMPARE(FindDialogTemplate(IDR_BOARD_MENU), nullptr);
        QVERIFY(FindMenu(IDD_BOARD).empty());
        const char* missing = LoadResString(IDD_BOARD);
        QVERIFY(missing);
        QCOMPARE(QByteArray(missing), "");
    }
};

QTEST_GUILESS_MAIN(TestTemplates)
#include "test_templates.moc"
