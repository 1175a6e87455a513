// Sheet codes: fields written are the fields read, the text is short and
// unambiguous, and a mistyped code or one from a newer version is refused.

#include "core/sheet/recipe.h"
#include "core/sheetcode.h"

#include <QtTest>

using namespace sheetcode;

namespace {

using Fields = std::vector<std::pair<quint64, quint64>>; // value, bound

// Puts every (value, bound) pair in order, so the Reader must take them back in the same order
// with the same bounds.
Writer writerOf(const Fields &fields)
{
    Writer w;
    for (const auto &[value, bound] : fields)
        w.put(value, bound);
    return w;
}

// A code as the windows write it: head, four settings, a date and a state.
QString typicalCode(quint64 state)
{
    // Window 1 is the header value that the mistype test later checks through openCode.
    Writer w;
    writeHead(w, 1);
    w.put(2, 5);
    w.put(7, 13);
    w.put(1, 4);
    w.put(3, 6);
    // The date is in the day/month/year form the windows write, and the answers list is empty;
    // only the state varies between callers.
    writeDraws(w, {QStringLiteral("13/12/2026"), state, {}});
    return w.text();
}

} // namespace

class TestSheetCode : public QObject
{
    Q_OBJECT

private slots:
    // Every value is below its bound. The "largest values" row uses bound minus one, up to 2^32 -
    // 1 with bound 2^32, to test the top of each range.
    void fieldsComeBackInOrder_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::newRow("one small field") << Fields{{1, 2}};
        QTest::newRow("zeros") << Fields{{0, 7}, {0, 2}, {0, 100}};
        QTest::newRow("largest values") << Fields{{6, 7}, {1, 2}, {(1ull << 32) - 1, 1ull << 32}};
        QTest::newRow("mixed") << Fields{{3, 5}, {0, 1}, {12345, 65536}, {1, 2}, {4000000000ull, 1ull << 32}, {28, 29}};
        // Forty fields of (i × 7919) mod 65536 give spread-out values below 65536; for example, i
        // = 9 gives 71271 − 65536 = 5735.
        QTest::newRow("long") << [] {
            Fields f;
            for (quint64 i = 0; i < 40; ++i)
                f.push_back({(i * 7919) % 65536, 65536});
            return f;
        }();
    }

    // atEnd after the last take shows the text holds nothing beyond the written fields.
    void fieldsComeBackInOrder()
    {
        QFETCH(Fields, fields);
        const QString text = writerOf(fields).text();
        std::optional<Reader> r = Reader::parse(text);
        QVERIFY2(r, qPrintable(text));
        for (const auto &[value, bound] : fields)
            QCOMPARE(r->take(bound), value);
        QVERIFY(r->atEnd());
    }

    // Groups of four from an alphabet without look-alikes; a usual code is
    // about fourteen characters.
    void theTextIsShortAndPlain()
    {
        // None of these characters may appear in kAlphabet, which is why the pattern below allows
        // only 2–9 and A–Z.
        for (const char *lookAlike : {"0", "O", "1", "I", "L", "U", "V"})
            QVERIFY(!QString::fromLatin1(kAlphabet).contains(QLatin1String(lookAlike)));
        const QString code = typicalCode(0x9E3779B9u);
        // Groups of four characters joined by dashes, with a final group of one to four
        // characters.
        QVERIFY2(QRegularExpression(QStringLiteral("^([2-9A-Z]{4}-)*[2-9A-Z]{1,4}$")).match(code).hasMatch(),
                 qPrintable(code));
        // The length is counted on the normalized code, so dashes are not counted toward the 12 to
        // 16 characters.
        const int characters = int(normalized(code).size());
        QVERIFY2(characters >= 12 && characters <= 16, qPrintable(code));
    }

    // Typed with small letters, blanks or without dashes it reads the same.
    void theWayItIsTypedDoesNotMatter()
    {
        const QString code = typicalCode(123456789);
        QString loose = code.toLower();
        loose.replace(QLatin1Char('-'), QLatin1Char(' '));
        QCOMPARE(normalized(loose), normalized(code));
        // Leading and trailing blanks are added as well, so parse must accept them around the
        // loosened code.
        QVERIFY(Reader::parse(QStringLiteral("  ") + loose + QStringLiteral(" ")));
    }

    // Any one character changed, and any two neighbours swapped, is refused.
    void everyMistypeIsRefused()
    {
        // Covers zero, one, the largest 32-bit value and a mid-range value, so both low and high
        // state bits take part.
        for (quint64 state : {0ull, 1ull, 4294967295ull, 2718281828ull}) {
            const QString code = normalized(typicalCode(state));
            for (int i = 0; i < code.size(); ++i) {
                // Every other alphabet letter is tried at each position; the unchanged case is
                // skipped by the comparison below.
                for (int v = 0; v < kBase; ++v) {
                    QString wrong = code;
                    wrong[i] = QLatin1Char(kAlphabet[v]);
                    if (wrong != code)
                        QVERIFY2(!Reader::parse(wrong), qPrintable(wrong));
                }
                // Swapping two equal neighbours gives the same code, so only differing pairs are
                // tested.
                if (i + 1 < code.size() && code[i] != code[i + 1]) {
                    QString swapped = code;
                    std::swap(swapped[i], swapped[i + 1]);
                    QVERIFY2(!Reader::parse(swapped), qPrintable(swapped));
                }
            }
            // One check character cannot catch every character dropped or
            // added, but the fields then no longer fit: the code is refused.
            for (const QString &other : {code.chopped(1), code.mid(1), code + QLatin1Char(kAlphabet[3])}) {
                int window = 0;
                Refusal refusal;
                std::optional<Reader> r = openCode(other, window, refusal);
                // Passes if any stage rejects the code: openCode refuses it, the header gives a
                // window other than 1, or readDraws cannot read the fields.
                QVERIFY2(!r || window != 1 || !readDraws(*r, refusal), qPrintable(other));
            }
        }
    }

    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // Each message is matched by contains, so only the given part of the refusal text is
        // fixed.
        QTest::newRow("empty") << QString() << QStringLiteral("Kod boş");
        QTest::newRow("a letter not used") << QStringLiteral("ABCD-EFGH-O") << QStringLiteral("\"O\" harfi olamaz");
        QTest::newRow("mistyped") << [] {
            QString c = typicalCode(5);
            // Replaces the first character with A, or with B if it already was A, so the code is
            // always changed.
            c[0] = c[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            return c;
        }() << QStringLiteral("yanlış yazılmış");
        QTest::newRow("newer version") << [] {
            Writer w;
            // A version field one above kVersion with bound 8, followed by one more field, so the
            // refusal comes from the version and not from a short code.
            w.put(kVersion + 1, 8);
            w.put(1, 16);
            return w.text();
        }() << QStringLiteral("daha yeni bir sürümüyle");
    }

    void refusalsSayWhy()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        // Starts at -1 so that a stale window value cannot be mistaken for a read one; only the
        // refusal is checked here.
        int window = -1;
        Refusal refusal;
        QVERIFY(!openCode(code, window, refusal));
        QVERIFY2(refusal.message.contains(message), qPrintable(refusal.message));
    }

    // What follows the settings: the date as the program writes it, the state
    // (both halves) and the dialogs' answers; a code with more is refused.
    void drawsComeBack_data()
    {
        // The date in dateRead is what comes back. A date that does not match the written form, or
        // one before 2000, comes back as no date, while an empty date comes back empty.
        QTest::addColumn<std::optional<QString>>("date");
        QTest::addColumn<quint64>("state");
        QTest::addColumn<std::vector<DialogAnswer>>("answers");
        QTest::addColumn<std::optional<QString>>("dateRead");
        QTest::newRow("usual") << std::optional<QString>(QStringLiteral("05/03/2011")) << quint64(3141592653u)
                               << std::vector<DialogAnswer>{} << std::optional<QString>(QStringLiteral("05/03/2011"));
        QTest::newRow("empty date") << std::optional<QString>(QString()) << quint64(0) << std::vector<DialogAnswer>{}
                                    << std::optional<QString>(QString());
        QTest::newRow("typed date is not carried")
            << std::optional<QString>(QStringLiteral("Pazartesi")) << quint64(7) << std::vector<DialogAnswer>{}
            << std::optional<QString>();
        QTest::newRow("date before 2000 is not carried")
            << std::optional<QString>(QStringLiteral("05/03/1999")) << quint64(7) << std::vector<DialogAnswer>{}
            << std::optional<QString>();
        // A state above 32 bits checks that both halves are carried. The answers mix flags with
        // text that has blanks and letters, which must come back exactly as given.
        QTest::newRow("high state and answers")
            << std::optional<QString>(QStringLiteral("31/12/2030")) << quint64(0xFEDCBA9876543210ull)
            << std::vector<DialogAnswer>{{true, true, {}}, {false, false, QStringLiteral("7")},
                                         {false, false, QStringLiteral(" 12 ")}, {true, false, {}},
                                         {false, false, QStringLiteral("yedi")}}
            << std::optional<QString>(QStringLiteral("31/12/2030"));
    }

    void drawsComeBack()
    {
        QFETCH(std::optional<QString>, date);
        QFETCH(quint64, state);
        QFETCH(std::vector<DialogAnswer>, answers);
        QFETCH(std::optional<QString>, dateRead);
        Writer w;
        writeHead(w, 9);
        writeDraws(w, {date, state, answers});
        int window = 0;
        Refusal refusal;
        std::optional<Reader> r = openCode(w.text(), window, refusal);
        QVERIFY2(r, qPrintable(refusal.message));
        QCOMPARE(window, 9);
        const std::optional<Draws> d = readDraws(*r, refusal);
        QVERIFY2(d, qPrintable(refusal.message));
        QCOMPARE(d->date, dateRead);
        QCOMPARE(d->state, state);
        QVERIFY(d->answers == answers);

        // One extra field after the draws: openCode still accepts the code, but readDraws must
        // refuse it.
        Writer longer = w;
        longer.put(1, 2);
        r = openCode(longer.text(), window, refusal);
        QVERIFY(r);
        QVERIFY(!readDraws(*r, refusal));
        QVERIFY(refusal.message.contains(QStringLiteral("okunamadı")));
    }

    // Text fields: numbers take the room their length allows, any other text
    // comes back as typed.
    void textFieldsComeBack()
    {
        // Covers empty text, numbers with and without leading zeros, a sign, mixed text, non-ASCII
        // letters and 2^32.
        for (const QString &text : {QString(), QStringLiteral("0"), QStringLiteral("99"), QStringLiteral("007"),
                                    QStringLiteral("-5"), QStringLiteral("12a"), QStringLiteral("Çağrı ışık"),
                                    QStringLiteral("4294967296")}) {
            Writer w;
            writeText(w, text, 2);
            writeText(w, text, 0);
            // Both writeText calls with their different last argument must read back as the same
            // text, each with the argument it was written with.
            Reader r = *Reader::parse(w.text());
            QCOMPARE(readText(r, 2), text);
            QCOMPARE(readText(r, 0), text);
            QVERIFY(r.atEnd());
        }
    }
};

QTEST_GUILESS_MAIN(TestSheetCode)
#include "tst_sheetcode.moc"
