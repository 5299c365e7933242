// The compiled-in data that a start in English at scale 1 never reads (the other languages'
// texts, the SVG art, the scale-2 pictures) lies apart from the data it reads, and the board's
// first paint brings none of it into memory: next to the pages in use, the kernel would map it
// with them, 64 KB around each one touched.
#include "tests/board/BoardHarness.h"
#include "tests/support/GameTestMain.h"

#include "resources/ArtRender.h"

#include <QFile>
#include <QResource>
#include <QTest>

#include <cstdint>
#include <elf.h>
#include <link.h>
#include <unistd.h>

namespace {

struct Span {
    quintptr start = 0;
    quintptr end = 0;
    bool Holds(const void* data) const {
        const auto at = reinterpret_cast<quintptr>(data);
        return at >= start && at < end;
    }
};

quintptr LoadBias() {
    quintptr bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            *static_cast<quintptr*>(found) = info->dlpi_addr;
            return 1; // the program itself comes first
        },
        &bias);
    return bias;
}

// Where this program's large read-only section is loaded, from its own section headers; empty
// when it has none.
Span LargeReadOnlyData() {
    QFile self(QStringLiteral("/proc/self/exe"));
    if (!self.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray image = self.readAll();
    if (image.size() < qsizetype(sizeof(Elf64_Ehdr))) {
        return {};
    }
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.constData());
    const qsizetype sectionsEnd = qsizetype(header->e_shoff + header->e_shnum * sizeof(Elf64_Shdr));
    if (header->e_shentsize != sizeof(Elf64_Shdr) || sectionsEnd > image.size() ||
        header->e_shstrndx >= header->e_shnum) {
        return {};
    }
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.constData() + header->e_shoff);
    const char* names = image.constData() + sections[header->e_shstrndx].sh_offset;
    for (int i = 0; i < header->e_shnum; ++i) {
        if (qstrcmp(names + sections[i].sh_name, ".lrodata") == 0) {
            const quintptr start = LoadBias() + sections[i].sh_addr;
            return {start, start + sections[i].sh_size};
        }
    }
    return {};
}

// The pages of `span` this process has in memory, as offsets into it; {-1} when unreadable.
QList<qint64> ResidentPages(Span span) {
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {-1};
    }
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    QList<qint64> resident;
    for (quintptr at = span.start / page * page; at < span.end; at += page) {
        std::uint64_t entry = 0;
        if (!pagemap.seek(qint64(at / page * sizeof entry)) ||
            pagemap.read(reinterpret_cast<char*>(&entry), sizeof entry) != sizeof entry) {
            return {-1};
        }
        if (entry >> 63) { // present
            resident.append(qint64(at - span.start));
        }
    }
    return resident;
}

QString Describe(const QList<qint64>& offsets) {
    return offsets.isEmpty() ? QString()
                             : QStringLiteral("%1 pages resident, the first at +0x%2")
                                   .arg(offsets.size())
                                   .arg(QString::number(offsets.first(), 16));
}

} // namespace

class BoardFirstPagesTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardsFirstPaintReadsNoneOfTheSeldomUsedData();
};

// One function, in a process of its own: only there has nothing read the data before.
void BoardFirstPagesTest::theBoardsFirstPaintReadsNoneOfTheSeldomUsedData() {
#if !defined(__x86_64__)
    QSKIP("the large read-only section is the x86-64 compilers' own");
#endif
    const Span seldom = LargeReadOnlyData();
    QVERIFY2(seldom.end > seldom.start, "the program has no large read-only section");

    ScratchStore store;
    CBoardDlg board;
    QVERIFY(board.Create());
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QVERIFY(!board.grab().isNull());
    QCOMPARE(board.devicePixelRatioF(), 1.0);
    const QList<qint64> resident = ResidentPages(seldom);
    QVERIFY2(resident.isEmpty(), qPrintable(Describe(resident)));

    // Read only now: each block the start has no use for lies in that section.
    for (const QString& path :
         {QStringLiteral(":/i18n/quillion_de.qm"), QStringLiteral(":/icons/slot-red.svg"),
          RasterPath(":/icons/slot-red.svg", QSize(64, 64))}) {
        const QResource resource(path);
        QVERIFY2(resource.isValid(), qPrintable(path));
        QVERIFY2(seldom.Holds(resource.data()), qPrintable(path));
    }
}

QUILLION_GAME_TEST_MAIN(BoardFirstPagesTest)
#include "test_board_first_pages.moc"
