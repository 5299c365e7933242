// The records the game keeps between runs, as they lie in the registry.
#include "records/RecordsLayout.h"

#include "platform/Registry.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kTableKeys[kHighScoreTables] = {
    "Software\\Marrowby\\Vantor\\Player1",
    "Software\\Marrowby\\Vantor\\Player2",
    "Software\\Marrowby\\Vantor\\Combined",
};
constexpr const char* kDefaultPlayerNames[] = {"Player 1", "Player 2"};
constexpr const char* kNameValue = "DialogName";
constexpr const char* kGamesPlayedValue = "Games Played";
constexpr const char* kTotalPointsValue = "Total Points";

// Data lengths of the values, written with zero filler up to the length and read with a
// buffer of the length.
constexpr std::uint32_t kTextLength = kRecordTextChars + 1;
constexpr std::uint32_t kScoreLength = 8;
constexpr std::uint32_t kPlayerNameReadLength = 32;

// A score is written as at most 7 characters, to keep its terminator inside its 8 bytes. Any
// score beyond these bounds came from a hand-edited value; clamped, it still stands worse than
// every real and empty entry, or better than all of them.
constexpr int kLowestScore = -999999;
constexpr int kHighestScore = 9999999;

bool IsTable(int index) {
    return index >= 0 && index < kHighScoreTables;
}
bool IsPlayer(int player) {
    return player == 1 || player == 2;
}

std::string EntryValue(const char* prefix, int entry) {
    return prefix + std::to_string(entry);
}

class OpenKey {
public:
    ~OpenKey() {
        if (m_key)
            RegCloseKey(m_key);
    }
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// What one read gave: a text, nothing usable, or a failure of the store.
struct TextRead {
    enum Outcome { Text, Missing, Unreadable, StoreFailed };
    TextRead(Outcome result, std::uint32_t read = 0, std::string content = {})
        : outcome(result), length(read), text(std::move(content)) {}
    Outcome outcome;
    std::uint32_t length;
    std::string text;
};

// What a read that gave no data means: nothing there, something there that cannot be read,
// or a failure of the store.
TextRead Unread(long status) {
    return {status == ERROR_FILE_NOT_FOUND ? TextRead::Missing
            : status == ERROR_MORE_DATA    ? TextRead::Unreadable
                                           : TextRead::StoreFailed};
}

// Every value holds text: a value of any other type is as unreadable as a missing one. Only
// the bytes before the first zero carry meaning; data without a zero carry meaning whole.
TextRead ReadText(HKEY key, const std::string& name, std::uint32_t capacity) {
    unsigned char buffer[kPlayerNameReadLength];
    std::uint32_t type = 0;
    std::uint32_t length = std::min<std::uint32_t>(capacity, sizeof buffer);
    const long status = RegQueryValueEx(key, name.c_str(), &type, buffer, &length);
    if (status != ERROR_SUCCESS)
        return Unread(status);
    if (type != REG_SZ)
        return {TextRead::Unreadable};
    const auto* text = reinterpret_cast<const char*>(buffer);
    return {TextRead::Text, length,
            StoredTextAsUtf8(std::string_view(text, strnlen(text, length)))};
}

// Reads a table's values and remembers whether the store failed on any of them.
class TableReader {
public:
    explicit TableReader(HKEY key) : m_key(key) {}

