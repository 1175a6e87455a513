// Every topic's key against its sheet, pixel by pixel, over a spread of
// settings and seeds: the key is the sheet with red answers added. The
// sheet's ink stays where it is and as it is (only a cover meant to hide a
// dotted gap or to mark a number in red may take it), no black or grey ink
// is added or moved, no answer is drawn over printed ink, and the red ink
// stays on the paper's printable width, off both ribbons.

#include "core/key.h"
#include "core/pageoutput.h"
#include "core/random.h"
#include "core/sheet/made.h"
#include "testsupport.h"
#include "topics/dortislem/key.h"
#include "topics/dortislem/make.h"
#include "topics/kesir/key.h"
#include "topics/kesir/make.h"
#include "topics/kesiralistirma/key.h"
#include "topics/kesiralistirma/make.h"
#include "topics/olculer/key.h"
#include "topics/olculer/make.h"
#include "topics/ondalik/key.h"
#include "topics/ondalik/make.h"
#include "topics/ritmik/key.h"
#include "topics/ritmik/make.h"
#include "topics/romen/key.h"
#include "topics/romen/make.h"
#include "topics/saat/key.h"
#include "topics/saat/make.h"
#include "topics/sayilar/key.h"
#include "topics/sayilar/make.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Make = std::function<std::optional<MadeSheet>(RandomSource &, Dialogs &)>;
using BuildKey = PageTemplate (*)(const PageTemplate &, const QuestionTable &);

// One test row: a callable that builds a sheet from a random source and dialogs, the function that
// turns that sheet's page and question table into a key page, and the replies for any dialogs
// raised while building.
struct Case
{
    // Returns an empty optional when no sheet is made; the test body then fails at QVERIFY(made).
    Make make;
    // A plain function pointer, so each topic's buildKeyPage with the (page, table) signature is
    // stored directly.
    BuildKey key;
    // Pushed in order onto a ScriptedDialogs before make runs; most rows leave it empty.
    QStringList answers = {}; // what the settings' dialogs are answered
};

// Red means the red channel beats both green and blue by more than 60: (200,100,100) passes, while
// (150,100,100) does not, since 150 is not above 160.
bool isRed(QRgb p)
{
    return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60;
}

bool isGreyInk(QRgb p)
{
    // Near-neutral (red–green and green–blue each within 30) and darker than grey level 200:
    // (120,130,125) has qGray 125 and passes, a strong red fails the channel test, and white fails
    // the grey test.
    return qAbs(qRed(p) - qGreen(p)) < 30 && qAbs(qGreen(p) - qBlue(p)) < 30 && qGray(p) < 200;
}

bool near(QRgb a, QRgb b)
{
    // Grey levels and red channels must both differ by under 40; the red test keeps a red answer
    // from matching grey ink of the same grey level, e.g. (200,50,50) and (101,101,101) both have
    // qGray 101 but differ by 99 in red.
    return qAbs(qGray(a) - qGray(b)) < 40 && qAbs(qRed(a) - qRed(b)) < 40;
}

// Builds a four-operations row: the five form strings fill the first member of
// dortislem::Settings, with NormalLineSpacing; the lambda captures s by value, so every seed runs
// make on the same settings.
Case dortislemCase(const QString &operation, const QString &kind, const QString &s1, const QString &s2,
                   const QString &layout, QStringList answers = {})
{
    const dortislem::Settings s{{operation, kind, s1, s2, layout}, dortislem::NormalLineSpacing, {}};
    return {[s](RandomSource &r, Dialogs &d) { return dortislem::make(s, r, d); }, dortislem::buildKeyPage,
            answers};
}

// The digit count is passed as its decimal text, e.g. 9 becomes "9", and the column text defaults
// as shown.
Case sayilarCase(const QString &operation, int digits, const QString &column = QStringLiteral("İki Sütun"))
{
    const sayilar::Settings s{operation, QString::number(digits), column, {}};
    return {[s](RandomSource &r, Dialogs &d) { return sayilar::make(s, r, d); }, sayilar::buildKeyPage};
}

// No dialog replies; an empty denominator string is passed through as it is, as the product row
// does.
Case kesirCase(const QString &operation, const QString &kindName, const QString &denominator)
{
    const kesir::Settings s{{operation, kindName, denominator}, {}};
    return {[s](RandomSource &r, Dialogs &d) { return kesir::make(s, r, d); }, kesir::buildKeyPage};
}

