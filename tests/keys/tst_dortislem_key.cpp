// The four operations answers and key: hand-worked questions, every
// generated question answered soundly and judged as typed, and the three key
// pages.

#include "core/judge.h"
#include "core/key.h"
#include "core/random.h"
#include "core/textmeasure.h"
#include "testsupport.h"
#include "topics/dortislem/answers.h"
#include "topics/dortislem/generators_common.h"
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
    // Keeps one fixed reply that every yes/no question of a generator gets for the whole run.
    explicit FixedDialogs(bool yes)
        : m_yes(yes)
    {
    }
    // Ignores both texts and always returns the reply given at construction. This lets everySheet
    // run each kind twice, once with every question declined and once with every question
    // accepted.
    bool question(const QString &, const QString &) override { return m_yes; }
    // Hands back the generator's own proposed value, so every number prompt keeps the default the
    // generator offered.
    QString input(const QString &, const QString &, const QString &proposed) override { return proposed; }

private:
    // Fixed at construction; no member changes it afterwards.
    bool m_yes;
};

// The sheet of the pair; an unknown pair gives an empty one.
OperationSheet generator(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    // A missing result becomes a default OperationSheet with no recorded questions. The count
    // check in everyGeneratedAnswerSatisfiesItsQuestion then fails on it instead of reading past
    // the end.
    return generate(rng, options, dialogs).value_or(OperationSheet{});
}

// The sheet as made on one of the three pages, filled as the window fills it.
MadeSheet madeOn(PageTemplate page, const OperationSheet &sheet)
{
    // Picks the fill routine from the page's name. Any page other than QuickRep1 and QuickRep2
    // falls through to YanYanaDoldur, which is how the row form is filled here. The page arrives
    // by value, so the caller's template is never written to.
    if (page.name() == QStringLiteral("QuickRep1"))
        AltAltaDoldur(page, sheet.SoruMetinleri);
    else if (page.name() == QStringLiteral("QuickRep2"))
        BolmeDoldur(page, sheet.SoruMetinleri);
    else
        YanYanaDoldur(page, sheet.SoruMetinleri);
    // The filled page is moved into the result only after filling, so the key sees the texts
    // exactly as the fill routine left them.
    MadeSheet made{sheet.SoruMetinleri, std::move(page)};
    // Attaches the recorded values of the questions, which the answer lists take their expected
    // numbers from, next to the printed table.
    made.questions = QuestionValues::of(sheet.questions);
    return made;
}

// One question, in slot 1 of an otherwise empty sheet.
OperationSheet oneQuestion(const Question &q)
{
    // Starts from an empty sheet, so slots 2 onwards stay blank and only one answer can come out.
    OperationSheet sheet;
    // QStringList::value gives an empty string past the end. A printed list that is too short
    // therefore leaves the cell empty instead of failing.
    sheet.SoruMetinleri(UpperNumber, 1) = q.printed.value(0);
    sheet.SoruMetinleri(LowerNumber, 1) = q.printed.value(1);
    sheet.SoruMetinleri(Result, 1) = q.printed.value(2);
    // The row-form line is taken from the question itself, so it always matches what
    // answersHandWorkedQuestions compares against.
    sheet.SoruMetinleri(Row, 1) = q.line();
    sheet.questions.push_back(q);
    return sheet;
}

// The text with its last digit changed: another answer.
QString changed(QString text)
{
    // Walks from the end and bumps only the last digit, wrapping 9 to 0. For example "39" becomes
    // "30" and "142, kalan 6" becomes "142, kalan 7". A text with no digit comes back unchanged.
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (text.at(i).isDigit()) {
            text[i] = QChar(u'0' + (text.at(i).digitValue() + 1) % 10);
            break;
        }
    }
    return text;
}

// Six seeds for the full enumeration. typedKeyTextsAreJudged uses three of them to keep its run
// shorter.
const std::vector<uint32_t> kSeeds{1u, 7u, 99u, 2024u, 65537u, 1700000000u};

// One generated sheet together with the choices that made it. The name labels failure messages,
// the layout picks the page, and the operation tells division apart.
struct Generated
{
    QString name;
    QString layout;
    QString operation;
    OperationSheet sheet;
};

