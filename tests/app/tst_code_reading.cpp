// Codes are read without any window: each topic's settings come back from
// their fields, a code with any one character dropped, added, changed, or two
// neighbours swapped, is refused, and no two topics share a number.

#include "app/opencode.h"
#include "app/topics.h"
#include "core/topic.h"
#include "core/random.h"
#include "core/sheet/recipe.h"
#include "core/sheetcode.h"

#include <QtTest>

#include <set>

namespace code_reading {

using namespace sheetcode;

// Settings a window can show: each list at one of the items its field gives
// after the choices before it, check boxes at random, text fields a number
// that fits them.
QStringList someValues(const TopicCode &topic, RandomSource &rng)
{
    QStringList values;
    for (const Field &f : topic.fields) {
        switch (f.kind) {
        case Field::Kind::List: {
            const QStringList items = f.items(values);
            values << (items.isEmpty() ? QString() : items.at(rng.RastgeleBasit(int32_t(items.size()))));
            break;
        }
        case Field::Kind::Check:
            values << QString::number(rng.RastgeleBasit(2));
            break;
        case Field::Kind::Text: {
            int limit = 1;
            for (int i = 0; i < f.maxLength; ++i)
                limit *= 10;
            values << QString::number(rng.RastgeleBasit(limit));
            break;
        }
        }
    }
    return values;
}

Draws someDraws(RandomSource &rng, int n)
{
    static const QStringList dates{QStringLiteral("05/03/2011"), QString(), QStringLiteral("12.03.2011"),
                                   QStringLiteral("Pazartesi, 5 Mart"), QStringLiteral("31/12/2030")};
    Draws d;
    d.date = dates.at(n % dates.size());
    d.state = uint64_t(rng.draw31()) << (n % 3 == 2 ? 33 : 0) | rng.draw31();
    if (n % 4 == 3)
        d.answers = {{true, true, {}}, {false, false, QStringLiteral("7")}};
    return d;
}

// Every text one slip away from `code`: a character dropped, added, changed,
// or two neighbours swapped.
QStringList slipsOf(const QString &code)
{
    QStringList slips;
    for (int i = 0; i <= code.size(); ++i) {
        if (i < code.size())
            slips << QString(code).remove(i, 1);
        for (const char *c = kAlphabet; *c; ++c) {
            slips << QString(code).insert(i, QLatin1Char(*c));
            if (i < code.size() && code.at(i) != QLatin1Char(*c)) {
                QString changed = code;
                changed[i] = QLatin1Char(*c);
                slips << changed;
            }
        }
        if (i + 1 < code.size() && code.at(i) != code.at(i + 1)) {
            QString swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            slips << swapped;
        }
    }
    return slips;
}

} // namespace code_reading

class TestCodeReading : public QObject
{
    Q_OBJECT

private slots:
    // One record per topic: no two share a number in codes or a window, and
    // the code reader knows every topic by its record.
    void topicsNeverShareANumber()
    {
        std::set<int> numbers;
        std::set<QString> windows;
        for (const TopicInfo *t : topics()) {
            QVERIFY(t->code);
            QVERIFY2((t->key || (t->answers && t->paintedKey)) && t->window && !t->caption.isEmpty(),
                     qPrintable(t->className()));
            QVERIFY2(t->code->number > 0 && t->code->number < 16, qPrintable(t->className()));
            QVERIFY2(numbers.insert(t->code->number).second, qPrintable(t->className()));
            QVERIFY2(windows.insert(t->className()).second, qPrintable(t->className()));
        }
        QCOMPARE(numbers.size(), size_t(9));
        QCOMPARE(sheetTopics().size(), topics().size());
    }

    // Settings, date line as typed, state and answers come back as written,
    // and the code starts with "2".
    void settingsComeBackFromTheirFields_data()
    {
        QTest::addColumn<int>("topic");
        for (size_t i = 0; i < sheetTopics().size(); ++i)
            QTest::newRow(qPrintable(sheetTopics()[i]->window)) << int(i);
    }

