/*
 * Draws pages, writes them as PNG files and reads them back, checking the format, the size and
 * every pixel against the drawn image. Greyscale pages come back as Grayscale8, while pages with
 * coloured text or segments stay in colour. The writer is also fed to a device that runs out of
 * room at chosen byte counts, and the scripted driver is run once. initTestCase sets a fixed
 * clock, scripted dialogs and stopped timers, and creates every window once. The window set
 * m_windows and the folder m_dir are shared by all tests.
 */
#include "app/windowset.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/pageoutput.h"
#include "core/platform.h"
#include "core/pngwriter.h"
#include "core/random.h"
#include "core/window.h"
#include "testsupport.h"
#include "topics/dortislem/key.h"
#include "topics/dortislem/make.h"
#include "topics/saat/key.h"
#include "topics/saat/make.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Chooses which topic's generator madeSheet calls.
enum class Topic { ColumnAddition, Clocks };
// Where, within the bytes of a whole PNG, the FillingDevice stops taking data.
enum class Room { None, PartOfHeader, PartOfPixels, AllButLastByte, All };

// A sheet made as one press of "Yeni Hazırla" makes it, or its answer key.
PageTemplate madeSheet(Topic which, bool key)
{
    RandomSource rng;
    // A fixed seed makes the same sheet on every run, so the rows compare stable pages.
    rng.seed(1700000000u);
    ScriptedDialogs dialogs;
    if (which == Topic::ColumnAddition) {
        const dortislem::Settings s{{QStringLiteral("Toplama"), QStringLiteral("Eldeli Toplama"), QStringLiteral("3"),
                                     QStringLiteral("3"), QStringLiteral("Alt alta işlem")},
                                    dortislem::NormalLineSpacing,
                                    {}};
        const std::optional<MadeSheet> made = dortislem::make(s, rng, dialogs);
        // The key page is built from the made sheet, the plain row returns the sheet's page.
        return key ? dortislem::buildKeyPage(*made) : made->page;
    }
    const saat::Settings s{{true, true, true, true, true}, {}};
    const std::optional<MadeSheet> made = saat::make(s, rng, dialogs);
    // The clock key needs both the sheet's page and the table make returned with it.
    return key ? saat::buildKeyPage(made->page, made->table) : made->page;
}

// A device with room for `room` bytes: a write past it puts in what fits and
// fails, as a full disk does.
class FillingDevice : public QIODevice
{
public:
    // Opened write-only at once, so writers can use it as soon as it is built.
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    // Reading is not supported and always reports failure.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        // Takes what still fits. With room 10, after 8 bytes a write of 5 takes 2, and any later
        // write takes 0 and fails. With room 0 the first write fails, and a zero-size write also
        // returns -1.
        const qint64 taken = qMin(size, m_room - m_written);
        if (taken <= 0)
            return -1;
        m_written += taken;
        return taken;
    }

private:
    qint64 m_room;
    qint64 m_written = 0;
};

} // namespace

