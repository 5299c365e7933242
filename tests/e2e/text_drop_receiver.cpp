// A stand-in for any other program that accepts dropped text: it prints what it receives
// ("DROP:<text>") and offers text of its own for dragging into the game.
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <cstdio>

namespace {

class Receiver : public QLabel {
public:
    explicit Receiver(QString offered) : m_offered(std::move(offered)) {
        setAcceptDrops(true);
        setAlignment(Qt::AlignCenter);
        setText(QStringLiteral("Drop text here"));
        setWindowTitle(QStringLiteral("Text receiver"));
        resize(240, 160);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasText()) {
            event->acceptProposedAction();
        }
    }
    void dropEvent(QDropEvent* event) override {
        const QString text = event->mimeData()->text();
        std::printf("DROP:%s\n", text.toUtf8().constData());
        std::fflush(stdout);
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
        drag->exec(Qt::CopyAction);
    }

private:
    QString m_offered;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The first argument, if any, is the text this window offers when dragged from.
    Receiver receiver(argc > 1 ? QString::fromUtf8(argv[1]) : QString());
    receiver.move(900, 100);
    receiver.show();
    return application.exec();
}
