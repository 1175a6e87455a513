// The fraction exercise answer key: hand-worked exercises, every generated
// exercise answered soundly, and the key page.

#include "core/key.h"
#include "core/random.h"
#include "topics/kesiralistirma/generators.h"
#include "topics/kesiralistirma/key.h"
#include "topics/kesiralistirma/page.h"

#include <QRegularExpression>
#include "testsupport.h"

#include <QtTest>

#include <numeric>

using namespace kesiralistirma;
using AnswerKind = SlotAnswer::Kind;

namespace {

// The sheet the options choose, as the window gets it.
Sheet generateSheet(RandomSource &rng, const Options &options)
{
    // generate returns nothing when no sheet is made. qFatal then stops the whole test run and
    // names the operation.
    ScriptedDialogs dialogs;
    const std::optional<Sheet> sheet = generate(rng, options, dialogs);
    if (!sheet)
        qFatal("no sheet for %s", qPrintable(options.operation));
    return *sheet;
}

// Fills only slot 1 of a fresh slot sheet with the given cells and instruction.
Sheet oneSlot(const QString &instruction, const QString &whole, const QString &numerator, const QString &denominator,
              const QString &metin)
{
    Sheet s = makeSlotSheet();
    s.instruction = instruction;
    s.SoruMetinleri(SlotField::Tam, 1) = whole;
    s.SoruMetinleri(SlotField::Pay, 1) = numerator;
    s.SoruMetinleri(SlotField::Payda, 1) = denominator;
    s.SoruMetinleri(SlotField::Metin, 1) = metin;
    return s;
}

// The answer kind follows the instruction. Under kMixed it depends instead on the Metin text, as
// the mixed-sheet rows show.
const QString kReading = QStringLiteral("Aşağıdaki kesirlerin okunuşunu yazınız.");
const QString kWriting = QStringLiteral("Aşağıdaki kesirleri yazınız.");
const QString kImproper = QStringLiteral("Aşağıdaki tam kesirleri bileşik kesre çeviriniz.");
const QString kMixedNumber = QStringLiteral("Aşağıdaki bileşik kesirleri tam kesre çeviriniz.");
const QString kShape = QStringLiteral("Aşağıdaki kesirlerin şekillerini çiziniz.");
const QString kMixed = QStringLiteral("Aşağıdaki alıştırmaları yapınız.");

// toInt gives 0 for an empty or non-numeric cell, so a blank Tam cell counts as whole 0.
int num(const QuestionTable &t, int field, int slot)
{
    return t(field, slot).toInt();
}

// Both ways the sheets read a fraction, for the test's own comparison.
QStringList readings(int whole, int numerator, int denominator)
{
    // For (2, 3, 5) the two readings are "2 tam 3 bölü 5" and "2 tam 5'de 3". A denominator of 6
    // or 9 takes "'da" instead, so (0, 1, 9) gives "9'da 1".
    const QString w = whole ? QStringLiteral("%1 tam ").arg(whole) : QString();
    const QString suffix = (denominator == 6 || denominator == 9) ? QStringLiteral("'da ") : QStringLiteral("'de ");
    return {w + QStringLiteral("%1 bölü %2").arg(numerator).arg(denominator), w + QString::number(denominator) + suffix + QString::number(numerator)};
}

} // namespace

class TestKesirAlistirmaKey : public QObject
{
    Q_OBJECT

private slots:
    void answersHandWorkedExercises_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QStringList>("slot"); // Tam, Pay, Payda, Metin
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // {0, 0, 0} means the fraction fields are not checked for that row.
        QTest::addColumn<QList<int>>("fraction"); // whole, numerator, denominator of the answer

