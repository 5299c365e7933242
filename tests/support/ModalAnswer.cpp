// The modal answerer: polls for the next active modal window and answers it.
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

constexpr int kPollMs = 10;

QWidget* ChildWithId(QWidget* window, int id) {
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->property("dlgCtrlId").toInt() == id) {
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
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

class Answerer : public QObject {
public:
    Answerer() {
        m_poll.setInterval(kPollMs);
        connect(&m_poll, &QTimer::timeout, this, &Answerer::Poll);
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_lastAnswered && event->type() == QEvent::Hide) {
            m_bLastHidden = true;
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
    // answer (a later step), or once it has been hidden and shown anew.
    bool IsNew(QWidget* modal) const {
        return modal != nullptr && modal->isVisible() && !m_bActing &&
               (modal != m_lastAnswered || m_bLastHidden || m_bLastStayedOpen);
    }

    void Poll() {
        if (m_queue.empty()) {
            m_poll.stop();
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
        if (m_lastAnswered) {
            m_lastAnswered->removeEventFilter(this);
        }
        m_lastAnswered = modal;
        m_bLastHidden = false;
        m_bLastStayedOpen = false;
        modal->installEventFilter(this);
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

    void Answer(QWidget* window, const ModalAnswer& answer) {
        auto* box = qobject_cast<QMessageBox*>(window);
        m_texts.append(box != nullptr ? box->text() : window->windowTitle());
        QPointer<QWidget> guard(window);
        if (answer.inspect) {
            answer.inspect(window);
        }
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
    bool m_bLastHidden = false;
    bool m_bLastStayedOpen = false;
    bool m_bActing = false;
    QStringList m_texts;
    QString m_test; // the test function whose answers m_texts holds
};

Answerer& TheAnswerer() {
    static Answerer* answerer = new Answerer; // lives as long as the application's event loop
    return *answerer;
}

} // namespace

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
