// The keys of a group of radio buttons in a dialog: Tab stops once at the group, on its checked
// button, and the arrow keys move along the group and check the button they reach.
#pragma once

#include <QObject>

class QAbstractButton;
class QButtonGroup;

class RadioGroupKeys : public QObject {
    Q_OBJECT
public:
    // Takes over the keys of the buttons in `group`, which owns it.
    explicit RadioGroupKeys(QButtonGroup* group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabStop();
    // Moves to the next (+1) or previous (-1) usable button in screen order, round the end.
    void Step(QAbstractButton* from, int direction);

    QButtonGroup* m_pGroup;
};