    TextRead Read(const std::string& name, std::uint32_t capacity) {
        TextRead read = ReadText(m_key, name, capacity);
        m_bFailed = m_bFailed || read.outcome == TextRead::StoreFailed;
        return read;
    }
    bool Failed() const { return m_bFailed; }

private:
    HKEY m_key;
    bool m_bFailed = false;
};

long OpenForReading(const RegistryTransaction& snapshot, int keyIndex, OpenKey& key) {
    return snapshot.Status() == ERROR_SUCCESS
               ? RegOpenKeyEx(HKEY_LOCAL_MACHINE, kTableKeys[keyIndex], KEY_READ, key.Out())
               : snapshot.Status();
}

bool OpenForWriting(const RegistryTransaction& transaction, int keyIndex, OpenKey& key) {
    return transaction.Status() == ERROR_SUCCESS &&
           RegCreateKeyEx(HKEY_LOCAL_MACHINE, kTableKeys[keyIndex], KEY_ALL_ACCESS, key.Out()) ==
               ERROR_SUCCESS;
}

// The texts are moved in from new strings: GCC 12 at -O2 and above warns of an overlap
// (-Wrestrict) that cannot happen when a string is assigned a short constant in place.
void ClearTable(HighScoreRecords& records, int index) {
    records.countsUnreadable[index] = false;
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        records.unreadable[entry][index] = false;
        records.scores[entry][index] = kEmptyScore;
        records.names[entry][index] = std::string(kEmptyEntryText);
        records.dates[entry][index] = std::string(kEmptyEntryText);
    }
    records.gamesPlayed[index] = std::string(kNoCountText);
    records.totalPoints[index] = std::string(kNoCountText);
}

void ReadEntries(TableReader& reader, HighScoreRecords& records, int index) {
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        const TextRead name = reader.Read(EntryValue("Name", entry), kTextLength);
        const TextRead date = reader.Read(EntryValue("Date", entry), kTextLength);
        const TextRead score = reader.Read(EntryValue("Score", entry), kScoreLength);
        if (name.outcome == TextRead::Unreadable || date.outcome == TextRead::Unreadable ||
            score.outcome == TextRead::Unreadable) {
            records.unreadable[entry][index] = true;
            continue;
        }
        if (score.outcome != TextRead::Text || score.length == 0)
            continue;
        records.scores[entry][index] = ReadRecordNumber(score.text);
        const auto text = [](const TextRead& read) {
            return read.outcome == TextRead::Text ? read.text : std::string(kEmptyEntryText);
        };
        records.names[entry][index] = text(name);
        records.dates[entry][index] = text(date);
    }
    const TextRead games = reader.Read(kGamesPlayedValue, kTextLength);
    const TextRead points = reader.Read(kTotalPointsValue, kTextLength);
    records.countsUnreadable[index] =
        games.outcome == TextRead::Unreadable || points.outcome == TextRead::Unreadable;
    if (records.countsUnreadable[index])
        return;
    records.gamesPlayed[index] =
        games.outcome == TextRead::Text ? games.text : std::string(kNoCountText);
    records.totalPoints[index] =
        points.outcome == TextRead::Text ? points.text : std::string(kNoCountText);
}

// The text up to its first zero, cut to `maxChars`, then its zero and zero filler up to
// `length` bytes; a `length` of 0 writes the text and its zero only.
bool WriteText(HKEY key, const std::string& name, std::string_view text, std::size_t maxChars,
               std::uint32_t length = 0) {
    std::string data = FitText(text, maxChars);
    const std::size_t textLength = data.size();
    data.resize(length ? length : textLength + 1, '\0');
    return RegSetValueEx(key, name.c_str(), REG_SZ,
                         reinterpret_cast<const unsigned char*>(data.data()),
                         static_cast<std::uint32_t>(data.size())) == ERROR_SUCCESS;
}

bool WriteTable(HKEY key, const HighScoreRecords& records, int index) {
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        if (records.unreadable[entry][index])
            continue;
        const int score = std::clamp(records.scores[entry][index], kLowestScore, kHighestScore);
        if (!WriteText(key, EntryValue("Name", entry), records.names[entry][index],
                       kRecordTextChars, kTextLength) ||
            !WriteText(key, EntryValue("Date", entry), records.dates[entry][index],
                       kRecordTextChars, kTextLength) ||
            !WriteText(key, EntryValue("Score", entry), std::to_string(score), kScoreLength - 1,
                       kScoreLength))
            return false;
    }
    if (records.countsUnreadable[index])
        return true;
    return WriteText(key, kGamesPlayedValue, records.gamesPlayed[index], kRecordTextChars,
                     kTextLength) &&
           WriteText(key, kTotalPointsValue, records.totalPoints[index], kRecordTextChars,
                     kTextLength);
}

} // namespace

