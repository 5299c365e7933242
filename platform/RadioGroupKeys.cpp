// Radio groups by keys. The templates give their radio buttons no tab stop, so without this no
// key would reach them and a player without a mouse would see only one page or table.
#include "platform/RadioGroupKeys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <algorithm>
#include <cstdlib>

namespace {

bool Usable(const QAbstractButton* button) {
    return button->isEnabled() && !button->isHidden();
}

// Left to right, then top to bottom: the order the player reads the buttons in, whatever order
// the template created them in. Buttons whose tops differ by a few pixels stand on one line.
std::vector<QAbstractButton*> ScreenOrder(const QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    std::vector<QAbstractButton*> order(buttons.begin(), buttons.end());
    std::stable_sort(order.begin(), order.end(), [](const QWidget* a, const QWidget* b) {
        const int line = std::max(a->height(), b->height()) / 2;
        if (std::abs(a->y() - b->y()) > line) {
            return a->y() < b->y();
        }
        return a->x() < b->x();
    });
    return order;
}

} // namespace

RadioGroupKeys::RadioGroupKeys(QButtonGroup* group) : QObject(group), m_pGroup(group) {
    for (QAbstractButton* button : group->buttons()) {
        button->installEventFilter(this);
    }
    connect(group, &QButtonGroup::buttonToggled, this, &RadioGroupKeys::UpdateTabStop);
    UpdateTabStop();
}

// Only the checked button is a tab stop; with none checked, the first usable one is.
void RadioGroupKeys::UpdateTabStop() {
    const QList<QAbstractButton*> buttons = m_pGroup->buttons();
    QAbstractButton* stop = m_pGroup->checkedButton();
    if (stop == nullptr || !Usable(stop)) {
        const auto first = std::find_if(buttons.begin(), buttons.end(), Usable);
        stop = first != buttons.end() ? *first : nullptr;
    }
    for (QAbstractButton* button : buttons) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool RadioGroupKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ShowToParent ||
        event->type() == QEvent::HideToParent) {
        UpdateTabStop();
        return false;
    }
    if (event->type() != QEvent::Shortcut && event->type() != QEvent::KeyPress) {
        return false; // also every event of a button being destroyed, no longer a button then
    }
    auto* button = static_cast<QAbstractButton*>(watched);
    // A button's own mnemonic checks it at once, before it takes the focus, so that a screen
    // reader names the button checked, not as it was a moment before the click.
    if (event->type() == QEvent::Shortcut &&
        !static_cast<const QShortcutEvent*>(event)->isAmbiguous()) {
        if (Usable(button)) {
            button->click();
            button->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        Step(button, +1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        Step(button, -1);
        return true;
    default:
        return false;
    }
}

// The button reached is clicked, so that the dialog does what a click on it does.
void RadioGroupKeys::Step(QAbstractButton* from, int direction) {
    const std::vector<QAbstractButton*> order = ScreenOrder(*m_pGroup);
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) {
        return;
    }
    const auto size = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t index = at - order.begin();
    for (std::ptrdiff_t tried = 1; tried < size; ++tried) {
        index = (index + direction + size) % size;
        QAbstractButton* next = order[static_cast<std::size_t>(index)];
        if (Usable(next)) {
            next->click();
            next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
