// The whole-number answer key: hand-worked questions of every kind, every
// generated answer checked against its question by the test's own reading,
// and the key page beside the sheet.

#include "core/key.h"
#include "core/random.h"
#include "core/sheet/linepage.h"
#include "core/textmeasure.h"
#include "testsupport.h"
#include "topics/sayilar/generators.h"
#include "topics/sayilar/key.h"
#include "topics/sayilar/page.h"

#include <QtTest>

using namespace sayilar;

namespace {

// The test's own reading of number words: the text cut at "milyon" and
// "bin", each part summed word by word ("yüz" multiplies what stands before
// it in its part); an empty part before a group word counts one.
qint64 readWords(const QString &text)
{
    // A worked case: "kırk bin elli altı" has "bin" preceded by "kırk" (40), giving 40000; the
    // rest, "elli altı", is 56, for 40056.
    static const QHash<QString, int> units{{"bir", 1}, {"iki", 2}, {"üç", 3},    {"dört", 4},  {"beş", 5},
                                           {"altı", 6}, {"yedi", 7}, {"sekiz", 8}, {"dokuz", 9}};
    static const QHash<QString, int> tens{{"on", 10},     {"yirmi", 20},  {"otuz", 30},   {"kırk", 40},  {"elli", 50},
                                          {"altmış", 60}, {"yetmiş", 70}, {"seksen", 80}, {"doksan", 90}};
    // The zero word is recognised only when it is the whole text.
    if (text.trimmed() == QStringLiteral("sıfır"))
        return 0;
    auto part = [&](const QString &words) -> qint64 {
        qint64 sum = 0;
        for (const QString &w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // "yüz" multiplies what came before in its part, and nothing before counts as one. So
            // "dokuz yüz" is 900 and a lone "yüz" is 100.
            if (w == QStringLiteral("yüz"))
                sum = (sum == 0 ? 1 : sum) * 100;
            else if (units.contains(w))
                sum += units.value(w);
            else if (tens.contains(w))
                sum += tens.value(w);
            else
                return -1000000000000;
        }
        return sum;
    };
    qint64 total = 0;
    QString rest = text;
    // "milyon" is cut out before "bin", each at most once. The pattern needs a space or an end on
    // both sides, so the word is matched only when it stands alone.
    for (const auto &[word, weight] : {std::pair{QStringLiteral("milyon"), qint64(1000000)},
                                       std::pair{QStringLiteral("bin"), qint64(1000)}}) {
        const QRegularExpression at(QStringLiteral("(^| )%1( |$)").arg(word));
        const auto m = at.match(rest);
        if (!m.hasMatch())
            continue;
        const qint64 before = part(rest.left(m.capturedStart()));
        // An empty part counts one. "bin yedi yüz on" gives 1000 + 710, and in "beş milyon  bin
        // yüz" the empty text before "bin" makes 5000000 + 1000 + 100.
        total += (before == 0 ? 1 : before) * weight;
        rest = rest.mid(m.capturedEnd());
    }
    return total + part(rest);
}

// Splits on the separator and converts each piece; a piece that is not a number becomes 0.
QList<qint64> numbersOf(const QString &text, const QString &separator)
{
    QList<qint64> out;
    for (const QString &n : text.split(separator))
        out << n.toLongLong();
    return out;
}

// Where a question line's text is drawn: smaller, or on two lines standing
// across its line, when it is long.
QRect drawnText(const PageTemplate &page, const PageElement &cell)
{
    // Takes the fitted size and line count from fittedText. The width is that of the widest line
    // with trailing spaces removed. One line keeps the cell's height; more lines are shifted by
    // the baseline offset and are as tall as their line spacing.
    const TextFit fit = fittedText(page, cell);
    QFont font = qtFont(cell.font);
    font.setPixelSize(fit.pixelSize);
    const QFontMetricsF fm(font);
    qreal width = 0;
    for (QString l : textLines(fit.text)) {
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        width = qMax(width, fm.horizontalAdvance(l));
    }
    if (fit.lines == 1)
        return QRect(cell.box.left(), cell.box.top(), qCeil(width), cell.box.height());
    return QRect(cell.box.left(), cell.box.top() + qFloor(fit.baselineShift), qCeil(width),
                 qCeil(fit.lines * fm.lineSpacing()));
}

struct SheetCase
{
    int kind; // index in kinds()
    // Passed as the Options value when the kind generates its sheet.
    int digits;
    ColumnLayout layout;
};

// A sheet as the window makes it: long number words in one wide column.
std::pair<PageTemplate, QuestionTable> sheetPage(uint32_t seed, const SheetCase &c)
{
    RandomSource rng;
    rng.seed(seed);
    ScriptedDialogs dialogs;
    const auto &kind = kinds().kinds().at(size_t(c.kind));
    Sheet sheet = kind.generate(rng, Options{c.digits}, dialogs);
    PageTemplate page = makeSayilarPage();
    setLineInstruction(page, sheet.instruction);
    ColumnLayout layout = c.layout;
    // Number words longer than kLongestTwoColumnWords digits force a wide left column and the
    // one-column layout, whatever the case asks for.
    if (kind.has(NumberWords) && c.digits > kLongestTwoColumnWords) {
        setLeftColumnWide(page, true);
        layout = ColumnLayout::One;
    }
    fillSayilarPage(page, sheet.SoruMetinleri, layout);
    return {page, sheet.SoruMetinleri};
}

} // namespace