// Pages are saved as 8-bit greyscale PNG files with exactly the pixels of
// the page as drawn.
class TestPagePng : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        platform().setClock(std::make_unique<FixedClock>());
        platform().setDialogs(std::make_unique<ScriptedDialogs>());
        platform().setTimersRun(false);
        m_windows.createAll();
        QVERIFY(m_dir.isValid());
    }

    // One row for each window that has a template under one of these names, tagged window.page.
    void greyscaleKeepsEveryPixel_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        const QStringList names{QStringLiteral("QuickRep1"), QStringLiteral("QuickRep2"),
                                QStringLiteral("QuickRepYanyana"), QStringLiteral("QuickRepKesirAlistirma"),
                                QStringLiteral("QuickRepOndalik"), QStringLiteral("QuickRepSayilar")};
        int pages = 0;
        for (const auto &w : m_windows.windows())
            for (const QString &name : names)
                if (w->pageTemplate(name)) {
                    QTest::newRow(qPrintable(w->objectName() + QLatin1Char('.') + name)) << w->objectName() << name;
                    ++pages;
                }
        // Guards against the rows shrinking unnoticed when windows or template names change.
        QVERIFY(pages >= 6);
    }
    void greyscaleKeepsEveryPixel()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        // A copy, so setting texts leaves the window's own template unchanged.
        PageTemplate sheet = *m_windows.find(window)->pageTemplate(page);
        // Every text element gets digits, letters with descenders and a
        // Turkish letter, so antialiased edges of many glyphs are compared.
        int n = 0;
        // Walks a copy of the element list, so setText on sheet never changes the range being
        // iterated. Texts run "37 ğş", "74 ğş" and so on, giving each label a different glyph set.
        for (const PageElement &e : std::vector<PageElement>(sheet.elements()))
            if (e.kind == ElementKind::Label || e.kind == ElementKind::RichText)
                sheet.setText(e.name, QStringLiteral("%1 ğş").arg(++n * 37));
        const QImage drawn = renderPageImage(sheet);
        // The drawn page must be grey for greyscale saving to be able to keep every pixel.
        QVERIFY(drawn.allGray());
        const QString path = m_dir.filePath(window + page + QStringLiteral(".png"));
        QVERIFY(writePagePng(sheet, path));
        const QImage saved(path);
        QCOMPARE(saved.format(), QImage::Format_Grayscale8);
        QCOMPARE(saved.size(), drawn.size());
        // Both are compared in RGB32, so only the pixel values count, not the formats.
        QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == drawn.convertToFormat(QImage::Format_RGB32));
    }

    // What is saved decodes to exactly the page as drawn: in grey as Qt
    // converts it where nothing on the page is coloured, else in colour.
    void savedFileDecodesToTheDrawnPage_data()
    {
        // The key rows carry red, so they must come back in colour.
        QTest::addColumn<Topic>("topic");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("column addition sheet") << Topic::ColumnAddition << false << QImage::Format_Grayscale8;
        QTest::newRow("column addition key, red answers") << Topic::ColumnAddition << true << QImage::Format_RGB32;
        QTest::newRow("clock sheet, dial pictures") << Topic::Clocks << false << QImage::Format_Grayscale8;
        QTest::newRow("clock key, red hands") << Topic::Clocks << true << QImage::Format_RGB32;
    }
    void savedFileDecodesToTheDrawnPage()
    {
        QFETCH(Topic, topic);
        QFETCH(bool, key);
        QFETCH(QImage::Format, format);
        const PageTemplate page = madeSheet(topic, key);
        const QImage drawn = renderPageImage(page);
        // Each row writes its own file, named after its data tag.
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        const SaveResult saved = writePagePng(page, path);
        // SaveResult tests true on success and carries a message to show otherwise.
        QVERIFY2(saved, qPrintable(saved.message()));
        const QImage read(path);
        QCOMPARE(read.format(), format);
        QCOMPARE(read.size(), drawn.size());
        // The resolution stored in the file must match the drawn image.
        QCOMPARE(read.dotsPerMeterX(), drawn.dotsPerMeterX());
        QCOMPARE(read.dotsPerMeterY(), drawn.dotsPerMeterY());
        // Grey rows compare with Qt's own grey conversion of the drawing, colour rows with the
        // drawing itself, both in ARGB32.
        const QImage expected = format == QImage::Format_Grayscale8 ? drawn.convertToFormat(format) : drawn;
        QVERIFY(read.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32));
    }

    // A device that fills up anywhere in the file fails the writing instead
    // of leaving a cut file taken for whole.
    void writeFailureIsReported_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<Room>("room");
        for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB32}) {
            const char *kind = format == QImage::Format_Grayscale8 ? "grey" : "colour";
            QTest::addRow("%s, no room", kind) << format << Room::None;
            QTest::addRow("%s, full in the header", kind) << format << Room::PartOfHeader;
            QTest::addRow("%s, full in the pixels", kind) << format << Room::PartOfPixels;
            QTest::addRow("%s, full at the last byte", kind) << format << Room::AllButLastByte;
            QTest::addRow("%s, room for it all", kind) << format << Room::All;
        }
    }
    void writeFailureIsReported()
    {
        QFETCH(QImage::Format, format);
        QFETCH(Room, room);
        // The coloured key page, converted for the grey rows, gives the image both formats start
        // from.
        const QImage drawn = renderPageImage(madeSheet(Topic::ColumnAddition, true));
        const QImage image = format == QImage::Format_Grayscale8 ? drawn.convertToFormat(format) : drawn;
        QByteArray whole;
        {
            QBuffer buffer(&whole);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QVERIFY(writePng(image, buffer));
        }
        // The header ends where the first chunk of pixels starts.
        const qint64 header = whole.indexOf("IDAT") - 4;
        // More than the 8-byte signature, and at least 1000 bytes after the header, so the pixel
        // cut point lies inside the file.
        QVERIFY(header > 8 && whole.size() > header + 1000);
        // If the header were 70 bytes, the rooms would be 0, 65, 1070, one less than the file, and
        // the whole file.
        const qint64 bytes = room == Room::None           ? 0
                             : room == Room::PartOfHeader   ? header - 5
                             : room == Room::PartOfPixels   ? header + 1000
                             : room == Room::AllButLastByte ? whole.size() - 1
                                                            : whole.size();
        FillingDevice device(bytes);
        // Only a device with room for every byte succeeds; even one byte short must fail.
        QCOMPARE(writePng(image, device), room == Room::All);
    }

    // A page with coloured text (an answer key) keeps its colours.
    void colouredTextKeepsItsColour()
    {
        PageTemplate page(QStringLiteral("Renkli"), MarginSet::Standard);
        PageElement &answer = page.addLabel(QStringLiteral("Cevap1"), 40, 40, QStringLiteral("12"), headerFont());
        // A red label makes the page non-grey, so the file must not be saved as greyscale.
        answer.color = QColor(200, 0, 0);
        const QString path = m_dir.filePath(QStringLiteral("renkli.png"));
        QVERIFY(writePagePng(page, path));
        const QImage saved(path);
        QVERIFY(saved.format() != QImage::Format_Grayscale8);
        QVERIFY(!saved.allGray());
    }

    // A coloured segment (a clock's hand) runs between its two points in its
    // colour and keeps the file in colour.
    void colouredSegmentKeepsItsColour()
    {
        PageTemplate page(QStringLiteral("Renkli"), MarginSet::Standard);
        // A red segment from (100,100) to (160,180), 4 pixels wide, in printable-area coordinates.
        page.addSegment(QStringLiteral("Akrep1"), QLineF(100, 100, 160, 180), 4, QColor(200, 0, 0));
        const QString path = m_dir.filePath(QStringLiteral("kol.png"));
        QVERIFY(writePagePng(page, path));
        const QImage saved(path);
        QVERIFY(saved.format() != QImage::Format_Grayscale8);
        // The saved image covers the whole page, so printable-area points are shifted by the
        // printable offset.
        const QPoint origin = printableOffsetPixels(page);
        // (130,140) is the segment's midpoint and must be red.
        const QColor middle = saved.pixelColor(origin + QPoint(130, 140));
        QVERIFY(middle.red() > 150 && middle.green() < 60 && middle.blue() < 60);
        // (160,100) and (100,180) are the other corners of the segment's bounding box, off the
        // line, and must stay white.
        QCOMPARE(saved.pixelColor(origin + QPoint(160, 100)), QColor(Qt::white));
        QCOMPARE(saved.pixelColor(origin + QPoint(100, 180)), QColor(Qt::white));
    }

    // The scripted driver writes the same greyscale file.
    void driverWritesGreyscale()
    {
        const QString path = m_dir.filePath(QStringLiteral("driver.png"));
        const QString w = QStringLiteral("TFormSorulikKesir");
        // The driver selects three combo boxes on TFormSorulikKesir, clicks its build button and
        // renders QuickRep1 to the file.
        const ScriptRun run = runDriver({QStringLiteral("--clock"), QStringLiteral("1700000000"),
                                         QStringLiteral("select:%1.ComboBox1=Toplama").arg(w),
                                         QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(w),
                                         QStringLiteral("select:%1.ComboBox3=Paydaları Eşit").arg(w),
                                         QStringLiteral("click:%1.ButtonKesirHazirla").arg(w),
                                         QStringLiteral("render:%1.QuickRep1=%2").arg(w, path)});
        QCOMPARE(run.exitCode, 0);
        const QImage saved(path);
        QCOMPARE(saved.format(), QImage::Format_Grayscale8);
        // The file must have the full page size, as pagePixels gives it.
        QCOMPARE(saved.size(), pagePixels());
    }

private:
    // Created once in initTestCase and shared by the data functions and tests.
    WindowSet m_windows;
    // Files from every test go here, and are removed with the test object.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPagePng)
#include "tst_page_png.moc"