HighScoreRecords::HighScoreRecords() {
    for (int index = 0; index < kHighScoreTables; ++index)
        ClearTable(*this, index);
}

int HighScoreRecords::UnreadableIn(int index) const {
    const auto t = static_cast<std::size_t>(index);
    int count = countsUnreadable[t] ? 1 : 0;
    for (const auto& entry : unreadable)
        count += entry[t] ? 1 : 0;
    return count;
}

// The names lie in the store's own transaction for a start that must not wait for the check
// of the whole file; a call inside a caller's transaction joins it.
std::string LoadPlayerName(int player, RecordsResult* result) {
    if (result)
        *result = {false, {}, {}};
    if (!IsPlayer(player))
        return {};
    const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
    OpenKey key;
    const long opened = OpenForReading(snapshot, player - 1, key);
    const TextRead read = opened == ERROR_SUCCESS
                              ? ReadText(key.Get(), kNameValue, kPlayerNameReadLength)
                              : Unread(opened);
    if (result && read.outcome == TextRead::StoreFailed)
        *result = RecordsResult::Failed(snapshot);
    else if (result)
        *result = {};
    if (read.outcome != TextRead::Text || read.length == 0)
        return kDefaultPlayerNames[player - 1];
    return FitText(read.text, kPlayerNameChars);
}

RecordsResult SavePlayerName(int player, std::string_view name) {
    RegistryTransaction transaction;
    if (!IsPlayer(player))
        return {false, {}, {}};
    OpenKey key;
    if (OpenForWriting(transaction, player - 1, key) &&
        WriteText(key.Get(), kNameValue, name, kPlayerNameChars) &&
        transaction.Commit() == ERROR_SUCCESS)
        return {};
    return RecordsResult::Failed(transaction);
}

RecordsResult LoadHighScoreTable(HighScoreRecords& records, int index) {
    const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
    if (!IsTable(index))
        return {false, {}, {}};
    ClearTable(records, index);
    OpenKey key;
    const long opened = OpenForReading(snapshot, index, key);
    if (opened == ERROR_FILE_NOT_FOUND)
        return {};
    if (opened != ERROR_SUCCESS)
        return RecordsResult::Failed(snapshot);
    TableReader reader(key.Get());
    ReadEntries(reader, records, index);
    if (!reader.Failed())
        return {};
    const RecordsResult failed = RecordsResult::Failed(snapshot);
    ClearTable(records, index);
    return failed;
}

RecordsResult SaveHighScoreTable(const HighScoreRecords& records, int index) {
    RegistryTransaction transaction;
    if (!IsTable(index))
        return {false, {}, {}};
    OpenKey key;
    if (OpenForWriting(transaction, index, key) && WriteTable(key.Get(), records, index) &&
        transaction.Commit() == ERROR_SUCCESS)
        return {};
    return RecordsResult::Failed(transaction);
}

std::string FitText(std::string_view text, std::size_t maxBytes) {
    text = text.substr(0, text.find('\0'));
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t end = maxBytes;
    // Back to the first byte of the character that would be cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

std::string StoredTextAsUtf8(std::string_view stored) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(stored.data(), static_cast<qsizetype>(stored.size())));
    if (!utf8.hasError())
        return std::string(stored);
    return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()))
        .toUtf8()
        .toStdString();
}