class TestSayilarKey : public QObject
{
    Q_OBJECT

private slots:
    void answersHandWorkedQuestions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        const QString reading = kNumberReadingInstruction, writing = kNumberWritingInstruction;
        // Zeros inside the number drop their groups: 40056 reads as forty thousand and fifty-six,
        // with no word for the missing hundreds.
        QTest::newRow("reading, zeros inside") << reading << "40056" << "kırk bin elli altı";
        QTest::newRow("reading, one thousand") << reading << "1105" << "bin yüz beş";
        QTest::newRow("reading, one hundred") << reading << "100" << "yüz";
        QTest::newRow("reading, millions and one thousand") << reading << "1001000" << "bir milyon bin";
        QTest::newRow("reading, nine digits") << reading << "905012300" << "dokuz yüz beş milyon on iki bin üç yüz";
        // Writing questions tolerate leading, trailing and doubled blanks.
        QTest::newRow("writing, leading blank") << writing << " bin yedi yüz on " << "1710";
        QTest::newRow("writing, two blanks") << writing << "kırk  bin elli altı" << "40056";
        QTest::newRow("writing, zero") << writing << "sıfır" << "0";
        QTest::newRow("writing, empty thousands") << writing << "beş milyon  bin yüz" << "5001100";
        QTest::newRow("writing, largest")
            << writing << "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"
            << "999999999";
        QTest::newRow("compare, less") << kComparisonInstruction << "75 ..... 120" << "<";
        QTest::newRow("compare, ten digits") << kComparisonInstruction << "1000000000 ..... 999999999" << ">";
        QTest::newRow("compare, equal") << kComparisonInstruction << "42 ..... 42" << "=";
        // Repeated numbers are joined with "=" rather than the order sign.
        QTest::newRow("largest first, a repeat") << kDescendingInstruction << "12, 7, 40, 7, 3" << "40 > 12 > 7 = 7 > 3";
        QTest::newRow("smallest first") << kAscendingInstruction << "305, 43786, 90, 1, 8" << "1 < 8 < 90 < 305 < 43786";
        QTest::newRow("mark even") << kEvenInstruction << "12, 7, 40, 9, 1000" << "12, 40, 1000";
        QTest::newRow("mark odd") << kOddInstruction << "12, 7, 40, 9, 1000" << "7, 9";
        // With no place in brackets the number is rounded to tens, a half going up: 45 gives 50
        // and 95 carries to 100.
        QTest::newRow("round, no place, half up") << kRoundingInstruction << "45   " << "50";
        QTest::newRow("round, no place, down") << kRoundingInstruction << "44   " << "40";
        QTest::newRow("round, carry to hundreds") << kRoundingInstruction << "95   " << "100";
        QTest::newRow("round, hundreds, half") << kRoundingInstruction << "4550   (yüzler)" << "4600";
        QTest::newRow("round, carry to ten thousand") << kRoundingInstruction << "9951   (yüzler)" << "10000";
        QTest::newRow("round, hundred thousands of nine digits")
            << kRoundingInstruction << "123456789   (yüzbinler)" << "123500000";
        QTest::newRow("round, ten thousands") << kRoundingInstruction << "5998047   (onbinler)" << "6000000";
    }
    void answersHandWorkedQuestions()
    {
        QFETCH(QString, instruction);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        const auto kind = questionKind(instruction);
        QVERIFY(kind);
        const QuestionAnswer a = answerQuestion(*kind, question);
        QVERIFY(a.valid);
        QCOMPARE(a.text, answer);
    }

    void unreadableQuestionsGetNoAnswer_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("question");
        QTest::newRow("words with a stranger") << kNumberWritingInstruction << "kırk elma";
        QTest::newRow("words, empty") << kNumberWritingInstruction << " ";
        QTest::newRow("compare, no gap") << kComparisonInstruction << "75 120";
        QTest::newRow("order, a word") << kDescendingInstruction << "1, iki, 3, 4, 5";
        QTest::newRow("round, unknown place") << kRoundingInstruction << "4550   (milyonlar)";
        QTest::newRow("reading, not a number") << kNumberReadingInstruction << "12a";
    }
    void unreadableQuestionsGetNoAnswer()
    {
        QFETCH(QString, instruction);
        QFETCH(QString, question);
        QVERIFY(!answerQuestion(*questionKind(instruction), question).valid);
        // An instruction the key does not recognise gives an empty optional.
        QVERIFY(!questionKind(QStringLiteral("Aşağıdaki alıştırmaları yapınız.")));
    }

    // Every generated question of every kind: the answer satisfies it, read
    // by the test's own means.
    void everyGeneratedAnswerSatisfiesItsQuestion()
    {
        // Runs every kind at every digit count from 1 to 9, six seeds each.
        for (int kind = 0; kind < int(kinds().kinds().size()); ++kind) {
            for (int digits = 1; digits <= 9; ++digits) {
                for (uint32_t seed = 1; seed <= 6; ++seed) {
                    RandomSource rng;
                    // Adding the digit count gives each digit count different seeds.
                    rng.seed(seed * 2654435761u + uint32_t(digits));
                    ScriptedDialogs dialogs;
                    const Sheet sheet = kinds().kinds().at(size_t(kind)).generate(rng, Options{digits}, dialogs);
                    const QuestionTable before = sheet.SoruMetinleri;
                    const std::vector<QuestionAnswer> answers = answerTable(sheet.SoruMetinleri, sheet.instruction);
                    QVERIFY(sheet.SoruMetinleri == before);
                    for (int q = FirstQuestion; q <= LastQuestion; ++q)
                        checkAnswer(sheet.instruction, sheet.SoruMetinleri(QuestionField, q), answers.at(size_t(q)));
                }
            }
        }
    }

    // The key page: the sheet and the random source are left as they were;
    // every answer stays inside its column, next to its own line, and
    // covers no question text nor another answer.
    void keyPageKeepsAnswersInTheirPlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("oneColumn");
        QTest::newRow("reading, 6 digits") << 0 << 6 << false;
        QTest::newRow("reading, 9 digits") << 0 << 9 << false;
        QTest::newRow("reading, 9 digits, one column") << 0 << 9 << true;
        QTest::newRow("writing, 6 digits") << 1 << 6 << false;
        QTest::newRow("writing, 9 digits, wide") << 1 << 9 << false;
        QTest::newRow("writing, 3 digits") << 1 << 3 << false;
        QTest::newRow("comparing, 9 digits") << 2 << 9 << false;
        QTest::newRow("ordering, 6 digits") << 3 << 6 << false;
        QTest::newRow("ordering, 9 digits") << 3 << 9 << false;
        QTest::newRow("odd and even, 9 digits") << 4 << 9 << false;
        QTest::newRow("rounding, 7 digits") << 5 << 7 << false;
    }
    void keyPageKeepsAnswersInTheirPlace()
    {
        QFETCH(int, kind);
        QFETCH(int, digits);
        QFETCH(bool, oneColumn);
        for (const uint32_t seed : {7u, 1700000321u}) {
            // Seed 7 and one larger seed are both run for each row of data.
            const auto [page, table] = sheetPage(seed, {kind, digits, oneColumn ? ColumnLayout::One : ColumnLayout::Two});
            const PageTemplate before = page;
            const quint64 state = randomSource().state();

            const PageTemplate key = buildKeyPage(page, table);

            QCOMPARE(randomSource().state(), state);
            QCOMPARE(page.elements().size(), before.elements().size());
            for (size_t i = 0; i < page.elements().size(); ++i)
                QCOMPARE(page.elements()[i].text, before.elements()[i].text);
            QCOMPARE(key.text(QStringLiteral("QRLabel55")), QStringLiteral("CEVAP ANAHTARI"));
            const std::vector<QuestionAnswer> answers = answerTable(table, page.text(kLineInstructionCell));
            // Two columns are in use when the separator is visible. The separator's centre, less 4
            // px, is then the right limit for answers in the left column.
            const bool twoColumns = page.element(kLineSeparator).visible;
            const int separator = page.element(kLineSeparator).box.center().x();
            // What the key adds, and the question lines it leaves standing.
            // A cover over a part of its question (the sign over the dotted
            // gap, a marked number) lies inside the question's text.
            std::vector<std::pair<QRect, QString>> added, questions, covers;
            // Elements past the page's count are what the key added. Opaque ones with text are
            // covers over parts of a question; the rest are answers. Labels are measured by their
            // effective box.
            for (size_t i = page.elements().size(); i < key.elements().size(); ++i) {
                const PageElement &e = key.elements()[i];
                if (e.visible && !e.text.isEmpty())
                    (e.opaque ? covers : added)
                        .emplace_back(e.kind == ElementKind::Label ? key.effectiveBox(e) : e.box, e.name);
            }
            int answered = 0;
            for (int q = FirstQuestion; q <= LastQuestion; ++q) {
                // Questions past RowsPerColumn go to the second column, and their line number
                // starts again from 1.
                const int column = q > RowsPerColumn ? 1 : 0, line = q - column * RowsPerColumn;
                const PageElement &cell = key.element(lineCell(column, line));
                if (!table(QuestionField, q).isEmpty())
                    QVERIFY(answers.at(size_t(q)).valid);
                if (!cell.text.isEmpty())
                    questions.emplace_back(drawnText(key, cell), cell.name);
                const QString base = QStringLiteral("Cevap%1").arg(q);
                for (const auto &[box, name] : covers) {
                    // Only elements named after this question are taken: the name is the base
                    // itself, or the base followed by a non-digit. So Cevap1 does not claim
                    // Cevap12's elements.
                    if (name != base && !(name.startsWith(base) && !name.at(base.size()).isDigit()))
                        continue;
                    const QRect text = drawnText(key, cell);
                    // A cover must lie across the question's drawn text, with 1 px of slack on the
                    // left and 2 px on the right, and stand on the cell's top.
                    QVERIFY2(box.left() >= text.left() - 1 && box.right() <= text.right() + 2
                                 && box.top() == cell.box.top(),
                             qPrintable(name));
                    ++answered;
                }
                for (const auto &[box, name] : added) {
                    if (name != base && !(name.startsWith(base) && !name.at(base.size()).isDigit()))
                        continue;
                    const QString where = QStringLiteral("seed %1 %2: %3").arg(seed).arg(name, table(QuestionField, q));
                    // The right limit is the separator for the left column when there are two
                    // columns, otherwise the printable width.
                    const int right = column == 0 && twoColumns ? separator - 4 : key.printableWidth();
                    QVERIFY2(box.left() >= cell.box.left() && box.right() <= right, qPrintable(where));
                    // An answer may start up to 2 px above its cell's top and must end under 40 px
                    // below it.
                    QVERIFY2(box.top() >= cell.box.top() - 2 && box.bottom() < cell.box.top() + 40, qPrintable(where));
                    ++answered;
                }
            }
            // At least 48 answer elements are expected with two columns and 24 with one.
            QVERIFY(answered >= (twoColumns ? 48 : 24));
            // No two added answers may overlap, and none may cover drawn question text. Covers are
            // left out here because they sit over text by design.
            for (size_t i = 0; i < added.size(); ++i) {
                for (size_t j = i + 1; j < added.size(); ++j)
                    QVERIFY2(!added[i].first.intersects(added[j].first),
                             qPrintable(added[i].second + QLatin1Char(' ') + added[j].second));
                for (const auto &[box, name] : questions)
                    QVERIFY2(!added[i].first.intersects(box), qPrintable(added[i].second + QLatin1Char(' ') + name));
            }
        }
    }

