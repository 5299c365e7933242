// The modal answerer: polls for the next active modal window and answers it.
#include "tests/support/ModalAnswer.h"

#include "tests/support/DialogProbes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

constexpr int kPollMs = 10;
// How long a modal window may stay open after its answer with no further answer scheduled:
// its code closes it at once when it closes at all, so this is only slack for a busy machine.
constexpr int kStuckMs = 2000;

QWidget* ChildWithId(QWidget* window, int id) {
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (ControlId(child) == id) {
            return child;
        }
    }
    return nullptr;
}

QAbstractButton* ButtonOf(QWidget* window, int id) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        const QMessageBox::StandardButton standard = id == IDOK       ? QMessageBox::Ok
                                                     : id == IDCANCEL ? QMessageBox::Cancel
                                                                      : QMessageBox::NoButton;
        return box->button(standard);
    }
    return qobject_cast<QAbstractButton*>(ChildWithId(window, id));
}

QString Describe(const QWidget* window) {
    QString name =
        QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        name += QStringLiteral(" saying \"%1\"").arg(box->text());
    }
    return name;
}

bool IsModalWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && widget->isWindow() && widget->isModal();
}

class Answerer : public QObject {
public:
    Answerer() {
        m_poll.setInterval(kPollMs);
        connect(&m_poll, &QTimer::timeout, this, &Answerer::Poll);
        qApp->installEventFilter(this);
    }

    void Schedule(const ModalAnswer& answer) {
        ForgetEarlierTests();
        if (m_queue.empty()) {
            m_waited.start();
        }
        m_queue.push_back(answer);
        m_poll.start();
    }

