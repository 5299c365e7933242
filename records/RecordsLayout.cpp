// The records the game keeps between runs, as they lie in the registry.
#include "records/RecordsLayout.h"

#include "platform/Registry.h"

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
    enum Outcome { Text, Unreadable, StoreFailed };
    TextRead(Outcome result, std::uint32_t read = 0, std::string content = {})
        : outcome(result), length(read), text(std::move(content)) {}
    Outcome outcome;
    std::uint32_t length;
    std::string text;
};

// What a read that gave no data means: nothing usable, or a failure of the store.
TextRead Unread(long status) {
    return {status == ERROR_FILE_NOT_FOUND || status == ERROR_MORE_DATA ? TextRead::Unreadable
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
    return {TextRead::Text, length, std::string(text, strnlen(text, length))};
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
    std::string TextOr(const std::string& name, std::string_view fallback) {
        TextRead read = Read(name, kTextLength);
        return read.outcome == TextRead::Text ? std::move(read.text) : std::string(fallback);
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
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        records.scores[entry][index] = kEmptyScore;
        records.names[entry][index] = std::string(kEmptyEntryText);
        records.dates[entry][index] = std::string(kEmptyEntryText);
    }
    records.gamesPlayed[index] = std::string(kNoCountText);
    records.totalPoints[index] = std::string(kNoCountText);
}

void ReadEntries(TableReader& reader, HighScoreRecords& records, int index) {
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        std::string name = reader.TextOr(EntryValue("Name", entry), kEmptyEntryText);
        std::string date = reader.TextOr(EntryValue("Date", entry), kEmptyEntryText);
        const TextRead score = reader.Read(EntryValue("Score", entry), kScoreLength);
        if (score.outcome != TextRead::Text || score.length == 0)
            continue;
        records.scores[entry][index] = ReadRecordNumber(score.text);
        records.names[entry][index] = std::move(name);
        records.dates[entry][index] = std::move(date);
    }
    records.gamesPlayed[index] = reader.TextOr(kGamesPlayedValue, kNoCountText);
    records.totalPoints[index] = reader.TextOr(kTotalPointsValue, kNoCountText);
}

// The text up to its first zero, cut to `maxChars`, then its zero and zero filler up to
// `length` bytes; a `length` of 0 writes the text and its zero only.
bool WriteText(HKEY key, const std::string& name, std::string_view text, std::size_t maxChars,
               std::uint32_t length = 0) {
    text = text.substr(0, std::min(text.find('\0'), maxChars));
    std::string data(text);
    data.resize(length ? length : text.size() + 1, '\0');
    return RegSetValueEx(key, name.c_str(), REG_SZ,
                         reinterpret_cast<const unsigned char*>(data.data()),
                         static_cast<std::uint32_t>(data.size())) == ERROR_SUCCESS;
}

bool WriteTable(HKEY key, const HighScoreRecords& records, int index) {
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        const int score = std::clamp(records.scores[entry][index], kLowestScore, kHighestScore);
        if (!WriteText(key, EntryValue("Name", entry), records.names[entry][index],
                       kRecordTextChars, kTextLength) ||
            !WriteText(key, EntryValue("Date", entry), records.dates[entry][index],
                       kRecordTextChars, kTextLength) ||
            !WriteText(key, EntryValue("Score", entry), std::to_string(score), kScoreLength - 1,
                       kScoreLength))
            return false;
    }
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

std::string LoadPlayerName(int player, bool* loaded) {
    if (loaded)
        *loaded = false;
    if (!IsPlayer(player))
        return {};
    const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
    OpenKey key;
    const long opened = OpenForReading(snapshot, player - 1, key);
    const TextRead read = opened == ERROR_SUCCESS
                              ? ReadText(key.Get(), kNameValue, kPlayerNameReadLength)
                              : Unread(opened);
    if (loaded)
        *loaded = read.outcome != TextRead::StoreFailed;
    if (read.outcome != TextRead::Text || read.length == 0)
        return kDefaultPlayerNames[player - 1];
    return read.text.substr(0, kPlayerNameChars);
}

bool SavePlayerName(int player, std::string_view name) {
    if (!IsPlayer(player))
        return false;
    RegistryTransaction transaction;
    OpenKey key;
    return OpenForWriting(transaction, player - 1, key) &&
           WriteText(key.Get(), kNameValue, name, kPlayerNameChars) &&
           transaction.Commit() == ERROR_SUCCESS;
}

bool LoadHighScoreTable(HighScoreRecords& records, int index) {
    if (!IsTable(index))
        return false;
    ClearTable(records, index);
    const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
    OpenKey key;
    const long opened = OpenForReading(snapshot, index, key);
    if (opened != ERROR_SUCCESS)
        return opened == ERROR_FILE_NOT_FOUND;
    TableReader reader(key.Get());
    ReadEntries(reader, records, index);
    if (!reader.Failed())
        return true;
    ClearTable(records, index);
    return false;
}

bool SaveHighScoreTable(const HighScoreRecords& records, int index) {
    if (!IsTable(index))
        return false;
    RegistryTransaction transaction;
    OpenKey key;
    return OpenForWriting(transaction, index, key) && WriteTable(key.Get(), records, index) &&
           transaction.Commit() == ERROR_SUCCESS;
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
