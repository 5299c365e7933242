// The High Scores window: reads the three tables once when it opens and shows one at a time.
#include "records/HighScoresDlg.h"

#include "records/KeptRecords.h"
#include "records/NameEntry.h"
#include "records/StoreMessages.h"
#include "resources/ResourceIds.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimer>
#include <array>
#include <cstdint>

namespace {
constexpr int kPlayer1Table = 0;
constexpr int kPlayer2Table = 1;
constexpr int kCombinedTable = 2;
// The lowest score of rating images 1 to 5 in each table; lower scores get better images.
constexpr std::array<std::array<int, 5>, 3> kBandStarts{{
    {22, 25, 28, 31, 34},
    {20, 23, 26, 29, 32},
    {43, 48, 53, 58, 63},
}};

// Six rating images of 12 x 12 pixels side by side in one bitmap, cut at the images' size.
constexpr const char* kRatingBitmap = "190";
constexpr int kRatingImageSize = 12;

struct Column {
    const char* heading;
    int format;
    int width; // pixels
};
constexpr int kNameColumn = 1;
constexpr std::array<Column, 3> kColumns{{
    {QT_TRANSLATE_NOOP("CHighScoresDlg", "Score"), LVCFMT_RIGHT, 50},
    {QT_TRANSLATE_NOOP("CHighScoresDlg", "Name"), LVCFMT_CENTER, 120},
    {QT_TRANSLATE_NOOP("CHighScoresDlg", "Date"), LVCFMT_CENTER, 180},
}};

// Cut after one decimal, not rounded, as the table has always shown it. A negative total (only
// a hand edit makes one) is cut towards zero the same way, its sign written once in front. The
// figures and the decimal sign are the game's language's (15.6, 15,6).
QString AverageText(std::int64_t games, std::int64_t points) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator); // as the figure has always read
    const std::int64_t size = points < 0 ? -points : points;
    const std::int64_t whole = games <= 0 ? 0 : size / games;
    const std::int64_t tenths = games <= 0 ? 0 : (10 * size - 10 * games * whole) / games;
    const bool negative = points < 0 && (whole != 0 || tenths != 0);
    return (negative ? locale.negativeSign() : QString()) + locale.toString(whole) +
           locale.decimalPoint() + locale.toString(tenths);
}

// A date as the game stores it, in English in every language ("Fri Jan  2 10:00:00 2026");
// invalid for any other text.
QDateTime StoredDate(const QString& stored) {
    static const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QStringList parts = stored.simplified().split(QLatin1Char(' '));
    if (parts.size() != 5)
        return {};
    return QDateTime(QDate(parts[4].toInt(), months.indexOf(parts[1]) + 1, parts[2].toInt()),
                     QTime::fromString(parts[3], QStringLiteral("HH:mm:ss")));
}

// A stored date as a screen reader should say it, "2 January 2026" in the game's language; a
// date the game did not write is said as it stands.
QString SpokenDate(const QString& stored) {
    const QDateTime date = StoredDate(stored);
    if (!date.isValid())
        return stored;
    return QLocale().toString(date.date(),
                              CHighScoresDlg::tr("d MMMM yyyy", "the spoken date's form"));
}

// A stored date as the list shows it: in English as it is stored, in another language in that
// language's short form of date and time ("21.12.26 10:00"). A date the game did not write is
// shown as it stands.
QString ShownDate(const QString& stored) {
    const QDateTime date = StoredDate(stored);
    const QLocale::Language language = QLocale().language();
    if (!date.isValid() || language == QLocale::English || language == QLocale::C)
        return stored;
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString Text(const std::string& stored) {
    return QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
}
} // namespace

CHighScoresDlg::CHighScoresDlg(QWidget* parent) : CDialog(IDD_HIGH_SCORES, parent) {}

void CHighScoresDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GAMES_PLAYED, m_gamesPlayedEdit);
    DDX_Control(pDX, IDC_AVERAGE_SCORE, m_averageEdit);
    DDX_Control(pDX, IDC_SCORE_LIST, m_scoreList);
    DDX_Control(pDX, IDC_COMBINED_RADIO, m_combinedRadio);
}