private:
    void checkAnswer(const QString &instruction, const QString &question, const QuestionAnswer &a)
    {
        const QString where = instruction + QLatin1Char(' ') + question + QStringLiteral(" -> ") + a.text;
        QVERIFY2(a.valid, qPrintable(where));
        switch (*questionKind(instruction)) {
        case QuestionKind::Reading:
            // Reading answers must read back to the question's number and contain no extra blanks.
            QVERIFY2(readWords(a.text) == question.toLongLong() && a.text == a.text.simplified(), qPrintable(where));
            break;
        case QuestionKind::Writing:
            QVERIFY2(readWords(question) == a.text.toLongLong(), qPrintable(where));
            break;
        case QuestionKind::Comparison: {
            const QList<qint64> n = numbersOf(question, QStringLiteral(" ..... "));
            // Numbers are split on " ..... ". The answer's sign must hold between them, and "="
            // only when they are equal.
            const bool holds = a.text == QStringLiteral("<") ? n[0] < n[1]
                             : a.text == QStringLiteral(">") ? n[0] > n[1]
                                                              : a.text == QStringLiteral("=") && n[0] == n[1];
            QVERIFY2(holds, qPrintable(where));
            break;
        }
        case QuestionKind::Descending:
        case QuestionKind::Ascending: {
            const bool down = *questionKind(instruction) == QuestionKind::Descending;
            static const QRegularExpression sign(QStringLiteral(" ([<>=]) "));
            // Splitting on the spaced signs gives the numbers. For "40 > 12 > 7 = 7 > 3" the
            // numbers are 40, 12, 7, 7, 3, and sign i is checked between numbers i - 1 and i.
            const QStringList parts = a.text.split(sign);
            QList<qint64> asked = numbersOf(question, QStringLiteral(", ")), given;
            for (const QString &p : parts)
                given << p.toLongLong();
            auto it = sign.globalMatch(a.text);
            for (int i = 1; it.hasNext(); ++i) {
                const QString s = it.next().captured(1);
                const bool holds = s == QStringLiteral("=") ? given[i - 1] == given[i]
                                 : down                    ? s == QStringLiteral(">") && given[i - 1] > given[i]
                                                           : s == QStringLiteral("<") && given[i - 1] < given[i];
                QVERIFY2(holds, qPrintable(where));
            }
            // After sorting, both lists must be equal, so the answer uses exactly the asked
            // numbers, repeats included.
            std::sort(asked.begin(), asked.end());
            std::sort(given.begin(), given.end());
            QVERIFY2(asked == given, qPrintable(where));
            break;
        }
        case QuestionKind::Even:
        case QuestionKind::Odd: {
            const bool even = *questionKind(instruction) == QuestionKind::Even;
            const QList<qint64> n = numbersOf(question, QStringLiteral(", "));
            for (int i = 0; i < n.size(); ++i)
                QVERIFY2(a.marked.contains(i) == ((n[i] % 2 == 0) == even), qPrintable(where));
            break;
        }
        case QuestionKind::Rounding: {
            // The step starts at 10 and gains a factor of 10 per position in this list, so
            // "(yüzler)" gives 100. An empty or unknown name gives indexOf -1 and leaves 10.
            const QStringList names{"(onlar)", "(yüzler)", "(binler)", "(onbinler)", "(yüzbinler)"};
            // The value is the first space-separated field. The place name is what follows the
            // three-space gap.
            const qint64 value = question.section(QLatin1Char(' '), 0, 0).toLongLong();
            const QString name = question.section(QStringLiteral("   "), 1);
            qint64 step = 10;
            for (int i = 0; i < names.indexOf(name); ++i)
                step *= 10;
            const qint64 r = a.text.toLongLong();
            // A multiple of the place, within half of it, a half going up.
            QVERIFY2(r % step == 0 && 2 * (value - r) < step && 2 * (r - value) <= step, qPrintable(where));
            break;
        }
        }
    }
};

QTEST_MAIN(TestSayilarKey)
#include "tst_sayilar_key.moc"