        QTest::newRow("reading a proper fraction")
            << kReading << QStringList{"", "3", "5", " "} << int(AnswerKind::Reading) << "3 bölü 5" << QList<int>{0, 0, 0};
        QTest::newRow("reading a mixed number")
            << kReading << QStringList{"2", "1", "4", " "} << int(AnswerKind::Reading) << "2 tam 1 bölü 4"
            << QList<int>{0, 0, 0};
        // For writing, the Metin cell holds the reading, the answer is the fraction, and the
        // answer text stays empty.
        QTest::newRow("writing a mixed reading")
            << kWriting << QStringList{"", "", "", "2 tam 5'de 3"} << int(AnswerKind::Writing) << "" << QList<int>{2, 3, 5};
        QTest::newRow("writing a bölü reading")
            << kWriting << QStringList{"", "", "", "5 bölü 6"} << int(AnswerKind::Writing) << "" << QList<int>{0, 5, 6};
        QTest::newRow("writing with 'da")
            << kWriting << QStringList{"", "", "", "9'da 1"} << int(AnswerKind::Writing) << "" << QList<int>{0, 1, 9};
        // 3 2/5 becomes 3*5 + 2 = 17, so 17/5.
        QTest::newRow("mixed to improper")
            << kImproper << QStringList{"3", "2", "5", " "} << int(AnswerKind::ToImproper) << "= 17/5"
            << QList<int>{0, 17, 5};
        QTest::newRow("improper to mixed")
            << kMixedNumber << QStringList{"", "17", "5", " "} << int(AnswerKind::ToMixed) << "= 3 2/5" << QList<int>{3, 2, 5};
        // 10/5 is exactly 2, so the numerator is 0 while the denominator stays 5.
        QTest::newRow("improper to a whole number")
            << kMixedNumber << QStringList{"", "10", "5", " "} << int(AnswerKind::ToMixed) << "= 2" << QList<int>{2, 0, 5};
        QTest::newRow("expanding")
            << QStringLiteral("Aşağıdaki kesirleri genişletiniz.")
            << QStringList{"", "2", "7", "kesrini 3 ile genişletiniz."} << int(AnswerKind::Expand) << "= 6/21"
            << QList<int>{0, 6, 21};
        // Expanding 1 2/3 by 2 keeps the 1 and gives 4/6.
        QTest::newRow("expanding a mixed number keeps the whole part")
            << QStringLiteral("Aşağıdaki kesirleri genişletiniz.")
            << QStringList{"1", "2", "3", "kesrini 2 ile genişletiniz."} << int(AnswerKind::Expand) << "= 1 4/6"
            << QList<int>{1, 4, 6};
        // A named factor divides only by that factor: 12/18 by 3 gives 4/6, not 2/3.
        QTest::newRow("simplifying by a factor")
            << QStringLiteral("Aşağıdaki kesirleri sadeleştiriniz.")
            << QStringList{"", "12", "18", "kesrini 3 ile sadeleştiriniz."} << int(AnswerKind::Simplify) << "= 4/6"
            << QList<int>{0, 4, 6};
        // Without a factor the fraction goes to lowest terms: gcd(24, 36) = 12 gives 2/3.
        QTest::newRow("simplest form")
            << QStringLiteral("Aşağıdaki kesirleri sadeleştiriniz.")
            << QStringList{"", "24", "36", "kesrini en sade hale getiriniz."} << int(AnswerKind::Simplify) << "= 2/3"
            << QList<int>{0, 2, 3};
        QTest::newRow("mixed sheet, quoted reading")
            << kMixed << QStringList{"", "", "", "\"3 bölü 5\" kesrini yazınız."} << int(AnswerKind::Writing) << ""
            << QList<int>{0, 3, 5};
        QTest::newRow("mixed sheet, to improper")
            << kMixed << QStringList{"4", "1", "3", " kesrini bileşik kesre çeviriniz."} << int(AnswerKind::ToImproper)
            << "= 13/3" << QList<int>{0, 13, 3};
        QTest::newRow("mixed sheet, reading")
            << kMixed << QStringList{"", "7", "4", "Kesrinin okunuşunu yazınız."} << int(AnswerKind::Reading)
            << "7 bölü 4" << QList<int>{0, 0, 0};
        QTest::newRow("drawing has no single answer")
            << kShape << QStringList{"", "3", "4", " "} << int(AnswerKind::Drawing) << "" << QList<int>{0, 0, 0};
        QTest::newRow("mixed sheet, drawing")
            << kMixed << QStringList{"1", "3", "4", "Kesrinin şeklini çiziniz."} << int(AnswerKind::Drawing) << ""
            << QList<int>{0, 0, 0};
    }

    void answersHandWorkedExercises()
    {
        QFETCH(QString, instruction);
        QFETCH(QStringList, slot);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QList<int>, fraction);
        const SlotAnswer a = answerSlot(oneSlot(instruction, slot[0], slot[1], slot[2], slot[3]), 1);
        QCOMPARE(int(a.kind), kind);
        QCOMPARE(a.text, text);
        // Only rows whose expected fraction is not all zeros check the whole, numerator and
        // denominator.
        if (fraction != QList<int>{0, 0, 0}) {
            QCOMPARE(a.whole, fraction[0]);
            QCOMPARE(a.numerator, fraction[1]);
            QCOMPARE(a.denominator, fraction[2]);
        }
    }

    // Every kind and fraction type over many seeds: each answer checked
    // against the slot by the test's own arithmetic.
    void everyGeneratedAnswerSatisfiesItsExercise()
    {
        // Captures the single digit after "kesrini ". When there is no match the capture is empty
        // and k becomes 0.
        static const QRegularExpression factor(QStringLiteral("kesrini (\\d) ile"));
        int checked = 0;
        for (const auto &kind : kinds().kinds()) {
            // Kinds that use a fraction type run once for each type item. Every other kind runs
            // once with an empty type.
            const QStringList types = kind.has(UsesFractionType) ? fractionTypeItems() : QStringList{QString()};
            for (const auto &type : types) {
                for (uint32_t seed = 1; seed <= 25; ++seed) {
                    RandomSource rng;
                    rng.seed(seed * 104729u);
                    const Sheet sheet = generateSheet(rng, {kind.texts.first(), type});
                    const QuestionTable &t = sheet.SoruMetinleri;
                    // Here the answers are indexed by slot number itself, answers[s].
                    const std::vector<SlotAnswer> answers = answerSheet(sheet);
                    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
                        const SlotAnswer &a = answers[size_t(s)];
                        const QString metin = t(SlotField::Metin, s);
                        const QString where = QStringLiteral("%1/%2 seed %3 slot %4: %5")
                                                  .arg(kind.texts.first(), type).arg(seed).arg(s).arg(metin);
                        const int whole = num(t, SlotField::Tam, s), numerator = num(t, SlotField::Pay, s),
                                  denominator = num(t, SlotField::Payda, s);
                        const int k = factor.match(metin).captured(1).toInt();
                        switch (a.kind) {
                        case AnswerKind::None:
                            QFAIL(qPrintable(where));
                        case AnswerKind::Drawing:
                            // A drawing has no text answer, only a positive denominator to draw.
                            QVERIFY2(a.text.isEmpty() && denominator > 0, qPrintable(where));
                            break;
                        case AnswerKind::Reading:
                            QVERIFY2(readings(whole, numerator, denominator).contains(a.text), qPrintable(where));
                            break;
                        case AnswerKind::Writing: {
                            // The readings of the answer's fraction must equal Metin or appear in
                            // it in double quotes. The Payda cell must be empty, since the
                            // fraction is what the pupil writes.
                            const QStringList r = readings(a.whole, a.numerator, a.denominator);
                            QVERIFY2(r.contains(metin) || metin.contains(QLatin1Char('"') + r[0] + QLatin1Char('"'))
                                         || metin.contains(QLatin1Char('"') + r[1] + QLatin1Char('"')),
                                     qPrintable(where));
                            QVERIFY2(t(SlotField::Payda, s).isEmpty(), qPrintable(where));
                            break;
                        }
                        case AnswerKind::ToImproper:
                            QVERIFY2(a.numerator == whole * denominator + numerator && a.denominator == denominator && a.whole == 0, qPrintable(where));
                            break;
                        case AnswerKind::ToMixed:
                            // For 17/5: 3*5 + 2 = 17, the denominator is unchanged, and 2 < 5.
                            QVERIFY2(a.whole * a.denominator + a.numerator == numerator && a.denominator == denominator && a.numerator < a.denominator,
                                     qPrintable(where));
                            break;
                        case AnswerKind::Expand:
                            // Expanding needs a factor of at least 2, scales the denominator by
                            // it, keeps the value by cross-multiplying, and keeps the whole part.
                            QVERIFY2(k >= 2 && a.denominator == denominator * k && a.numerator * denominator == numerator * a.denominator && a.whole == whole,
                                     qPrintable(where));
                            break;
                        case AnswerKind::Simplify:
                            // With a factor the denominator is divided by k; without one the
                            // result must be in lowest terms.
                            QVERIFY2(a.numerator * denominator == numerator * a.denominator && a.whole == whole, qPrintable(where));
                            if (k)
                                QVERIFY2(a.denominator * k == denominator, qPrintable(where));
                            else
                                QVERIFY2(std::gcd(a.numerator, a.denominator) == 1, qPrintable(where));
                            break;
                        }
                        ++checked;
                    }
                }
            }
        }
        // The run must have checked more than 5000 slots.
        QVERIFY(checked > 5000);
    }

    void keyPageFillsFractionsAndWritesBesideTheText()
    {
        RandomSource rng;
        rng.seed(1700000000u);
        const Sheet sheet = generateSheet(rng, {QStringLiteral("Karışık Alıştırmalar"), QStringLiteral("Karışık")});
        PageTemplate page = makeKesirAlistirmaPage();
        fillKesirAlistirmaPage(page, sheet.SoruMetinleri, ColumnLayout::One);
        setInstruction(page, sheet.instruction);
        const PageTemplate before = page;
        const Sheet sheetBefore = sheet;
        // Checked after building the key: building must not draw random numbers.
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(page, sheet.SoruMetinleri);

        QCOMPARE(randomSource().state(), state);
        QVERIFY(sheet.SoruMetinleri == sheetBefore.SoruMetinleri);
        for (size_t i = 0; i < page.elements().size(); ++i)
            QCOMPARE(page.elements()[i].text, before.elements()[i].text);
        QCOMPARE(key.text(QStringLiteral("QRLabel58")), QStringLiteral("CEVAP ANAHTARI"));
        const int divider = key.element(kSeparatorLine).box.left();
        int written = 0, filled = 0, stacked = 0, drawn = 0;
        for (int s = kFirstSlot; s <= kLastSlot; ++s) {
            const SlotAnswer a = answerSlot(sheet, s);
            const QString name = QStringLiteral("Cevap%1").arg(s);
            // The answer's own elements are those named "CevapN" or starting with "CevapN.".
            std::vector<const PageElement *> pieces; // the answer's elements
            for (const PageElement &e : key.elements())
                if (e.name == name || e.name.startsWith(name + QLatin1Char('.')))
                    pieces.push_back(&e);
            // A writing answer adds no elements. It fills the existing numerator and denominator
            // cells in the answer colour.
            if (a.kind == AnswerKind::Writing) {
                QVERIFY(pieces.empty());
                QCOMPARE(key.text(numeratorCell(s)), QString::number(a.numerator));
                QCOMPARE(key.text(denominatorCell(s)), QString::number(a.denominator));
                QCOMPARE(key.element(numeratorCell(s)).color, key::answerColor());
                ++filled;
                continue;
            }
            if (a.kind == AnswerKind::None) {
                QVERIFY(pieces.empty());
                continue;
            }
            QVERIFY(!pieces.empty());
            const PageElement &text = key.element(textCell(s));
            // textEnd is where the slot's trimmed text ends when drawn in its font.
            const int textEnd = text.box.left() + key::textWidth(text.font, text.text.trimmed());
            QStringList read;
            int bars = 0;
            for (const PageElement *e : pieces) {
                QCOMPARE(e->color, key::answerColor());
                QCOMPARE(e->visible, s % 2 == 1); // one column: the right one stays hidden
                // Lines are measured by their segment's normalised rectangle, and other elements
                // by their effective box.
                const QRectF box = e->kind == ElementKind::Line ? QRectF(e->segment.p1(), e->segment.p2()).normalized()
                                                                : QRectF(key.effectiveBox(*e));
                // Right of the text (or under it) and of the fraction, before
                // the column's end, clear of the next row's fraction.
                QVERIFY2(box.left() >= textEnd || box.top() >= text.box.bottom(), qPrintable(e->name));
                QVERIFY2(box.left() > key.element(numeratorCell(s)).box.right(), qPrintable(e->name));
                if (s % 2 == 1)
                    QVERIFY2(box.right() < divider, qPrintable(e->name));
                // The next row of the same column is slot s + 2, two slots on.
                if (s + 2 <= kLastSlot)
                    QVERIFY2(box.bottom() < key.element(numeratorCell(s + 2)).box.top(), qPrintable(e->name));
                if (e->kind == ElementKind::Line)
                    ++bars;
                else
                    read << e->text;
            }
            switch (a.kind) {
            case AnswerKind::Drawing:
                // Outlines, cuts and shading: lines only.
                QVERIFY(read.isEmpty());
                // The outline's four lines plus one cut between each pair of parts: a denominator
                // of 4 needs at least 7 lines.
                QVERIFY(bars >= 4 + a.denominator - 1);
                ++drawn;
                break;
            case AnswerKind::Reading:
                QCOMPARE(read, QStringList{a.text});
                ++written;
                break;
            default: {
                // "=", then the whole part and the fraction over its bar.
                QStringList expected{QStringLiteral("=")};
                // The whole part is written when it is non-zero or when there is no fraction, so
                // 10/5 reads "=", "2". For 17/5 to improper, the key reads "=", "17", "5".
                if (a.whole != 0 || a.numerator == 0)
                    expected << QString::number(a.whole);
                if (a.numerator != 0)
                    expected << QString::number(a.numerator) << QString::number(a.denominator);
                QCOMPARE(read, expected);
                // A bar appears only when a fraction part is written.
                QCOMPARE(bars, a.numerator != 0 ? 1 : 0);
                ++stacked;
                break;
            }
            }
        }
        // The fixed seed must give each way of writing an answer at least once, and more than
        // three stacked ones.
        QVERIFY(stacked > 3);
        QVERIFY(drawn > 0);
        QVERIFY(written > 0);
        QVERIFY(filled > 0);
    }
};

QTEST_MAIN(TestKesirAlistirmaKey)
#include "tst_kesiralistirma_key.moc"