bool CHighScoresDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_emblem.Start(*this, IDC_HIGH_SCORES_EMBLEM);
    m_ratingImages.Create(kRatingImageSize, kRatingImageSize);
    m_ratingImages.Add(kRatingBitmap);
    const RecordsResult loaded = LoadTablesToShow(m_records);
    // Said once the window is on screen, over it.
    if (!loaded.message.isEmpty())
        QTimer::singleShot(0, this,
                           [this, text = loaded.message] { ShowStoreMessage(this, text); });
    m_scoreList.SetImageList(&m_ratingImages);
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
        const Column& c = kColumns[static_cast<std::size_t>(column)];
        m_scoreList.InsertColumn(column, tr(c.heading), c.format, c.width);
    }
    m_gamesPlayedEdit.SetAccessibleName(tr("Games Played"));
    m_averageEdit.SetAccessibleName(tr("Average Score"));
    m_scoreList.SetAccessibleName(tr("High scores"));
    m_combinedRadio.SetCheck(true);
    ShowTable(kCombinedTable);
    return true;
}

bool CHighScoresDlg::OnCommand(int id) {
    switch (id) {
    case IDC_PLAYER1_RADIO:
        OnPlayer1();
        return true;
    case IDC_PLAYER2_RADIO:
        OnPlayer2();
        return true;
    case IDC_COMBINED_RADIO:
        OnCombined();
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}

void CHighScoresDlg::OnPlayer1() {
    ShowTable(kPlayer1Table);
}
void CHighScoresDlg::OnPlayer2() {
    ShowTable(kPlayer2Table);
}
void CHighScoresDlg::OnCombined() {
    ShowTable(kCombinedTable);
}

void CHighScoresDlg::ShowTable(int index) {
    m_scoreList.DeleteAllItems();
    const auto t = static_cast<std::size_t>(index);
    const int games = ReadRecordNumber(m_records.gamesPlayed[t]);
    const int points = ReadRecordNumber(m_records.totalPoints[t]);
    m_averageEdit.SetWindowText(AverageText(games, points));
    m_gamesPlayedEdit.SetWindowText(Text(m_records.gamesPlayed[t]));
    int row = 0;
    for (std::size_t entry = 0; entry < m_records.scores.size(); ++entry) {
        const int score = m_records.scores[entry][t];
        if (score >= kEmptyScore)
            continue;
        const QString name = ShownName(Text(m_records.names[entry][t]));
        const QString date = Text(m_records.dates[entry][t]);
        m_scoreList.InsertItem(row, QString());
        m_scoreList.SetItem(row, 0, QString::number(score), RatingImage(index, score));
        m_scoreList.SetItem(row, 1, name);
        m_scoreList.SetItem(row, 2, ShownDate(date));
        // A screen reader reads a row as one sentence rather than as three bare cells.
        m_scoreList.SetItemAccessibleText(
            row,
            tr("%1. %2, %3 points, %4").arg(row + 1).arg(name).arg(score).arg(SpokenDate(date)));
        ++row;
    }
    FitNameColumn();
}

// Sixteen wide letters are a name the prompt takes but more than the Name column's width: the
// column grows for them, into the list's spare room and then with a scroll bar, and never cuts
// a name.
void CHighScoresDlg::FitNameColumn() {
    const int least = kColumns[kNameColumn].width;
    m_scoreList.SetColumnWidth(kNameColumn, LVSCW_AUTOSIZE);
    if (m_scoreList.GetColumnWidth(kNameColumn) < least)
        m_scoreList.SetColumnWidth(kNameColumn, least);
}

int CHighScoresDlg::RatingImage(int index, int score) {
    int image = 0;
    for (const int start : kBandStarts[static_cast<std::size_t>(index)]) {
        if (score >= start)
            ++image;
    }
    return image;
}