namespace {

// Rewrites the value in UTF-8 when it was Latin-1, in its field: a table value keeps its fixed
// length, a name is the text and its zero.
bool MigrateValue(HKEY key, const std::string& name, std::size_t maxBytes, std::uint32_t length) {
    unsigned char buffer[kPlayerNameReadLength];
    std::uint32_t type = 0;
    std::uint32_t read = sizeof buffer;
    const long status = RegQueryValueEx(key, name.c_str(), &type, buffer, &read);
    if (status == ERROR_FILE_NOT_FOUND || status == ERROR_MORE_DATA ||
        (status == ERROR_SUCCESS && type != REG_SZ))
        return true; // nothing there, or nothing readable: left as it is
    if (status != ERROR_SUCCESS)
        return false;
    const auto* text = reinterpret_cast<const char*>(buffer);
    const std::string_view stored(text, strnlen(text, read));
    const std::string utf8 = StoredTextAsUtf8(stored);
    return utf8 == stored || WriteText(key, name, utf8, maxBytes, length);
}

bool MigrateTable(HKEY key, int keyIndex) {
    bool done = true;
    for (int entry = 0; entry < kHighScoreEntries && done; ++entry) {
        for (const char* prefix : {"Name", "Date", "Score"})
            done = done && MigrateValue(key, EntryValue(prefix, entry),
                                        prefix[0] == 'S' ? kScoreLength - 1 : kRecordTextChars,
                                        prefix[0] == 'S' ? kScoreLength : kTextLength);
    }
    for (const char* count : {kGamesPlayedValue, kTotalPointsValue})
        done = done && MigrateValue(key, count, kRecordTextChars, kTextLength);
    return done && (!IsPlayer(keyIndex + 1) || MigrateValue(key, kNameValue, kPlayerNameChars, 0));
}

} // namespace

int MissingTableValues(int index) {
    const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
    OpenKey key;
    if (!IsTable(index) || OpenForReading(snapshot, index, key) != ERROR_SUCCESS)
        return 0;
    int missing = 0;
    int values = 0;
    const auto look = [&](const std::string& name) {
        std::uint32_t length = 0;
        const long status = RegQueryValueEx(key.Get(), name.c_str(), nullptr, nullptr, &length);
        missing += status == ERROR_FILE_NOT_FOUND ? 1 : 0;
        ++values;
    };
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        for (const char* prefix : {"Name", "Date", "Score"})
            look(EntryValue(prefix, entry));
    }
    look(kGamesPlayedValue);
    look(kTotalPointsValue);
    return missing == values ? 0 : missing;
}

RecordsResult MigrateToUtf8() {
    RegistryTransaction transaction(RegistryTransaction::Mode::Write);
    if (transaction.Status() != ERROR_SUCCESS)
        return RecordsResult::Failed(transaction);
    if (transaction.StoreVersion() >= kUtf8StoreVersion)
        return {};
    for (int index = 0; index < kHighScoreTables; ++index) {
        OpenKey key;
        const long opened =
            RegOpenKeyEx(HKEY_LOCAL_MACHINE, kTableKeys[index], KEY_ALL_ACCESS, key.Out());
        if (opened == ERROR_FILE_NOT_FOUND)
            continue;
        if (opened != ERROR_SUCCESS || !MigrateTable(key.Get(), index))
            return RecordsResult::Failed(transaction);
    }
    if (transaction.SetStoreVersion(kUtf8StoreVersion) != ERROR_SUCCESS ||
        transaction.Commit() != ERROR_SUCCESS)
        return RecordsResult::Failed(transaction);
    return {};
}

// Numbers past the range of int read as its nearest end rather than wrapping: a hand-edited
// count stays huge and a score stays on its side of every real one.
int ReadRecordNumber(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos)
        return 0;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(value * 10 + (text[at] - '0'), limit);
    return static_cast<int>(negative ? -value : value);
}

std::string FormatDateText(std::time_t when) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Picks up a time zone that changed while the game runs.
    tzset();
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", kDays[local.tm_wday],
                  kMonths[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  local.tm_year + 1900);
    return text;
}
