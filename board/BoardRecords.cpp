// The board's records: the end of a game, the store's check once the board is on screen, and
// the players' names.
#include "board/BoardDlg.h"

#include "board/PlayerNames.h"
#include "records/EndOfGame.h"
#include "records/KeptRecords.h"
#include "records/NameEntry.h"
#include "records/NewHighScoreDlg.h"
#include "records/PlayerNameDlg.h"
#include "records/RecordsLayout.h"
#include "records/StoreMessages.h"

#include <QTimer>
#include <ctime>
#include <utility>

namespace {

constexpr const char* kCombinedName = "Combined";
constexpr int kSpareDeckPosition = CGameModel::kDeckSize - 1;

} // namespace

// A game against the computer enters player 2's and the combined tables under the computer's
// name, which nobody is asked for. A game played with a hint is not the players' own: it
// stays out of the records.
void CBoardDlg::UpdateRecords(const QString& lastNews) {
    if (m_coach.GameWasHinted()) {
        return;
    }
    CNewHighScoreDlg prompt;
    const bool computer = m_bComputerPlays;
    const FinishedGame game{{m_game.player1Total, m_game.player2Total, m_game.combinedTotal},
                            {ToRecordText(m_playerNames[0]),
                             computer ? kComputerName : ToRecordText(m_playerNames[1]),
                             computer ? kComputerName : kCombinedName},
                            FormatDateText(std::time(nullptr))};
    const int spareIcon = DeckIcon(kSpareDeckPosition);
    QString lead = lastNews; // said by the first prompt only
    const RecordsResult stored = FinishGame(game, [&](int table, const std::string& defaultName) {
        if (computer && table != 0) {
            return defaultName;
        }
        qstrncpy(prompt.m_szName, defaultName.c_str(), sizeof prompt.m_szName);
        prompt.SetComboIcon(spareIcon);
        prompt.SetEntry(table, game.scores[static_cast<std::size_t>(table)], lead);
        lead.clear();
        prompt.DoModal();
        return std::string(prompt.m_szName);
    });
    ShowStoreMessage(nullptr, stored.message);
}

void CBoardDlg::paintEvent(QPaintEvent* event) {
    CDialog::paintEvent(event);
    if (!m_bRecordsChecked) {
        m_bRecordsChecked = true;
        QTimer::singleShot(0, this, [this] { CheckRecords(); });
    }
}

// A store moved aside after its check was not where the names came from, and a merged
// recovery file may hold newer ones: they are read again.
void CBoardDlg::CheckRecords() {
    bool movedAside = false;
    const RecordsResult checked = CheckRecordsAtStart(movedAside);
    if (movedAside || !checked.message.isEmpty()) {
        std::array<std::string, 2> storedNames;
        LoadStartNames(storedNames);
        for (int p = 0; p < 2; ++p) {
            m_playerNames[p] = FitName(QString::fromStdString(storedNames[p]));
            ShowPlayerName(p + 1);
        }
    }
    ShowStoreMessage(nullptr, JoinMessages(std::exchange(m_startMessage, {}), checked.message));
}

// Cancel applies and stores the name as well: the prompt starts with the current one.
void CBoardDlg::RenamePlayer(int player) {
    const int entry = player - 1;
    CPlayerNameDlg dialog;
    qstrncpy(dialog.m_szName, m_playerNames[entry].toUtf8().constData(), sizeof dialog.m_szName);
    dialog.DoModal();
    if (dialog.m_szName[0] == '\0') {
        return;
    }
    m_playerNames[entry] = FitName(QString::fromUtf8(dialog.m_szName));
    ShowPlayerName(player);
    ShowStoreMessage(nullptr, StorePlayerName(player, ToRecordText(m_playerNames[entry])).message);
}

QString CBoardDlg::ShownPlayerName(int player) const {
    return player == 2 && m_bComputerPlays ? ShownName(QLatin1String(kComputerName))
                                           : ShownName(m_playerNames[player - 1]);
}

void CBoardDlg::ShowPlayerName(int player) {
    m_nameLabels[player - 1].SetWindowText(ShownPlayerName(player));
    NameScoresAndTurns(player);
}
