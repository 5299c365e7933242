// The board's help from the solver, and the sentences it says.
#include "board/Coach.h"

#include "board/StatusTexts.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"
#include "rules/Solver.h"

#include <QStringList>

namespace {

GuessSide Other(GuessSide side) {
    return side == GuessSide::Color ? GuessSide::Shape : GuessSide::Color;
}

bool IsOpen(const CGameModel& game, GuessSide side) {
    return (side == GuessSide::Color ? game.colorDone : game.shapeDone) == 0;
}

SideCode ValuesOf(GuessSide side, const std::array<int, 3>& items) {
    SideCode values{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        values[i] = side == GuessSide::Color ? items[i] : ShapeOfItem(items[i]);
    }
    return values;
}

QString CodesLeft(const CGameModel& game, GuessSide side) {
    const int left = CSolver(game).PossibleCount(side);
    if (side == GuessSide::Color) {
        return left == 1 ? StatusText(kOneColorCodeLeft) : StatusText(kColorCodesLeft).arg(left);
    }
    return left == 1 ? StatusText(kOneShapeCodeLeft) : StatusText(kShapeCodesLeft).arg(left);
}

// The code just finished against the solver's play of it, from what was known as it began.
QString ScoreAgainstSolver(const CGameModel& game) {
    const int start = game.patternIndex - CGameModel::kCodeLength;
    const std::vector<std::int32_t> dealt(game.deck.begin(), game.deck.begin() + start);
    const std::array code{game.deck[start], game.deck[start + 1], game.deck[start + 2]};
    const SideGuesses solver = ExpertGuesses(dealt, code);
    const int solverScore = solver.color + solver.shape;
    const int score = game.turnScores[start / CGameModel::kCodeLength];
    return score == solverScore ? StatusText(kScoredAsSolver).arg(score)
                                : StatusText(kScoredAgainstSolver).arg(score).arg(solverScore);
}

} // namespace

std::optional<GuessSide> CCoach::SideToHelp(const CGameModel& game,
                                            std::optional<GuessSide> focused) {
    if (focused && IsOpen(game, *focused)) {
        return focused;
    }
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        if (IsOpen(game, side)) {
            return side;
        }
    }
    return std::nullopt;
}

std::array<int, 3> CCoach::Hint(const CGameModel& game, GuessSide side) {
    m_bHinted = true;
    // A game's clues never contradict each other, so a best guess is always there.
    const SideCode guess = CSolver(game).BestGuess(side).value_or(SideCode{});
    std::array<int, 3> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = side == GuessSide::Color ? ColorItem(guess[i]) : ShapeItem(guess[i]);
    }
    return items;
}

QString CCoach::HintText(const std::array<int, 3>& items) {
    QStringList names;
    for (int item : items) {
        names << SpokenName(*FindIcon(kSlotIcons[item]));
    }
    return StatusText(kHintText).arg(names.join(QStringLiteral(", ")));
}

QString CCoach::CheckGuess(const CGameModel& game, GuessSide side,
                           const std::array<int, 3>& items) const {
    if (!m_bShowPossibilities || !IsOpen(game, side)) {
        return {};
    }
    const Refutation why = WhyImpossible(CluesOf(game), side, ValuesOf(side, items));
    switch (why.source) {
    case Refutation::Source::None:
        break;
    case Refutation::Source::Chart:
        return StatusText(kRuledOutByChart);
    case Refutation::Source::OtherSide:
        return StatusText(side == GuessSide::Color ? kRuledOutByShapes : kRuledOutByColors);
    case Refutation::Source::Row:
        return StatusText(kRuledOutByRow).arg(why.row);
    }
    return {};
}

QString CCoach::AfterAnswer(const CGameModel& game, GuessSide side,
                            const GuessResult& result) const {
    if (!m_bShowPossibilities || !result.accepted) {
        return {};
    }
    if (result.turnComplete) {
        return ScoreAgainstSolver(game);
    }
    // A side just finished says nothing more of itself, but what it revealed narrows the other.
    return CodesLeft(game, result.sideFinished ? Other(side) : side);
}

QString CCoach::GameEndNote() const {
    return m_bHinted ? StatusText(kHintedGame) : QString();
}

QString JoinSentences(std::initializer_list<QString> sentences) {
    QStringList said;
    for (const QString& sentence : sentences) {
        if (!sentence.isEmpty()) {
            said << sentence;
        }
    }
    return said.join(QLatin1Char(' '));
}