// The column text is the layout string, changed only by the one-column mixed-exercises row.
Case exerciseCase(const QString &operation, const QString &kindName, const QString &column = QStringLiteral("İki Sütun"))
{
    const kesiralistirma::Settings s{{operation, kindName}, column, {}};
    return {[s](RandomSource &r, Dialogs &d) { return kesiralistirma::make(s, r, d); },
            kesiralistirma::buildKeyPage};
}

Case ondalikCase(const QString &operation)
{
    const ondalik::Settings s{{operation}, QStringLiteral("İki Sütun"), {}};
    return {[s](RandomSource &r, Dialogs &d) { return ondalik::make(s, r, d); }, ondalik::buildKeyPage};
}

Case olculerCase(const QString &measure, const QString &levelName)
{
    const olculer::Settings s{{measure, levelName}, QStringLiteral("İki Sütun"), {}};
    return {[s](RandomSource &r, Dialogs &d) { return olculer::make(s, r, d); }, olculer::buildKeyPage};
}

// Where a key may take the sheet's ink: under its title and under an answer
// drawn on white to cover a gap or to mark a number; round the first point
// of a line (the clock's hands start on the dial's centre).
QList<QRect> coverBoxes(const PageTemplate &key)
{
    QList<QRect> boxes;
    for (const PageElement &e : key.elements()) {
        // Only visible elements in the answer colour may hide sheet ink; every other key element
        // must leave it unchanged.
        if (!e.visible || e.color != key::answerColor())
            continue;
        // A red line's start point gets a 15 by 15 box, 7 pixels each side of p1; a line with a
        // null segment gives no box.
        if (e.kind == ElementKind::Line && !e.segment.isNull()) {
            const QPoint c = e.segment.p1().toPoint();
            boxes << QRect(c - QPoint(7, 7), QSize(15, 15));
        } else if (e.kind != ElementKind::Line && (e.opaque || e.text == key::kTitle)) {
            boxes << key.effectiveBox(e).adjusted(-1, -1, 1, 1);
        }
    }
    // The boxes are in page-element coordinates; the caller shifts them by the printable offset
    // before testing image pixels.
    return boxes;
}