    void settingsComeBackFromTheirFields()
    {
        QFETCH(int, topic);
        const sheetcode::TopicCode &t = *sheetTopics().at(size_t(topic));
        RandomSource rng;
        rng.seed(uint32_t(1000 + topic));
        for (int n = 0; n < 200; ++n) {
            const QStringList values = code_reading::someValues(t, rng);
            const sheetcode::Draws draws = code_reading::someDraws(rng, n);
            const QString code = sheetcode::sheetCodeOf(t, values, draws);
            QVERIFY2(code.startsWith(QLatin1Char('2')), qPrintable(values.join(QLatin1Char('|'))));
            sheetcode::Refusal refusal;
            const std::optional<sheetcode::ReadCode> read =
                sheetcode::readSheetCode(code.toLower().replace(QLatin1Char('-'), QLatin1Char(' ')), sheetTopics(),
                                         refusal);
            QVERIFY2(read, qPrintable(code + QLatin1Char(' ') + refusal.message));
            QCOMPARE(read->topic, &t);
            QCOMPARE(read->version, sheetcode::kVersion);
            QCOMPARE(read->values, values);
            QCOMPARE(read->draws.date, draws.date);
            QCOMPARE(read->draws.state, draws.state);
            QVERIFY(read->draws.answers == draws.answers);
        }
    }

    // A value no choice gives (an item not in its list, a text longer than
    // its field) makes no code rather than one for other settings.
    void settingsNoWindowShowsHaveNoCode()
    {
        for (const sheetcode::TopicCode *t : sheetTopics()) {
            RandomSource rng;
            rng.seed(7);
            QStringList values = code_reading::someValues(*t, rng);
            const int field = int(t->fields.size()) - 1;
            values[field] = QStringLiteral("Yok böyle bir seçenek 12345");
            QVERIFY2(sheetcode::sheetCodeOf(*t, values, {QString(), 1, {}}).isEmpty(), qPrintable(t->window));
            values.removeLast();
            QVERIFY(sheetcode::sheetCodeOf(*t, values, {QString(), 1, {}}).isEmpty());
        }
    }

    // Every slip of the keyboard in a code is refused, whatever the topic.
    void everySlipIsRefused_data()
    {
        QTest::addColumn<int>("topic");
        for (size_t i = 0; i < sheetTopics().size(); ++i)
            QTest::newRow(qPrintable(sheetTopics()[i]->window)) << int(i);
    }

    void everySlipIsRefused()
    {
        QFETCH(int, topic);
        const sheetcode::TopicCode &t = *sheetTopics().at(size_t(topic));
        RandomSource rng;
        rng.seed(uint32_t(77 + topic));
        for (int n = 0; n < 6; ++n) {
            const QString code =
                sheetcode::normalized(sheetcode::sheetCodeOf(t, code_reading::someValues(t, rng),
                                                             code_reading::someDraws(rng, n)));
            for (const QString &slip : code_reading::slipsOf(code)) {
                sheetcode::Refusal refusal;
                QVERIFY2(!sheetcode::readSheetCode(slip, sheetTopics(), refusal),
                         qPrintable(code + QStringLiteral(" → ") + slip));
                QVERIFY(!refusal.message.isEmpty());
            }
        }
    }

    // A character outside the alphabet is named with its place as typed.
    void aBadCharacterIsPlaced()
    {
        sheetcode::Refusal refusal;
        QVERIFY(!sheetcode::readSheetCode(QStringLiteral("2ABC-D0FG-HJ"), sheetTopics(), refusal));
        QCOMPARE(refusal.position, 6);
        QVERIFY2(refusal.message.contains(QStringLiteral("\"0\"")), qPrintable(refusal.message));
        QVERIFY(!sheetcode::readSheetCode(QStringLiteral("AB O"), sheetTopics(), refusal));
        QCOMPARE(refusal.position, 3);
    }
};

QTEST_GUILESS_MAIN(TestCodeReading)
#include "tst_code_reading.moc"