// Every kind, every first option and layout it offers, with the dialogs
// answered no (keeping proposed numbers) and yes.
std::vector<Generated> everySheet(uint32_t seed)
{
    // Enumerates kinds × first options × layouts × two dialog replies for one seed, so the result
    // grows quickly with the number of kinds.
    std::vector<Generated> out;
    for (const auto &kind : kinds().kinds()) {
        // A kind with a fixed first option is run once, with an empty first option.
        const QStringList firsts = kind.option1.var() ? kind.option1.entries : QStringList{QString()};
        for (const auto &s1 : firsts) {
            // The second option starts as the kind's selection and is replaced by the last entry
            // the kind refills for this first option. Only if it is still empty does it fall back
            // to the last entry of the static list.
            QString s2 = kind.option2.var() ? kind.option2.selected : QString();
            if (const auto fresh = refilledOption2(kind, s1.toInt()); fresh && !fresh->isEmpty())
                s2 = fresh->last();
            if (s2.isEmpty() && kind.option2.var() && !kind.option2.entries.isEmpty())
                s2 = kind.option2.entries.last();
            // Every layout the kind offers, so both the column form and the row form are
            // generated.
            for (const auto &layout : layoutItems(kind)) {
                for (const bool yes : {false, true}) {
                    Generated g;
                    // The name has the form operation/kind/first/second/layout/yes-or-no, which is
                    // enough to rerun one failing case by hand.
                    g.name = QStringLiteral("%1/%2/%3/%4/%5/%6").arg(kind.operation(), kind.kind(), s1, s2, layout, yes ? QStringLiteral("yes") : QStringLiteral("no"));
                    g.layout = layout;
                    g.operation = kind.operation();
                    // A fresh generator, seeded for each sheet, makes every sheet depend only on
                    // its seed and choices, not on how many sheets were made before it.
                    RandomSource rng;
                    rng.seed(seed);
                    FixedDialogs dialogs(yes);
                    g.sheet = generator(rng, {kind.operation(), kind.kind(), s1, s2, layout}, dialogs);
                    out.push_back(std::move(g));
                }
            }
        }
    }
    return out;
}

// Tells a masked cell from a shown number.
bool isMask(const QString &t)
{
    // Matches one or more stars separated by single blanks ("*", "* * *") or exactly five dots.
    // For example "**" and "...." do not match.
    static const QRegularExpression mask(QStringLiteral("^(\\*( \\*)*|\\.{5})$"));
    return mask.match(t).hasMatch();
}

} // namespace