// The rows a picture's ink takes inside its box on the sheet.
std::pair<int, int> inkRows(const QImage &img, const QRect &box)
{
    // Both stay -1 when no pixel in the box is darker than 200, including a box wholly off the
    // image, since the loops are clamped to the image's edges.
    int first = -1, last = -1;
    for (int y = qMax(0, box.top()); y <= qMin(img.height() - 1, box.bottom()); ++y) {
        for (int x = qMax(0, box.left()); x <= qMin(img.width() - 1, box.right()); ++x) {
            if (qGray(img.pixel(x, y)) < 200) {
                if (first < 0)
                    first = y;
                last = y;
                // One dark pixel is enough to mark a row, so the scan goes on to the next row.
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

// One data-driven test: each row is built and keyed under three seeds, and the rendered key is
// compared with the rendered sheet pixel by pixel.
class TestKeyPixels : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a topic's settings with its key builder; the rows are spread over layouts and
    // sizes.
    void keyIsTheSheetWithRedAnswers_data()
    {
        QTest::addColumn<Case>("c");
        const QString multiplication = QStringLiteral("Çarpma"), division = QStringLiteral("Bölme");
        const QString columnForm = QStringLiteral("Alt alta işlem"), rowForm = QStringLiteral("Yan yana işlem");
        QTest::newRow("column addition") << dortislemCase("Toplama", "Eldeli Toplama", "3", "3", columnForm);
        QTest::newRow("column multiplication 4 x 3")
            << dortislemCase(multiplication, "Çok basamaklı sayılarla eldeli", "4", "3", columnForm);
        QTest::newRow("row multiplication 4 x 3")
            << dortislemCase(multiplication, "Çok basamaklı sayılarla eldeli", "4", "3", rowForm);
        // The replies are queued in order for the dialogs this division setting raises.
        QTest::newRow("long division, 5 and 2 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "2", columnForm, {"5", "yes"});
        QTest::newRow("long division, 5 and 1 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "1", columnForm, {"5", "yes"});
        // The last line of each column has no room under it: a quotient
        // with its remainder stays beside its question there.
        QTest::newRow("row long division, 5 and 2 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "2", rowForm, {"yes"});
        QTest::newRow("row long division, 5 and 3 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "3", rowForm, {"yes"});
        QTest::newRow("row long division, 5 and 1 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "1", rowForm, {"9", "yes"});
        QTest::newRow("row long division, 4 and 3 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "4", "3", rowForm, {"yes"});
        QTest::newRow("row basic division")
            << dortislemCase(division, "Temel bölme (2-3. sınıf)", "9", "9", rowForm, {"yes"});
        // Lines long enough to leave little or no room after the "=" of a
        // column's last line, and none under it above the footer ribbon.
        QTest::newRow("row addition of three 3-digit numbers")
            << dortislemCase("Toplama", "İkiden fazla sayı ile", "3", "", rowForm);
        QTest::newRow("row shortcut multiplication, 4 digits, any tens")
            << dortislemCase(multiplication, "Kısa yoldan çarpma", "4", "H", rowForm);
        QTest::newRow("row multiplication 4 x 4")
            << dortislemCase(multiplication, "Çok basamaklı sayılarla eldeli", "4", "4", rowForm);
        QTest::newRow("row missing multiplier")
            << dortislemCase(multiplication, "Verilmeyenli çarpma", "4", "9", rowForm);
        QTest::newRow("fractions, mixed, different") << kesirCase("Toplama", "Tam Sayılı Kesir", "Paydaları Farklı");
        QTest::newRow("fractions, product") << kesirCase(multiplication, "Tam Sayılı Kesir", QString());
        QTest::newRow("drawing, mixed") << exerciseCase("Şekil Çizme", "Tam Sayılı Kesir");
        QTest::newRow("drawing, improper") << exerciseCase("Şekil Çizme", "Bileşik Kesir");
        QTest::newRow("mixed exercises") << exerciseCase("Karışık Alıştırmalar", "Karışık");
        QTest::newRow("mixed exercises, one column")
            << exerciseCase("Karışık Alıştırmalar", "Tam Sayılı Kesir", "Tek Sütun");
        QTest::newRow("decimal division") << ondalikCase("Ondalık Sayılarla Bölme");
        QTest::newRow("decimal comparing") << ondalikCase("Ondalık Sayı Karşılaştırma");
        QTest::newRow("decimal ordering") << ondalikCase("Ondalık Sayı Sıralama");
        QTest::newRow("decimal to fraction") << ondalikCase("Ondalık Sayıyı Kesre Çevirme");
        QTest::newRow("measures, time, hard") << olculerCase("Zaman Ölçüleri", "Zor");
        QTest::newRow("measures, length, middle") << olculerCase("Uzunluk Ölçüleri", "Orta");
        QTest::newRow("reading, 9 digits") << sayilarCase("Sayı Okuma", 9);
        QTest::newRow("reading, 6 digits") << sayilarCase("Sayı Okuma", 6);
        QTest::newRow("writing, 6 digits") << sayilarCase("Sayı Yazma", 6);
        QTest::newRow("writing, 9 digits") << sayilarCase("Sayı Yazma", 9);
        QTest::newRow("comparing, 9 digits") << sayilarCase("Karşılaştırma", 9);
        QTest::newRow("ordering, 6 digits") << sayilarCase("Sıralama", 6);
        QTest::newRow("ordering, 9 digits") << sayilarCase("Sıralama", 9);
        QTest::newRow("odd and even, 9 digits") << sayilarCase("Tek ve Çift Sayılar", 9);
        // The last three topics are built inline in their own blocks, because their settings are
        // not plain strings.
        QTest::newRow("rounding, 9 digits") << sayilarCase("Sayı Yuvarlama", 9);
        {
            ritmik::Options o;
            // Every entry of o.steps is enabled, and largest is given as text.
            o.steps.fill(true);
            o.largest = QStringLiteral("1000");
            const ritmik::Settings s{o, {}};
            QTest::newRow("rhythmic counting")
                << Case{[s](RandomSource &r, Dialogs &d) { return ritmik::make(s, r, d); }, ritmik::buildKeyPage};
        }
        {
            const romen::Settings s{{QStringLiteral("20")}, {}};
            QTest::newRow("roman numerals")
                << Case{[s](RandomSource &r, Dialogs &d) { return romen::make(s, r, d); }, romen::buildKeyPage};
        }
        {
            // All five flags are set to true.
            const saat::Settings s{{true, true, true, true, true}, {}};
            QTest::newRow("clocks")
                << Case{[s](RandomSource &r, Dialogs &d) { return saat::make(s, r, d); }, saat::buildKeyPage};
        }
    }
    void keyIsTheSheetWithRedAnswers()
    {
        QFETCH(Case, c);
        // Fixed seeds make runs repeatable while giving each row three different sheets.
        for (const uint32_t seed : {1700000000u, 7u, 424242u}) {
            // A new source for each seed, so one seed's draws never carry into the next.
            RandomSource rng;
            rng.seed(seed);
            // A new ScriptedDialogs for each seed, filled with the row's whole reply list.
            ScriptedDialogs dialogs;
            for (const QString &a : c.answers)
                dialogs.answers.push_back(a);
            const std::optional<MadeSheet> made = c.make(rng, dialogs);
            QVERIFY(made);
            // The key is built from the same page and table the sheet image comes from, so any
            // difference between the two images is the key's doing.
            const PageTemplate key = c.key(made->page, made->table);
            const QImage sheet = renderPageImage(made->page);
            const QImage drawn = renderPageImage(key);
            // Element boxes are measured from the printable area's corner; adding off gives image
            // pixels, and subtracting it gives the coordinates the fault messages report.
            const QPoint off = printableOffsetPixels(key);
            QList<QRect> covers = coverBoxes(key);
            for (QRect &r : covers)
                r.translate(off);
            auto covered = [&](int x, int y) {
                return std::any_of(covers.begin(), covers.end(), [&](const QRect &r) { return r.contains(x, y); });
            };
            // The ribbons' ink on the sheet: no red on those rows.
            auto ribbon = [&](const QString &name) {
                // Takes the first image element with that name and returns the sheet's ink rows
                // inside its box, or {-1, -1} when no element matches.
                for (const PageElement &e : key.elements())
                    if (e.kind == ElementKind::Image && e.name == name)
                        return inkRows(sheet, e.box.translated(off));
                return std::pair<int, int>{-1, -1};
            };
            std::pair<int, int> header{-1, -1}, footer{-1, -1};
            // Any image whose path contains "serit" counts as a ribbon: one whose box top is under
            // 100 is the header, any other the footer, and a later match overwrites an earlier
            // one.
            for (const PageElement &e : key.elements()) {
                if (e.kind != ElementKind::Image || !e.imagePath.contains(QStringLiteral("serit")))
                    continue;
                (e.box.top() < 100 ? header : footer) = ribbon(e.name);
            }
            // The footer must be found and must show ink, since every red pixel on or below its
            // first ink row is a fault.
            QVERIFY(footer.first > 0);
            // right is exclusive: a red pixel at x == right already fails.
            const int left = off.x(), right = off.x() + key.printableWidth();
            // The answers' red, not the title's.
            QRect title;
            // The title box, widened two pixels each way, is left out of the red count, so the
            // title alone cannot pass the final check; if several elements carry the title text,
            // the last one wins, and with none title stays an empty rectangle that contains no
            // point.
            for (const PageElement &e : key.elements())
                if (e.visible && e.text == key::kTitle)
                    title = key.effectiveBox(e).translated(off).adjusted(-2, -2, 2, 2);
            int red = 0;
            QString fault;
            // The outer loop ends at the first fault, so only one message is reported; the inner
            // break leaves the row.
            for (int y = 0; y < sheet.height() && fault.isEmpty(); ++y) {
                for (int x = 0; x < sheet.width(); ++x) {
                    const QRgb s = sheet.pixel(x, y), k = drawn.pixel(x, y);
                    const QString at = QStringLiteral("seed %1 at %2, %3: ").arg(seed).arg(x - off.x()).arg(y - off.y());
                    // Red is checked in order: outside the printable width, then on or below the
                    // footer's first ink row, then within the header's ink rows, the last only
                    // when a header was found.
                    if (isRed(k)) {
                        red += title.contains(x, y) ? 0 : 1;
                        if (x < left || x >= right)
                            fault = at + QStringLiteral("red outside the printable width");
                        else if (y >= footer.first)
                            fault = at + QStringLiteral("red on or under the footer ribbon");
                        else if (header.first >= 0 && y >= header.first && y <= header.second)
                            fault = at + QStringLiteral("red on the header ribbon");
                    }
                    // A neutral dark pixel in the key must match the sheet there, so any new black
                    // or grey mark fails.
                    if (fault.isEmpty() && isGreyInk(k) && !near(s, k))
                        fault = at + QStringLiteral("black or grey ink the sheet has not there");
                    // A sheet pixel darker than 160 must match the key unless a cover box holds
                    // it; a red answer over a printed digit outside every cover box fails here.
                    if (fault.isEmpty() && qGray(s) < 160 && !near(s, k) && !covered(x, y))
                        fault = at + QStringLiteral("the sheet's ink changed (moved, shrunk or written over)");
                    if (!fault.isEmpty())
                        break;
                }
            }
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            // More than 200 red pixels outside the title are needed for each seed, so a key that
            // draws almost no answers fails.
            QVERIFY2(red > 200, qPrintable(QStringLiteral("seed %1: hardly any answer").arg(seed)));
        }
    }
};

// QTEST_MAIN supplies main for this class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestKeyPixels)
#include "tst_key_pixels.moc"
