#include "core/brand.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/pageoutput.h"
#include "core/platform.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

PageTemplate sheet(HeaderPlacement placement)
{
    const MarginSet margins = placement == HeaderPlacement::A ? MarginSet::Narrow : MarginSet::Standard;
    PageTemplate page(QStringLiteral("QuickRep1"), margins);
    addHeader(page, placement);
    addFooter(page, placement);
    return page;
}

QString letters(int n)
{
    const QString word = QStringLiteral("Ayşegül Işıkçıoğlu Öztürk ");
    QString s;
    while (s.size() < n)
        s += word;
    return s.left(n);
}

bool isInk(QRgb p)
{
    return qGray(p) < 160;
}

// Dark pixels in page coordinates (printable area), rows and columns given.
int inkIn(const QImage &img, const PageTemplate &page, const QRect &area)
{
    const QPoint off = printableOffsetPixels(page);
    int n = 0;
    const QRect r = area.translated(off).intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isInk(img.pixel(x, y));
    return n;
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The teacher and date lines of the footer stay on one line, inside their
// own stretch of the footer: a long text shrinks, then is cut with "…".
class TestPageFooter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void footerLinesKeepToTheirPlace_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shownTeacher"); // empty: cut with an ellipsis
        QTest::addColumn<bool>("shrunk");
        const QString name = QStringLiteral("Ayşe Işık Öğretmen");
        const QString date = QStringLiteral("08/03/2009");
        for (int p : {0, 1, 2}) {
            const QString tag = QStringLiteral("ABC").mid(p, 1);
            QTest::newRow(qPrintable(tag + ": a usual name")) << p << name << date << name << false;
            QTest::newRow(qPrintable(tag + ": a line break shows as a blank"))
                << p << QStringLiteral("Ayşe\nIşık") << date << QStringLiteral("Ayşe Işık") << false;
            QTest::newRow(qPrintable(tag + ": 55 letters shrink")) << p << letters(55) << date << letters(55) << true;
            QTest::newRow(qPrintable(tag + ": 200 letters are cut")) << p << letters(200) << date << QString() << true;
            QTest::newRow(qPrintable(tag + ": 500 letters and a long date are cut"))
                << p << letters(500) << letters(80) << QString() << true;
        }
    }
    void footerLinesKeepToTheirPlace()
    {
        QFETCH(int, placement);
        QFETCH(QString, teacher);
        QFETCH(QString, date);
        QFETCH(QString, shownTeacher);
        QFETCH(bool, shrunk);
        PageTemplate page = sheet(HeaderPlacement(placement));
        const FooterNames n;
        page.setText(n.teacher, teacher);
        page.setText(n.date, date);
        const PageElement &t = page.element(n.teacher);
        const PageElement &d = page.element(n.date);
        const PageElement &s = page.element(n.site);
        const QRect tb = page.effectiveBox(t);
        const QRect db = page.effectiveBox(d);
        const QRect sb = page.effectiveBox(s);
        // Each line ends before the next begins; the last inside the paper's
        // printable width.
        QVERIFY2(tb.right() < db.left(), qPrintable(QStringLiteral("%1 / %2").arg(tb.right()).arg(db.left())));
        QVERIFY(db.right() < sb.left());
        QVERIFY(sb.right() < page.printableWidth());
        QCOMPARE(s.text, siteName());

        const FittedCaption fit = fittedCaption(t);
        QVERIFY(!fit.text.contains(QLatin1Char('\n')));
        QVERIFY(fit.font.pixelSize >= 10);
        QCOMPARE(fit.font.pixelSize < t.font.pixelSize, shrunk);
        if (shownTeacher.isEmpty()) {
            QVERIFY(fit.text.endsWith(QChar(0x2026)));
            QVERIFY(teacher.startsWith(fit.text.chopped(1)));
            QCOMPARE(fit.font.pixelSize, 10);
        } else {
            QCOMPARE(fit.text, shownTeacher);
        }

        // On the drawn page: ink in each line's stretch, none in the gaps
        // between them nor past the printable width, all on one line.
        const QImage img = renderPageImage(page);
        const int top = tb.top() + 2; // below the footer ribbon
        QVERIFY(inkIn(img, page, QRect(tb.left(), top, tb.width(), 18)) > 20);
        QCOMPARE(inkIn(img, page, QRect(tb.right() + 1, top, db.left() - tb.right() - 1, 20)), 0);
        QCOMPARE(inkIn(img, page, QRect(db.right() + 1, top, sb.left() - db.right() - 1, 20)), 0);
        QCOMPARE(inkIn(img, page, QRect(page.printableWidth(), top, 60, 20)), 0);
        QCOMPARE(inkIn(img, page, QRect(0, tb.bottom() + 1, page.printableWidth(), 10)), 0);
    }

    // In the PDF the shown texts are whole words of the line as far as they
    // go, and the date and site lines are untouched by a long name.
    void pdfShowsTheFittedLines()
    {
        QTemporaryDir dir;
        PageTemplate page = sheet(HeaderPlacement::B);
        const FooterNames n;
        page.setText(n.teacher, QStringLiteral("Öğretmen: ") + letters(200));
        page.setText(n.date, QStringLiteral("08/03/2009"));
        const QString path = dir.filePath(QStringLiteral("footer.pdf"));
        QVERIFY(writePagePdf(page, path));
        const QString text = pdfText(path);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QString footer;
        for (const QString &l : lines)
            if (l.contains(QStringLiteral("Öğretmen:")))
                footer = l;
        QVERIFY2(!footer.isEmpty(), qPrintable(text));
        QVERIFY(footer.contains(QStringLiteral("Ayşegül Işıkçıoğlu")));
        QVERIFY(footer.contains(QChar(0x2026)));
        QVERIFY(footer.contains(QStringLiteral("08/03/2009")));
        QVERIFY(footer.contains(siteName()));
        QVERIFY(!footer.contains(letters(200)));
    }
};

QTEST_MAIN(TestPageFooter)
#include "tst_page_footer.moc"