class TestDortIslemKey : public QObject
{
    Q_OBJECT

private slots:
    // Sets the default locale once, before any test, so every test runs under the Turkish locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // Each row gives the question as a generator records it: slot, sign, terms, hidden term and
    // printed cells. The hidden index 0 or 1 marks a masked term. The value -1 marks either a
    // masked result or, when the third printed cell is empty, a plain question ending at "=".
    void answersHandWorkedQuestions_data()
    {
        QTest::addColumn<Question>("value"); // as a generator records it
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("gap"); // empty: the answer follows the "="
        // Times is the letter x and divide is U+00F7, the signs the line and the key print.
        const QChar plus('+'), minus('-'), times('x'), divide(0x00F7);
        const auto row = [](const char *name, QChar op, std::vector<int64_t> terms, int hidden,
                            const QStringList &printed, const QString &question, const QString &answer,
                            const QString &gap = QString()) {
            QTest::newRow(name) << Question{1, op, terms, hidden, printed} << question << answer << gap;
        };
        row("addition", plus, {34, 5}, -1, {"34", "5", ""}, "34 + 5 =", "39");
        row("three addends", plus, {12, 7, 30}, -1, {"12", "7", "30", ""}, "12 + 7 + 30 =", "49");
        // 9876 + 543 = 10419, so the sum has one digit more than either addend.
        row("carry into a new digit", plus, {9876, 543}, -1, {"9876", "543", ""}, "9876 + 543 =", "10419");
        row("first addend dotted", plus, {23, 17}, 0, {".....", "17", "40"}, "..... + 17 = 40", "23", ".....");
        row("second addend starred", plus, {25, 36}, 1, {"25", "* *", "61"}, "25 + * * = 61", "36", "* *");
        // 58 + 67 = 125, three digits, so the mask has one star more than the two-digit addends.
        row("sum starred, one star more", plus, {58, 67}, -1, {"58", "67", "* * *"}, "58 + 67 = * * *", "125",
            "* * *");
        row("subtraction with borrowing", minus, {503, 78}, -1, {"503", "78", ""}, "503 - 78 =", "425");
        row("minuend starred", minus, {165, 45}, 0, {"* * *", "45", "120"}, "* * * - 45 = 120", "165", "* * *");
        row("subtrahend dotted", minus, {92, 35}, 1, {"92", ".....", "57"}, "92 - ..... = 57", "35", ".....");
        row("difference dotted", minus, {92, 35}, -1, {"92", "35", "....."}, "92 - 35 = .....", "57", ".....");
        row("multiplication", times, {123, 4}, -1, {"123", "4", ""}, "123 x 4 =", "492");
        row("second factor starred", times, {25, 7}, 1, {"25", "*", "175"}, "25 x * = 175", "7", "*");
        row("first factor starred", times, {14, 6}, 0, {"* *", "6", "84"}, "* * x 6 = 84", "14", "* *");
        row("product starred", times, {12, 9}, -1, {"12", "9", "* * *"}, "12 x 9 = * * *", "108", "* * *");
        row("times zero", times, {0, 7}, -1, {"0", "7", ""}, "0 x 7 =", "0");
        row("exact division", divide, {84, 7}, -1, {"84", "7", ""}, "84 ÷ 7 =", "12");
        // 7 × 142 = 994 and 1000 − 994 = 6, so the key prints the quotient, a comma and "kalan"
        // with the remainder.
        row("division with remainder", divide, {1000, 7}, -1, {"1000", "7", ""}, "1000 ÷ 7 =", "142, kalan 6");
    }

