// The four operations answer key: hand-worked questions, every generated
// question answered soundly, and the three key pages.

#include "core/key.h"
#include "core/random.h"
#include "core/textmeasure.h"
#include "testsupport.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/key.h"
#include "topics/dortislem/kinds.h"
#include "topics/dortislem/page.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtMath>
#include <QtTest>

using namespace dortislem;

namespace {

// Answers every question the same way and keeps every proposed number.
class FixedDialogs : public ScriptedDialogs
{
public:
    explicit FixedDialogs(bool yes)
        : m_yes(yes)
    {
    }
    bool question(const QString &, const QString &) override { return m_yes; }
    QString input(const QString &, const QString &, const QString &proposed) override { return proposed; }

private:
    bool m_yes;
};

// The sheet of the pair written into `table`, as the window shows it; an
// unknown pair leaves the table as it is.
RuleLine generator(RandomSource &rng, const Options &options, Dialogs &dialogs, QuestionTable &table)
{
    if (auto sayfa = generate(rng, options, dialogs)) {
        table = sayfa->SoruMetinleri;
        return sayfa->rule;
    }
    return {};
}

const std::vector<uint32_t> kSeeds{1u, 7u, 99u, 2024u, 65537u, 1700000000u};

struct Generated
{
    QString name;
    QString layout;
    QuestionTable table = blankTable();
    RuleLine result;
};

// Every kind, every first option and layout it offers, with the dialogs
// answered no (keeping proposed numbers) and yes.
std::vector<Generated> everySheet(uint32_t seed)
{
    std::vector<Generated> out;
    for (const auto &kind : kinds().kinds()) {
        const QStringList firsts = kind.option1.var() ? kind.option1.entries : QStringList{QString()};
        for (const auto &s1 : firsts) {
            QString s2 = kind.option2.var() ? kind.option2.selected : QString();
            if (const auto fresh = refilledOption2(kind, s1.toInt()); fresh && !fresh->isEmpty())
                s2 = fresh->last();
            if (s2.isEmpty() && kind.option2.var() && !kind.option2.entries.isEmpty())
                s2 = kind.option2.entries.last();
            for (const auto &layout : layoutItems(kind)) {
                for (const bool yes : {false, true}) {
                    Generated g;
                    g.name = QStringLiteral("%1/%2/%3/%4/%5/%6").arg(kind.operation(), kind.kind(), s1, s2, layout, yes ? QStringLiteral("yes") : QStringLiteral("no"));
                    g.layout = layout;
                    RandomSource rng;
                    rng.seed(seed);
                    FixedDialogs dialogs(yes);
                    g.result = generator(rng, {kind.operation(), kind.kind(), s1, s2, layout}, dialogs, g.table);
                    out.push_back(std::move(g));
                }
            }
        }
    }
    return out;
}

bool isMask(const QString &t)
{
    static const QRegularExpression mask(QStringLiteral("^(\\*( \\*)*|\\.{5})$"));
    return mask.match(t).hasMatch();
}

} // namespace

class TestDortIslemKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void answersHandWorkedQuestions_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QString>("answer");

        QTest::newRow("addition") << "34 + 5 =" << true << -1 << "39";
        QTest::newRow("three addends") << "12 + 7 + 30 =" << true << -1 << "49";
        QTest::newRow("carry into a new digit") << "9876 + 543 =" << true << -1 << "10419";
        QTest::newRow("first addend dotted") << "..... + 17 = 40" << true << 0 << "23";
        QTest::newRow("second addend starred") << "25 + * * = 61" << true << 1 << "36";
        QTest::newRow("sum starred, one star more") << "58 + 67 = * * *" << true << -1 << "125";
        QTest::newRow("subtraction with borrowing") << "503 - 78 =" << true << -1 << "425";
        QTest::newRow("minuend starred") << "* * * - 45 = 120" << true << 0 << "165";
        QTest::newRow("subtrahend dotted") << "92 - ..... = 57" << true << 1 << "35";
        QTest::newRow("difference dotted") << "92 - 35 = ....." << true << -1 << "57";
        QTest::newRow("multiplication") << "123 x 4 =" << true << -1 << "492";
        QTest::newRow("second factor starred") << "25 x * = 175" << true << 1 << "7";
        QTest::newRow("first factor starred") << "* * x 6 = 84" << true << 0 << "14";
        QTest::newRow("product starred") << "12 x 9 = * * *" << true << -1 << "108";
        QTest::newRow("times zero") << "0 x 7 =" << true << -1 << "0";
        QTest::newRow("exact division") << "84 ÷ 7 =" << true << -1 << "12";
        QTest::newRow("division with remainder") << "1000 ÷ 7 =" << true << -1 << "142, kalan 6";
        QTest::newRow("empty slot") << "" << false << -1 << "";
        QTest::newRow("two gaps") << "..... + ..... = 9" << false << -1 << "";
        QTest::newRow("mixed signs") << "3 + 4 - 2 =" << false << -1 << "";
    }

    void answersHandWorkedQuestions()
    {
        QFETCH(QString, question);
        QFETCH(bool, valid);
        QFETCH(int, hidden);
        QFETCH(QString, answer);
        const SlotAnswer a = answerQuestion(question);
        QCOMPARE(a.valid, valid);
        if (!valid)
            return;
        QCOMPARE(a.hidden, hidden);
        QCOMPARE(a.answerText(), answer);
    }

    // Every question of every kind: the filled terms satisfy the operation, the
    // terms the sheet shows are kept, and a starred term has as many digits as stars.
    void everyGeneratedAnswerSatisfiesItsQuestion()
    {
        int checked = 0;
        for (uint32_t seed : kSeeds) {
            for (const auto &g : everySheet(seed)) {
                const QuestionTable before = g.table;
                const std::vector<SlotAnswer> answers = answerTable(g.table);
                QVERIFY(g.table == before);
                for (int slot = 1; slot <= kQuestionCount; ++slot) {
                    const QString where = QStringLiteral("%1 seed %2 slot %3: %4")
                                              .arg(g.name).arg(seed).arg(slot).arg(g.table(Row, slot));
                    const SlotAnswer &a = answers.at(size_t(slot));
                    QVERIFY2(a.valid, qPrintable(where));
                    const auto &t = a.terms;
                    const QString op = a.op;
                    if (op == QStringLiteral("+")) {
                        qint64 sum = 0;
                        for (auto v : t)
                            sum += v;
                        QVERIFY2(sum == a.result, qPrintable(where));
                    } else if (op == QStringLiteral("-")) {
                        QVERIFY2(t.size() == 2 && t[0] - t[1] == a.result && a.result >= 0, qPrintable(where));
                    } else if (op == QStringLiteral("x")) {
                        QVERIFY2(t.size() == 2 && t[0] * t[1] == a.result, qPrintable(where));
                    } else {
                        QCOMPARE(op, QStringLiteral("÷"));
                        QVERIFY2(t.size() == 2 && a.result * t[1] + a.remainder == t[0] && a.remainder >= 0
                                     && a.remainder < t[1],
                                 qPrintable(where));
                    }
                    // The shown numbers, read from the rows (three-addend questions keep only row 3).
                    const QString rows[3] = {g.table(UpperNumber, slot), g.table(LowerNumber, slot), g.table(Result, slot)};
                    if (rows[0].isEmpty() && rows[1].isEmpty()) {
                        const QStringList parts = g.table(Row, slot).chopped(2).split(QStringLiteral(" + "));
                        QCOMPARE(int(t.size()), parts.size());
                        for (int i = 0; i < parts.size(); ++i)
                            QVERIFY2(parts[i].toLongLong() == t[size_t(i)], qPrintable(where));
                        continue;
                    }
                    for (int row = 0; row < 2; ++row) {
                        if (isMask(rows[row])) {
                            QVERIFY2(a.hidden == row, qPrintable(where));
                            if (rows[row].startsWith(QLatin1Char('*')))
                                QVERIFY2(rows[row] == YildizMaskesi(QString::number(t[size_t(row)]).size()),
                                         qPrintable(where));
                        } else {
                            QVERIFY2(rows[row].toLongLong() == t[size_t(row)], qPrintable(where));
                        }
                    }
                    if (isMask(rows[2])) {
                        QVERIFY2(a.hidden == -1, qPrintable(where));
                        if (rows[2].startsWith(QLatin1Char('*')))
                            QVERIFY2(rows[2] == YildizMaskesi(QString::number(a.result).size()), qPrintable(where));
                    } else if (!rows[2].isEmpty()) {
                        QVERIFY2(rows[2].toLongLong() == a.result, qPrintable(where));
                    } else {
                        QVERIFY2(a.hidden == -1, qPrintable(where));
                    }
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 10000);
    }

    void columnKeyWritesIntoTheAnswerCells()
    {
        QuestionTable table = blankTable();
        auto put = [&](int slot, const QString &a, const QString &b, const QString &c, const QString &row) {
            table(UpperNumber, slot) = a;
            table(LowerNumber, slot) = b;
            table(Result, slot) = c;
            table(Row, slot) = row;
        };
        put(1, QStringLiteral("47"), QStringLiteral("38"), QString(), QStringLiteral("47 + 38 ="));
        put(2, QStringLiteral("* *"), QStringLiteral("19"), QStringLiteral("60"), QStringLiteral("* * + 19 = 60"));
        put(3, QStringLiteral("75"), QStringLiteral("*"), QStringLiteral("300"), QStringLiteral("75 x * = 300"));
        put(4, QStringLiteral("804"), QStringLiteral("27"), QStringLiteral("* * *"), QStringLiteral("804 - 27 = * * *"));
        PageTemplate sheet = buildQuickRep1();
        AltAltaDoldur(sheet, table);
        BuyukBosluk(sheet);
        const PageTemplate copy = sheet;
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(sheet, table);

        QCOMPARE(randomSource().state(), state);
        QCOMPARE(sheet.elements().size(), copy.elements().size());
        for (size_t i = 0; i < sheet.elements().size(); ++i) {
            QCOMPARE(sheet.elements()[i].text, copy.elements()[i].text);
            QCOMPARE(sheet.elements()[i].color, QColor(Qt::black));
        }
        QCOMPARE(key.elements().size(), sheet.elements().size());
        QCOMPARE(key.text(QStringLiteral("QRLabel55")), QStringLiteral("CEVAP ANAHTARI"));
        QCOMPARE(key.element(QStringLiteral("QRLabel55")).color, key::answerColor());

        const struct
        {
            QString cell, text;
        } expected[] = {{columnCells(1).result, QStringLiteral("85")},
                        {columnCells(2).upper, QStringLiteral("41")},
                        {columnCells(3).lower, QStringLiteral("4")},
                        {columnCells(4).result, QStringLiteral("777")}};
        for (const auto &e : expected) {
            QCOMPARE(key.text(e.cell), e.text);
            QCOMPARE(key.element(e.cell).color, key::answerColor());
        }
        // What the sheet shows stays black and unchanged.
        QCOMPARE(key.text(columnCells(2).lower), QStringLiteral("19"));
        QCOMPARE(key.element(columnCells(2).lower).color, QColor(Qt::black));
        QCOMPARE(key.text(columnCells(2).result), QStringLiteral("60"));
        QCOMPARE(key.element(columnCells(2).result).color, QColor(Qt::black));
        // An empty slot gets nothing.
        QCOMPARE(key.text(columnCells(5).result), QString());
    }

    // Before the first sheet the key is the empty page with its title only.
    void keyOfAnEmptySheetHasOnlyItsTitle()
    {
        const QuestionTable empty = blankTable();
        const struct
        {
            PageTemplate page;
            QString title;
        } pages[] = {{buildQuickRep1(), QStringLiteral("QRLabel55")},
                     {buildQuickRep2(), QStringLiteral("QRLabel58")},
                     {buildQuickRepRowForm(), QStringLiteral("QRLabel66")}};
        for (const auto &p : pages) {
            const PageTemplate key = buildKeyPage(p.page, empty);
            QCOMPARE(key.elements().size(), p.page.elements().size());
            for (size_t i = 0; i < key.elements().size(); ++i) {
                const PageElement &e = key.elements()[i];
                if (e.name == p.title) {
                    QCOMPARE(e.text, QStringLiteral("CEVAP ANAHTARI"));
                    QCOMPARE(e.color, key::answerColor());
                } else {
                    QCOMPARE(e.text, p.page.elements()[i].text);
                    QCOMPARE(e.color, QColor(Qt::black));
                }
            }
        }
    }

    void divisionKeyShowsQuotientAndRemainderUnderTheBracket()
    {
        RandomSource rng;
        rng.seed(1700000000u);
        ScriptedDialogs dialogs;
        dialogs.answers = {QStringLiteral("5"), QStringLiteral("yes")};
        QuestionTable table = blankTable();
        generator(rng, {QStringLiteral("Bölme"), QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"),
                            QStringLiteral("3"), QStringLiteral("1"), ColumnFormItem},
                      dialogs, table);
        PageTemplate sheet = buildQuickRep2();
        BolmeDoldur(sheet, table);
        BuyukBosluk(sheet);
        const PageTemplate key = buildKeyPage(sheet, table);
        for (int k = 1; k <= kDivisionSlots; ++k) {
            const qint64 dividend = table(UpperNumber, k).toLongLong();
            const qint64 divisor = table(LowerNumber, k).toLongLong();
            const PageElement &q = key.element(QStringLiteral("Cevap%1").arg(k));
            const PageElement &r = key.element(QStringLiteral("Cevap%1Kalan").arg(k));
            QCOMPARE(q.text, QString::number(dividend / divisor));
            QCOMPARE(r.text, QStringLiteral("kalan %1").arg(dividend % divisor));
            QCOMPARE(q.color, key::answerColor());
            const DivisionCells c = divisionCells(k);
            // Under the horizontal line, right of the vertical one, visible with its slot.
            QVERIFY(q.box.top() >= key.element(c.horizontal).box.bottom());
            QVERIFY(q.box.left() >= key.element(c.vertical).box.right());
            QVERIFY(r.box.top() >= key.effectiveBox(q).bottom());
            QCOMPARE(q.visible, key.element(c.dividend).visible);
            QCOMPARE(r.visible, key.element(c.dividend).visible);
        }
        QVERIFY(!key.element(QStringLiteral("Cevap6")).visible);
        QVERIFY(key.element(QStringLiteral("Cevap11")).visible);
    }

    // The question stays as printed; the answer stands over its gap, or
    // after the question's "=".
    void rowKeyFillsTheGapsInPlace_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("gap"); // empty: after the question
        QTest::newRow("result after the sign") << "345 + 28 =" << "373" << "";
        QTest::newRow("dotted first term") << "..... - 12 = 30" << "42" << ".....";
        QTest::newRow("dotted second factor") << "9 x ..... = 63" << "7" << ".....";
        QTest::newRow("dotted result") << "71 - 25 = ....." << "46" << ".....";
        QTest::newRow("division") << "47 ÷ 5 =" << "9, kalan 2" << "";
    }

    void rowKeyFillsTheGapsInPlace()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, gap);
        QuestionTable table = blankTable();
        table(Row, 1) = question;
        PageTemplate sheet = buildQuickRepRowForm();
        YanYanaDoldur(sheet, table);
        const PageTemplate key = buildKeyPage(sheet, table);
        const PageElement &cell = key.element(rowCell(1));
        const PageElement &ans = key.element(QStringLiteral("Cevap1"));
        QCOMPARE(key.text(QStringLiteral("QRLabel66")), QStringLiteral("CEVAP ANAHTARI"));
        QCOMPARE(cell.text, question);
        QCOMPARE(cell.color, QColor(Qt::black));
        QCOMPARE(cell.font.pixelSize, sheet.element(rowCell(1)).font.pixelSize);
        QCOMPARE(ans.text, answer);
        QCOMPARE(ans.color, key::answerColor());
        QVERIFY(!key.find(QStringLiteral("Cevap1Son")));
        const QRect box = key.effectiveBox(ans);
        if (gap.isEmpty()) {
            // After the question and a blank, drawn beside its ink.
            QCOMPARE(box.left(), cell.box.left() + key::textWidth(cell.font, question + QLatin1Char(' ')));
            QVERIFY(!ans.opaque);
        } else {
            // Covering the dots just, on the question's line.
            const int at = int(question.indexOf(gap));
            const QFontMetricsF fm(qtFont(cell.font));
            QCOMPARE(box.left(), qFloor(cell.box.left() + fm.horizontalAdvance(question.left(at))));
            QCOMPARE(box.right(), qCeil(cell.box.left() + fm.horizontalAdvance(question.left(at + gap.size()))) - 1);
            QVERIFY(ans.opaque);
            QCOMPARE(ans.box.bottom(), cell.box.bottom());
        }
        // The answer stays clear of the separator line right of its column
        // (slot 1 stands in the second column).
        const int end = key.effectiveBox(ans).left() + key::textWidth(ans.font, ans.text);
        QVERIFY2(end < key.element(QStringLiteral("QRShape52")).box.center().x(), qPrintable(QString::number(end)));
    }

    // The widest row-form lines of a generated sheet stay in their column,
    // all at one size.
    void rowKeyLinesStayInTheirColumn_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("missing factor") << "Çarpma" << "Verilmeyenli çarpma" << "4" << "9";
        QTest::newRow("five-digit division with remainders")
            << "Bölme" << "İleri seviye bölme (3-4-5. sınıf)" << "5" << "2";
        QTest::newRow("three addends") << "Toplama" << "İkiden fazla sayı ile" << "3" << "";
        QTest::newRow("shortcut multiplication by any tens") << "Çarpma" << "Kısa yoldan çarpma" << "4" << "H";
        QTest::newRow("four by four digits") << "Çarpma" << "Çok basamaklı sayılarla eldeli" << "4" << "4";
    }

    void rowKeyLinesStayInTheirColumn()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        RandomSource rng;
        rng.seed(42);
        ScriptedDialogs dialogs;
        dialogs.answers = {QStringLiteral("yes")};
        QuestionTable table = blankTable();
        generator(rng, {operation, kind, first, second, RowFormItem}, dialogs, table);
        PageTemplate sheet = buildQuickRepRowForm();
        YanYanaDoldur(sheet, table);
        const PageTemplate key = buildKeyPage(sheet, table);
        // Separator lines right of the first three columns; the page's edge right of the fourth.
        const int ends[] = {key.element(QStringLiteral("QRShape51")).box.center().x(),
                            key.element(QStringLiteral("QRShape52")).box.center().x(),
                            key.element(QStringLiteral("QRShape53")).box.center().x(), 767};
        auto columnOf = [](const PageElement &cell) {
            return cell.box.left() < 180 ? 0 : cell.box.left() < 360 ? 1 : cell.box.left() < 540 ? 2 : 3;
        };
        int lowest[4] = {0, 0, 0, 0};
        int size = 0;
        for (int k = 1; k <= kRowSlots; ++k) {
            const int column = columnOf(key.element(rowCell(k)));
            lowest[column] = qMax(lowest[column], key.element(rowCell(k)).box.top());
            size = qMax(size, key.element(QStringLiteral("Cevap%1").arg(k)).font.pixelSize);
        }
        const int ribbonInk = key.element(footerNames(key).ribbon).box.top() + 2;
        // The questions keep the sheet's size; the answers share one, not
        // below 10 px. Only a column's last line, with no room under it above
        // the footer ribbon, has smaller answers, all of one size not below
        // 8 px: after its "=" on the question's baseline, a quotient with its
        // remainder there on two lines ("948," over "kalan 86"), or, with no
        // room after the "=", under the question's "=".
        QVERIFY(size >= 10);
        int lastSize = 0;
        for (int k = 1; k <= kRowSlots; ++k) {
            const PageElement &cell = key.element(rowCell(k));
            const PageElement &ans = key.element(QStringLiteral("Cevap%1").arg(k));
            QCOMPARE(cell.font.pixelSize, sheet.element(rowCell(k)).font.pixelSize);
            QCOMPARE(cell.text, sheet.element(rowCell(k)).text);
            const int column = columnOf(cell);
            auto end = [&](const PageElement &e) {
                const QRect box = key.effectiveBox(e);
                const int width = key::textWidth(e.font, e.text);
                return e.align & Qt::AlignHCenter ? box.left() + (box.width() + width) / 2 : box.left() + width;
            };
            auto baseline = [&](const PageElement &e) { return e.box.top() + QFontMetricsF(qtFont(e.font)).ascent(); };
            QVERIFY2(end(ans) < ends[column], qPrintable(table(Row, k)));
            const PageElement *rest = key.find(QStringLiteral("Cevap%1Kalan").arg(k));
            QVERIFY2(baseline(rest ? *rest : ans) < ribbonInk, qPrintable(table(Row, k)));
            if (ans.font.pixelSize == size) {
                QVERIFY(!rest);
                continue;
            }
            QVERIFY2(cell.box.top() == lowest[column], qPrintable(table(Row, k)));
            if (lastSize == 0)
                lastSize = ans.font.pixelSize;
            QCOMPARE(ans.font.pixelSize, lastSize);
            QVERIFY(lastSize >= 8);
            const int questionEnd = cell.box.left() + key::textWidth(cell.font, cell.text.trimmed());
            if (rest) {
                QVERIFY2(ans.text.endsWith(QLatin1Char(',')) && rest->text.startsWith(QStringLiteral("kalan ")),
                         qPrintable(ans.text + QLatin1Char(' ') + rest->text));
                QCOMPARE(rest->font.pixelSize, lastSize);
                QCOMPARE(rest->box.left(), ans.box.left());
                QVERIFY(rest->box.top() > ans.box.top());
                QVERIFY2(ans.box.left() > questionEnd, qPrintable(table(Row, k)));
                QVERIFY2(end(*rest) < ends[column], qPrintable(table(Row, k)));
            } else if (ans.box.left() > questionEnd) {
                QVERIFY2(qAbs(baseline(ans) - baseline(cell)) <= 1, qPrintable(table(Row, k)));
            } else {
                const QFontMetricsF fm(qtFont(ans.font));
                QVERIFY2(baseline(ans) + fm.tightBoundingRect(ans.text).top() > baseline(cell), qPrintable(table(Row, k)));
                QVERIFY2(end(ans) > questionEnd - key::textWidth(cell.font, QStringLiteral("=")), qPrintable(table(Row, k)));
            }
        }
    }
};

QTEST_MAIN(TestDortIslemKey)
#include "tst_dortislem_key.moc"
