// A stand-in for any other program that takes and gives dropped text, talking to the test by
// lines. Arguments: the x and y of its window. Standard input:
//   OFFER <text>     the text it gives when dragged from (until the next OFFER)
// Standard output:
//   OVER             a drag with text is over it (printed for every position it answers)
//   DROP:<text>      text was dropped on it
//   STATUS:<0|1>     while it drags, the window under the pointer answered a position,
//                    refusing (0) or accepting (1) the text
//   DRAGGED:<n>      its own drag ended with this Qt::DropAction
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// What a drop target answers this program's drags arrives as an XdndStatus message, which Qt
// keeps to itself; the test needs to know that the answer came before it lets go.
class StatusWatcher : public QAbstractNativeEventFilter {
public:
    StatusWatcher() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr) {
            return;
        }
        xcb_connection_t* connection = x11->connection();
        const char name[] = "XdndStatus";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (reply != nullptr) {
            m_status = reply->atom;
            std::free(reply);
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (m_status == XCB_NONE || type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* client = static_cast<const xcb_client_message_event_t*>(message);
            if (client->type == m_status) {
                Say(QStringLiteral("STATUS:%1").arg(client->data.data32[1] & 1));
            }
        }
        return false;
    }

private:
    xcb_atom_t m_status = XCB_NONE;
};

class Receiver : public QLabel {
public:
    Receiver() {
        setAcceptDrops(true);
        setAlignment(Qt::AlignCenter);
        setText(QStringLiteral("Drop text here"));
        setWindowTitle(QStringLiteral("Text receiver"));
        resize(240, 160);
        connect(&m_input, &QSocketNotifier::activated, this, &Receiver::ReadInput);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasText()) {
            event->acceptProposedAction();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        event->acceptProposedAction();
        Say(QStringLiteral("OVER"));
    }
    void dropEvent(QDropEvent* event) override {
        const QString text = event->mimeData()->text();
        Say(QStringLiteral("DROP:") + text);
        setText(text);
        event->acceptProposedAction();
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || m_offered.isNull()) {
            return;
        }
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(m_offered);
        drag->setMimeData(data);
        Say(QStringLiteral("DRAGGED:%1").arg(int(drag->exec(Qt::CopyAction))));
    }

private:
    void ReadInput() {
        char buffer[4096];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_pending.append(buffer, length);
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0; m_pending.remove(0, end + 1)) {
            const QByteArray line = m_pending.left(end);
            if (line.startsWith("OFFER ")) {
                m_offered = QString::fromUtf8(line.mid(6));
                Say(QStringLiteral("OFFERED"));
            }
        }
    }

    QString m_offered;
    QByteArray m_pending;
    QSocketNotifier m_input{STDIN_FILENO, QSocketNotifier::Read};
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    StatusWatcher watcher;
    application.installNativeEventFilter(&watcher);
    Receiver receiver;
    if (argc > 2) {
        receiver.move(QString::fromUtf8(argv[1]).toInt(), QString::fromUtf8(argv[2]).toInt());
    }
    receiver.show();
    return application.exec();
}