    // The question as the row form prints it, its answer as the key prints
    // it, and the gap the answer stands over.
    void answersHandWorkedQuestions()
    {
        // Fetches the row's columns; the first check ties the Question's own line to the written
        // question text.
        QFETCH(Question, value);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, gap);
        QCOMPARE(value.line(), question);
        // Builds a one-question sheet on the row form and reads its answers back through the same
        // path the window uses.
        const answers::AnswerList list = sheetAnswers(madeOn(buildQuickRepRowForm(), oneQuestion(value)));
        QCOMPARE(int(list.size()), 1);
        const answers::Answer &a = list.front();
        QCOMPARE(a.number, 1);
        QCOMPARE(a.question, question);
        QCOMPARE(a.keyText, answer);
        // Typing the key text itself must be judged right.
        QCOMPARE(answers::judge(a, {answer}), answers::Verdict::Right);
        const answers::Box &box = a.boxes.front();
        // The first box must sit in row-form cell 1.
        QCOMPARE(box.element, rowCell(1));
        // The box's span is the gap's last position in the question. For example, in "58 + 67 = *
        // * *" the gap "* * *" starts at 10 with length 5. No gap gives -1 and 0, meaning the
        // answer follows the "=".
        QCOMPARE(box.textFrom, gap.isEmpty() ? -1 : int(question.lastIndexOf(gap)));
        QCOMPARE(box.textLength, gap.isEmpty() ? 0 : int(gap.size()));
    }

    // Every question of every kind: the recorded terms satisfy the
    // operation, the row form's line is the table's, the numbers the sheet
    // shows are the recorded ones, a starred term has as many digits as stars.
    void everyGeneratedAnswerSatisfiesItsQuestion()
    {
        // Counts every slot checked, so the final bound proves the enumeration really ran.
        int checked = 0;
        for (uint32_t seed : kSeeds) {
            for (const auto &g : everySheet(seed)) {
                const QuestionTable &table = g.sheet.SoruMetinleri;
                // Every generated sheet, for every kind and dialog reply, must record exactly
                // kQuestionCount questions.
                QCOMPARE(int(g.sheet.questions.size()), kQuestionCount);
                for (int slot = 1; slot <= kQuestionCount; ++slot) {
                    const QString where = QStringLiteral("%1 seed %2 slot %3: %4")
                                              .arg(g.name).arg(seed).arg(slot).arg(table(Row, slot));
                    const Question &q = g.sheet.questions.at(size_t(slot - 1));
                    // Recorded questions are stored in slot order, with slot k at index k−1.
                    QVERIFY2(q.slot == slot, qPrintable(where));
                    QVERIFY2(q.line() == table(Row, slot), qPrintable(where));
                    const auto &t = q.terms;
                    const qint64 result = q.result();
                    const QString op = q.op;
                    // Addition may have any number of terms; the sum of all of them must equal the
                    // result.
                    if (op == QStringLiteral("+")) {
                        qint64 sum = 0;
                        for (auto v : t)
                            sum += v;
                        QVERIFY2(sum == result, qPrintable(where));
                    } else if (op == QStringLiteral("-")) {
                        // Subtraction takes exactly two terms and never goes below zero.
                        QVERIFY2(t.size() == 2 && t[0] - t[1] == result && result >= 0, qPrintable(where));
                    } else if (op == QStringLiteral("x")) {
                        QVERIFY2(t.size() == 2 && t[0] * t[1] == result, qPrintable(where));
                    } else {
                        // Any other sign must be the division sign.
                        QCOMPARE(op, QStringLiteral("÷"));
                        // Division must satisfy dividend = quotient × divisor + remainder, with 0
                        // ≤ remainder < divisor. For example 1000 = 142 × 7 + 6.
                        QVERIFY2(t.size() == 2 && result * t[1] + q.remainder() == t[0] && q.remainder() >= 0
                                     && q.remainder() < t[1],
                                 qPrintable(where));
                    }
                    // The shown numbers, read from the rows (three-addend questions keep only row 3).
                    const QString rows[3] = {table(UpperNumber, slot), table(LowerNumber, slot), table(Result, slot)};
                    // Both term rows empty marks a three-addend question. Its terms are read back
                    // from the line by dropping the trailing " =" and splitting on " + ", so "12 +
                    // 7 + 30 =" gives three parts.
                    if (rows[0].isEmpty() && rows[1].isEmpty()) {
                        const QStringList parts = table(Row, slot).chopped(2).split(QStringLiteral(" + "));
                        QCOMPARE(int(t.size()), parts.size());
                        for (int i = 0; i < parts.size(); ++i)
                            QVERIFY2(parts[i].toLongLong() == t[size_t(i)], qPrintable(where));
                        // Skips the row checks below, which assume two term rows.
                        continue;
                    }
                    // A masked term row must be the recorded hidden term. Stars must match its
                    // digit count (165 gives "* * *"), while dots always stay five whatever the
                    // length.
                    for (int row = 0; row < 2; ++row) {
                        if (isMask(rows[row])) {
                            QVERIFY2(q.hidden == row, qPrintable(where));
                            if (rows[row].startsWith(QLatin1Char('*')))
                                QVERIFY2(rows[row] == YildizMaskesi(QString::number(t[size_t(row)]).size()),
                                         qPrintable(where));
                        } else {
                            // An unmasked term row must show the recorded term exactly.
                            QVERIFY2(rows[row].toLongLong() == t[size_t(row)], qPrintable(where));
                        }
                    }
                    // A masked result row means the result is the hidden part.
                    if (isMask(rows[2])) {
                        QVERIFY2(q.hidden == -1, qPrintable(where));
                        if (rows[2].startsWith(QLatin1Char('*')))
                            QVERIFY2(rows[2] == YildizMaskesi(QString::number(result).size()), qPrintable(where));
                    } else if (!rows[2].isEmpty()) {
                        QVERIFY2(rows[2].toLongLong() == result, qPrintable(where));
                    } else {
                        // An empty result row is the plain form, which has no hidden term either.
                        QVERIFY2(q.hidden == -1, qPrintable(where));
                    }
                    ++checked;
                }
            }
        }
        // More than ten thousand slots guards against the enumeration quietly shrinking to a few
        // kinds.
        QVERIFY(checked > 10000);
    }

    // Over every kind, layout and dialog answer and several seeds, on the
    // page the window prints: typing each answer as the key prints it, or as
    // a pupil writes it, is right; with a digit changed, wrong; nothing,
    // empty. A quotient in its two boxes is right too.
    void typedKeyTextsAreJudged()
    {
        // Counts every answer judged, for the same guard as above.
        int judged = 0;
        for (const uint32_t seed : {7u, 2024u, 1700000000u}) {
            for (const auto &g : everySheet(seed)) {
                // Only the division operation uses the division page in the column layout.
                const bool division = g.operation == QStringLiteral("Bölme");
                // The row layout always uses the row form. Otherwise division goes to QuickRep2
                // and every other operation to QuickRep1.
                const PageTemplate page = g.layout == RowFormItem ? buildQuickRepRowForm()
                                          : division               ? buildQuickRep2()
                                                                   : buildQuickRep1();
                const answers::AnswerList list = sheetAnswers(madeOn(page, g.sheet));
                QVERIFY2(!list.empty(), qPrintable(g.name));
                for (const answers::Answer &a : list) {
                    const QString where = QStringLiteral("%1 seed %2: %3 %4").arg(g.name).arg(seed).arg(a.question, a.keyText);
                    // Both the key's text and the pupil-style final text must be judged right for
                    // every answer.
                    QVERIFY2(answers::judge(a, {a.keyText}) == answers::Verdict::Right, qPrintable(where));
                    QVERIFY2(answers::judge(a, {a.finalText}) == answers::Verdict::Right, qPrintable(where));
                    // Bumping the last digit must turn any right answer wrong.
                    QVERIFY2(answers::judge(a, {changed(a.keyText)}) == answers::Verdict::Wrong, qPrintable(where));
                    // A lone blank counts as nothing typed, not as a wrong answer.
                    QVERIFY2(answers::judge(a, {QStringLiteral(" ")}) == answers::Verdict::Empty, qPrintable(where));
                    // When the expected value is a quotient with a remainder and the page gives it
                    // two boxes, the two numbers typed into their own boxes must also be right.
                    if (const auto *q = std::get_if<answers::QuotientRemainder>(&a.expected); q && a.boxes.size() == 2) {
                        const QStringList boxes{QString::number(q->quotient), QString::number(q->remainder)};
                        QVERIFY2(answers::judge(a, boxes) == answers::Verdict::Right, qPrintable(where));
                    }
                    ++judged;
                }
            }
        }
        QVERIFY(judged > 10000);
    }

    // Numbered in reading order: the column form line by line (its even rows
    // unprinted with the big spacing), the row form down each column.
    void answersAreNumberedInReadingOrder()
    {
        // Seed 5 and default scripted dialogs make one fixed addition sheet.
        RandomSource rng;
        rng.seed(5);
        ScriptedDialogs dialogs;
        const OperationSheet sheet = generator(rng, {QStringLiteral("Toplama"), QStringLiteral("Eldeli Toplama"),
                                                     QStringLiteral("3"), QStringLiteral("3"), ColumnFormItem},
                                               dialogs);
        // The column page with the big spacing applied, which leaves its even lines unprinted.
        PageTemplate column = buildQuickRep1();
        BuyukBosluk(column);
        const answers::AnswerList printed = sheetAnswers(madeOn(column, sheet));
        // Five printed lines of five answers each.
        QCOMPARE(int(printed.size()), 25); // rows 1, 3, 5, 7 and 9 of five
        for (size_t i = 0; i < printed.size(); ++i) {
            QCOMPARE(printed[i].number, int(i) + 1);
            // Slots run ten to each pair of lines, so answer i sits at slot (i/5)×10 + i%5 + 1.
            // For example i=5 gives slot 11, and i=24 gives slot 45.
            QCOMPARE(printed[i].slot, int(i / 5) * 10 + int(i % 5) + 1);
            QCOMPARE(printed[i].boxes.front().element, columnCells(printed[i].slot).result);
        }
        // The row form prints every slot, so it has one answer per row slot.
        const answers::AnswerList rows = sheetAnswers(madeOn(buildQuickRepRowForm(), sheet));
        QCOMPARE(int(rows.size()), kRowSlots);
        // Each box must lie lower than the one before it, or more than 100 px to its right when
        // the next column starts at its top.
        for (size_t i = 1; i < rows.size(); ++i) {
            const QRect before = rows[i - 1].boxes.front().rect, box = rows[i].boxes.front().rect;
            // Down a column, or on to the top of the next one.
            QVERIFY(box.top() > before.top() || box.left() > before.left() + 100);
        }
    }

    void columnKeyWritesIntoTheAnswerCells()
    {
        // Four hand-written slots: slot 1 plain (47 + 38 = 85), slot 2 with its first term hidden
        // (41 + 19 = 60), slot 3 with its second factor hidden (75 × 4 = 300), and slot 4 with its
        // difference hidden (804 − 27 = 777).
        OperationSheet questions;
        writeStandard(questions, 1, 47, 38, PlusSign);
        writeMissingTerm(questions, 2, 41, 19, 0, {QStringLiteral("* *"), QStringLiteral("19"), QStringLiteral("60")},
                         PlusSign);
        writeMissingTerm(questions, 3, 75, 4, 1, {QStringLiteral("75"), QStringLiteral("*"), QStringLiteral("300")},
                         TimesSign);
        writeMissingTerm(questions, 4, 804, 27, -1,
                         {QStringLiteral("804"), QStringLiteral("27"), QStringLiteral("* * *")}, MinusSign);
        // The row line is built from the printed cells, so the mask replaces the hidden number in
        // the text.
        QCOMPARE(questions.SoruMetinleri(Row, 2), QStringLiteral("* * + 19 = 60"));
        PageTemplate page = buildQuickRep1();
        BuyukBosluk(page);
        const MadeSheet made = madeOn(page, questions);
        const PageTemplate &sheet = made.page;
        // A copy taken before the key is built, to prove that building the key leaves the sheet
        // untouched.
        const PageTemplate copy = sheet;
        // The shared random source's state, so the key can be shown not to draw from it.
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(made);

        // Building the key must not advance the shared random source.
        QCOMPARE(randomSource().state(), state);
        QCOMPARE(sheet.elements().size(), copy.elements().size());
        for (size_t i = 0; i < sheet.elements().size(); ++i) {
            QCOMPARE(sheet.elements()[i].text, copy.elements()[i].text);
            QCOMPARE(sheet.elements()[i].color, QColor(Qt::black));
        }
        // The key keeps the sheet's element list one for one and only changes texts and colours.
        QCOMPARE(key.elements().size(), sheet.elements().size());
        QCOMPARE(key.text(QStringLiteral("QRLabel55")), QStringLiteral("CEVAP ANAHTARI"));
        QCOMPARE(key.element(QStringLiteral("QRLabel55")).color, key::answerColor());

        // Each answer goes into the cell that was hidden: the result cell for a plain question, or
        // the masked term's cell.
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
        // Each page paired with its title element, the one the key retitles.
        const struct
        {
            PageTemplate page;
            QString title;
        } pages[] = {{buildQuickRep1(), QStringLiteral("QRLabel55")},
                     {buildQuickRep2(), QStringLiteral("QRLabel58")},
                     {buildQuickRepRowForm(), QStringLiteral("QRLabel66")}};
        for (const auto &p : pages) {
            // A blank table on an unfilled page, the state before any sheet is made.
            const MadeSheet empty{blankTable(), p.page};
            QVERIFY(sheetAnswers(empty).empty());
            const PageTemplate key = buildKeyPage(empty);
            QCOMPARE(key.elements().size(), p.page.elements().size());
            // Every element other than the title keeps the page's text in black.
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
        // A fixed seed with scripted dialog replies makes one fixed advanced-division sheet.
        RandomSource rng;
        rng.seed(1700000000u);
        ScriptedDialogs dialogs;
        dialogs.answers = {QStringLiteral("5"), QStringLiteral("yes")};
        const OperationSheet questions =
            generator(rng, {QStringLiteral("Bölme"), QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"),
                            QStringLiteral("3"), QStringLiteral("1"), ColumnFormItem},
                      dialogs);
        const QuestionTable &table = questions.SoruMetinleri;
        PageTemplate sheet = buildQuickRep2();
        BuyukBosluk(sheet);
        const MadeSheet made = madeOn(sheet, questions);
        const PageTemplate key = buildKeyPage(made);
        // The printed slots' answers, each in its quotient and remainder boxes.
        const answers::AnswerList list = sheetAnswers(made);
        // With the big spacing, only four lines of five slots are printed.
        QCOMPARE(int(list.size()), 20); // rows 1, 3, 5 and 7 of five
        for (const answers::Answer &a : list) {
            // Each division answer has a quotient box followed by a remainder box.
            QCOMPARE(int(a.boxes.size()), 2);
            QCOMPARE(a.boxes[0].part, answers::Part::Quotient);
            QCOMPARE(a.boxes[1].part, answers::Part::Remainder);
            // The key's answer element starts where the answer's first box starts.
            QCOMPARE(key.element(QStringLiteral("Cevap%1").arg(a.slot)).box.topLeft(), a.boxes[0].rect.topLeft());
        }
        // Every division slot, printed or not, gets its quotient and remainder texts. For example
        // 47 and 5 give "9" and "kalan 2".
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
            // Answers show and hide with their slot's dividend, so unprinted slots stay hidden in
            // the key.
            QCOMPARE(q.visible, key.element(c.dividend).visible);
            QCOMPARE(r.visible, key.element(c.dividend).visible);
        }
        // Slot 6 starts the unprinted second line, and slot 11 starts the third, printed line.
        QVERIFY(!key.element(QStringLiteral("Cevap6")).visible);
        QVERIFY(key.element(QStringLiteral("Cevap11")).visible);
    }

    // The question stays as printed; the answer stands over its gap, or
    // after the question's "=".
    void rowKeyFillsTheGapsInPlace_data()
    {
        // Each row is a question on the row form, its expected answer text, and the gap it covers.
        QTest::addColumn<Question>("value");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("gap"); // empty: after the question
        const QString dots = QStringLiteral(".....");
        QTest::newRow("result after the sign")
            << Question{1, '+', {345, 28}, -1, {"345", "28", ""}} << "373" << "";
        QTest::newRow("dotted first term") << Question{1, '-', {42, 12}, 0, {dots, "12", "30"}} << "42" << dots;
        QTest::newRow("dotted second factor") << Question{1, 'x', {9, 7}, 1, {"9", dots, "63"}} << "7" << dots;
        QTest::newRow("dotted result") << Question{1, '-', {71, 25}, -1, {"71", "25", dots}} << "46" << dots;
        // 5 × 9 = 45 and 47 − 45 = 2.
        QTest::newRow("division") << Question{1, QChar(0x00F7), {47, 5}, -1, {"47", "5", ""}} << "9, kalan 2" << "";
    }

    void rowKeyFillsTheGapsInPlace()
    {
        QFETCH(Question, value);
        QFETCH(QString, answer);
        QFETCH(QString, gap);
        // The question text the sheet prints, which the key cell must keep unchanged.
        const QString question = value.line();
        const MadeSheet made = madeOn(buildQuickRepRowForm(), oneQuestion(value));
        const PageTemplate &sheet = made.page;
        const PageTemplate key = buildKeyPage(made);
        const PageElement &cell = key.element(rowCell(1));
        const PageElement &ans = key.element(QStringLiteral("Cevap1"));
        QCOMPARE(key.text(QStringLiteral("QRLabel66")), QStringLiteral("CEVAP ANAHTARI"));
        QCOMPARE(cell.text, question);
        QCOMPARE(cell.color, QColor(Qt::black));
        // The key keeps the question at the sheet's font size.
        QCOMPARE(cell.font.pixelSize, sheet.element(rowCell(1)).font.pixelSize);
        QCOMPARE(ans.text, answer);
        QCOMPARE(ans.color, key::answerColor());
        // The answer here is a single element, with no extra element for an ending.
        QVERIFY(!key.find(QStringLiteral("Cevap1Son")));
        const QRect box = key.effectiveBox(ans);
        if (gap.isEmpty()) {
            // After the question and a blank, drawn beside its ink.
            QCOMPARE(box.left(), cell.box.left() + key::textWidth(cell.font, question + QLatin1Char(' ')));
            QVERIFY(!ans.opaque);
        } else {
            // Covering the dots just, on the question's line.
            const int at = int(question.indexOf(gap));
            // The dot span is measured with the cell's own font. The box is floored on the left
            // and ceiled (minus one) on the right, so it covers every pixel of the dots, and it is
            // opaque to blank them out.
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
        // Each row gives operation, kind and both options for one generated row-form sheet.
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
        // A fixed seed and a "yes" reply make each sheet repeatable.
        RandomSource rng;
        rng.seed(42);
        ScriptedDialogs dialogs;
        dialogs.answers = {QStringLiteral("yes")};
        const OperationSheet questions = generator(rng, {operation, kind, first, second, RowFormItem}, dialogs);
        const QuestionTable &table = questions.SoruMetinleri;
        const MadeSheet made = madeOn(buildQuickRepRowForm(), questions);
        const PageTemplate &sheet = made.page;
        const PageTemplate key = buildKeyPage(made);
        // Separator lines right of the first three columns; the page's edge right of the fourth.
        const int ends[] = {key.element(QStringLiteral("QRShape51")).box.center().x(),
                            key.element(QStringLiteral("QRShape52")).box.center().x(),
                            key.element(QStringLiteral("QRShape53")).box.center().x(), 767};
        // Assigns a cell to a column by its left edge, in 180 px bands.
        auto columnOf = [](const PageElement &cell) {
            return cell.box.left() < 180 ? 0 : cell.box.left() < 360 ? 1 : cell.box.left() < 540 ? 2 : 3;
        };
        // The top of each column's lowest line, the only line allowed smaller answers.
        int lowest[4] = {0, 0, 0, 0};
        int size = 0;
        for (int k = 1; k <= kRowSlots; ++k) {
            const int column = columnOf(key.element(rowCell(k)));
            lowest[column] = qMax(lowest[column], key.element(rowCell(k)).box.top());
            // The largest answer size on the page, taken as the common size.
            size = qMax(size, key.element(QStringLiteral("Cevap%1").arg(k)).font.pixelSize);
        }
        // Two pixels below the footer ribbon's top, the limit every answer baseline must stay
        // above.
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
            // Where the drawn text ends. For centred text it ends at left + (box width + text
            // width)/2, so a 100 px box at 0 holding 40 px of text ends at 70.
            auto end = [&](const PageElement &e) {
                const QRect box = key.effectiveBox(e);
                const int width = key::textWidth(e.font, e.text);
                return e.align & Qt::AlignHCenter ? box.left() + (box.width() + width) / 2 : box.left() + width;
            };
            // Baseline as the box top plus the font's ascent.
            auto baseline = [&](const PageElement &e) { return e.box.top() + QFontMetricsF(qtFont(e.font)).ascent(); };
            QVERIFY2(end(ans) < ends[column], qPrintable(table(Row, k)));
            // A quotient with a remainder may have a second, remainder element; its line is the
            // lower one, checked against the ribbon.
            const PageElement *rest = key.find(QStringLiteral("Cevap%1Kalan").arg(k));
            QVERIFY2(baseline(rest ? *rest : ans) < ribbonInk, qPrintable(table(Row, k)));
            // An answer at the common size never splits into two lines.
            if (ans.font.pixelSize == size) {
                QVERIFY(!rest);
                continue;
            }
            // A smaller answer must be on its column's lowest line.
            QVERIFY2(cell.box.top() == lowest[column], qPrintable(table(Row, k)));
            // The first smaller answer fixes the size that all the others must match.
            if (lastSize == 0)
                lastSize = ans.font.pixelSize;
            QCOMPARE(ans.font.pixelSize, lastSize);
            QVERIFY(lastSize >= 8);
            // The end of the question's ink, with trailing blanks trimmed.
            const int questionEnd = cell.box.left() + key::textWidth(cell.font, cell.text.trimmed());
            // A split quotient ends in a comma, and its "kalan" line is left-aligned beneath it,
            // after the question and within the column.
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
                // Otherwise the answer's ink must start below the question's baseline and reach
                // past where the question's "=" begins.
                const QFontMetricsF fm(qtFont(ans.font));
                QVERIFY2(baseline(ans) + fm.tightBoundingRect(ans.text).top() > baseline(cell), qPrintable(table(Row, k)));
                QVERIFY2(end(ans) > questionEnd - key::textWidth(cell.font, QStringLiteral("=")), qPrintable(table(Row, k)));
            }
        }
    }
};

// Runs the test class as its own program; the moc include after it is needed because the class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestDortIslemKey)
#include "tst_dortislem_key.moc"