    int Pending() const { return static_cast<int>(m_queue.size()); }
    QStringList TakeTexts() {
        ForgetEarlierTests();
        return std::exchange(m_texts, {});
    }

protected:
    // A modal window runs a loop of its own that only an answer ends: one that opens with no
    // answer scheduled would leave the test waiting, so it stops the test there and then.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_lastAnswered && event->type() == QEvent::Hide) {
            m_bLastHidden = true;
        }
        if (event->type() == QEvent::Show && m_queue.empty() && IsModalWindow(watched)) {
            qFatal("AnswerNextModal: %s opened, and no answer was scheduled for it",
                   qUtf8Printable(Describe(static_cast<QWidget*>(watched))));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Each test function (and each row of its data) sees only the windows answered for it.
    void ForgetEarlierTests() {
        const QString test = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') +
                             QString::fromLatin1(QTest::currentDataTag());
        if (test != m_test) {
            m_test = test;
            m_texts.clear();
        }
    }

    // A window answered once is answered again only when it is still open after a refused
    // answer (a later step), or once it has been hidden and shown anew. A window whose answer is
    // still being given is never new: when the nested window its inspection opened closes, it is
    // the active modal window again for the moment before the inspection ends (and closes it).
    bool IsNew(QWidget* modal) const {
        return modal != nullptr && modal->isVisible() && !m_bActing &&
               !m_answering.contains(modal) &&
               (modal != m_lastAnswered || m_bLastHidden || m_bLastStayedOpen);
    }

    void Poll() {
        if (m_queue.empty()) {
            WatchForStuckWindow();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!IsNew(modal)) {
            if (m_waited.elapsed() > m_queue.front().timeoutMs) {
                qFatal("AnswerNextModal: no new modal window within %d ms (%d answers pending)",
                       m_queue.front().timeoutMs, Pending());
            }
            return;
        }
        ModalAnswer answer = m_queue.front();
        m_queue.pop_front();
        m_lastAnswered = modal;
        m_bLastHidden = false;
        m_bLastStayedOpen = false;
        m_waited.start();
        // The answer may open a nested modal loop (a button that shows a message box); it runs
        // from its own timer so that this poll keeps running inside that loop.
        m_bActing = true;
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(modal), answer] {
            m_bActing = false;
            if (window) {
                Answer(window, answer);
            }
        });
    }

    // After the last answer the poll goes on while a modal window is open: an answer that did
    // not close its window (a key the window ignores) would leave the test in its loop.
    void WatchForStuckWindow() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            m_poll.stop();
            m_stuck = nullptr;
            return;
        }
        if (m_bActing || m_bInspecting) {
            return;
        }
        if (modal != m_stuck) {
            m_stuck = modal;
            m_stuckFor.start();
        } else if (m_stuckFor.elapsed() > kStuckMs) {
            qFatal("AnswerNextModal: %s is still open after the last answer, and no answer is "
                   "scheduled for it",
                   qUtf8Printable(Describe(modal)));
        }
    }

    void Answer(QWidget* window, const ModalAnswer& answer) {
        m_answering.append(window);
        const auto answered = qScopeGuard([this] { m_answering.removeLast(); });
        auto* box = qobject_cast<QMessageBox*>(window);
        m_texts.append(box != nullptr ? box->text() : window->windowTitle());
        QPointer<QWidget> guard(window);
        if (answer.inspect) {
            m_bInspecting = true;
            answer.inspect(window);
            m_bInspecting = false;
        }
        m_stuck = nullptr;
        if (!guard) {
            return;
        }
        if (answer.editId != 0) {
            TypeInto(window, answer);
        }
        Press(window, answer);
        // Still shown and active after its answer (an entry refused): a later step may answer
        // the same window again.
        if (m_lastAnswered == window) {
            m_bLastStayedOpen = guard && guard->isVisible() && !m_bLastHidden;
        }
    }

    static void TypeInto(QWidget* window, const ModalAnswer& answer) {
        QWidget* edit = ChildWithId(window, answer.editId);
        if (auto* line = qobject_cast<QLineEdit*>(edit)) {
            line->setFocus();
            line->selectAll();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(edit)) {
            text->setFocus();
            text->selectAll();
        } else {
            qFatal("AnswerNextModal: %s has no edit box %d", qUtf8Printable(Describe(window)),
                   answer.editId);
        }
        QTest::keyClicks(edit, answer.text);
    }

    static void Press(QWidget* window, const ModalAnswer& answer) {
        if (answer.key != 0) {
            QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
            QTest::keyClick(target, static_cast<Qt::Key>(answer.key));
            return;
        }
        if (answer.button == kInspectOnly) {
            return;
        }
        if (answer.button == kCloseBox) {
            window->close();
            return;
        }
        if (QAbstractButton* button = ButtonOf(window, answer.button)) {
            button->click();
            return;
        }
        if (answer.button == IDCANCEL) {
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        qFatal("AnswerNextModal: %s has no button %d", qUtf8Printable(Describe(window)),
               answer.button);
    }

    std::deque<ModalAnswer> m_queue;
    QTimer m_poll;
    QElapsedTimer m_waited;
    QPointer<QWidget> m_lastAnswered;
    QList<QPointer<QWidget>> m_answering; // the windows whose Answer is running, innermost last
    bool m_bLastHidden = false;
    bool m_bLastStayedOpen = false;
    bool m_bActing = false;
    bool m_bInspecting = false;
    QPointer<QWidget> m_stuck; // the modal window open with no answer left, since m_stuckFor
    QElapsedTimer m_stuckFor;
    QStringList m_texts;
    QString m_test; // the test function whose answers m_texts holds
};

Answerer& TheAnswerer() {
    static Answerer* answerer = new Answerer; // lives as long as the application's event loop
    return *answerer;
}

} // namespace

void WatchModalWindows() {
    TheAnswerer();
}

void AnswerNextModal(const ModalAnswer& answer) {
    TheAnswerer().Schedule(answer);
}

void AnswerNextModal(int button) {
    AnswerNextModal(ModalAnswer{.button = button});
}

int PendingModalAnswers() {
    return TheAnswerer().Pending();
}

QStringList TakeAnsweredModalTexts() {
    return TheAnswerer().TakeTexts();
}
