#pragma once

// Exact draws of the four operations kinds: a kind's sheet is drawn a second
// time, from the same seed, by reference draws written from the kind's rules;
// both must give the same table, the same rule and the same final random
// state (no draw more, none less, none reordered).

#include "dortislem_testsupport.h"

#include <functional>

namespace draworder {

using namespace dortislemtest;

// What a reference is told: the option numbers as selected (l2 not yet
// lowered), the yes of the "E"/"H" list or of the kind's yes/no question, the
// number the sheet is drawn with after a number question, and the layout.
struct Opts
{
    int l1 = 0;
    int l2 = 0;
    bool yes = false;
    int number = 0;
    bool rowForm = false;
};

// The rule width a reference expects (0: none), and how often the rare rule
// a row is about came into play over the sheet.
struct Ref
{
    int width = 0;
    int exercised = 0;
};

using Reference = std::function<Ref(RandomSource &, QuestionTable &, const Opts &)>;

} // namespace draworder

Q_DECLARE_METATYPE(draworder::Reference)
Q_DECLARE_METATYPE(draworder::Opts)

namespace draworder {

inline int pow10(int n)
{
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Exactly n digits, drawn until the value reaches 10^(n-1).
inline int exactDigits(RandomSource &r, int n)
{
    int x;
    do
        x = r.Rastgele(pow10(n));
    while (x < pow10(n - 1));
    return x;
}

inline QString stars(int n)
{
    QString s = QStringLiteral("*");
    while (--n > 0)
        s += QStringLiteral(" *");
    return s;
}

inline QString text(const std::vector<int> &unitsFirst)
{
    QString s;
    for (auto it = unitsFirst.rbegin(); it != unitsFirst.rend(); ++it)
        s += QChar(u'0' + *it);
    return s;
}

inline void put(QuestionTable &t, int slot, const QString &a, const QString &b, const char *op)
{
    t(0, slot) = a;
    t(1, slot) = b;
    t(3, slot) = a + QString::fromUtf8(op) + b + QStringLiteral(" =");
}

inline void put(QuestionTable &t, int slot, int a, int b, const char *op)
{
    put(t, slot, QString::number(a), QString::number(b), op);
}

// Rows 0..2 with the term k hides, row 3 read from them.
inline void putMissing(QuestionTable &t, int slot, int a, int b, int c, int k, const QString &m1, const QString &m2,
    const QString &resultMask, const char *op)
{
    t(0, slot) = k == 1 ? m1 : QString::number(a);
    t(1, slot) = k == 2 ? m2 : QString::number(b);
    t(2, slot) = k == 0 ? resultMask : QString::number(c);
    t(3, slot) = t(0, slot) + QString::fromUtf8(op) + t(1, slot) + QStringLiteral(" = ") + t(2, slot);
}

inline void addColumns()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("s1");
    QTest::addColumn<QString>("s2");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Reference>("reference");
    QTest::addColumn<Opts>("opts");
    QTest::addColumn<bool>("exercised"); // the row's rare rule occurs over the seeds
}

inline void addRow(const char *name, const QString &operation, const char *kind, const char *s1, const char *s2,
    const QStringList &answers, const QString &layout, const Reference &ref, Opts o, bool exercised = false)
{
    o.rowForm = layout == RowFormItem;
    QTest::newRow(name) << operation << QString::fromUtf8(kind) << QString::fromUtf8(s1) << QString::fromUtf8(s2)
                        << answers << layout << ref << o << exercised;
}

// The body of a sameDraws test over the columns of addColumns(), seeds 1..40.
// Every scripted answer must have been asked for.
inline void checkSameDraws()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(QString, s1);
    QFETCH(QString, s2);
    QFETCH(QStringList, answers);
    QFETCH(QString, layout);
    QFETCH(Reference, reference);
    QFETCH(Opts, opts);
    QFETCH(bool, exercised);
    const QString sign = operation == QStringLiteral("Toplama") ? "+" : operation == QStringLiteral("Çıkarma") ? "-" : "x";
    int rare = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        RandomSource rng, expectedRng;
        rng.seed(seed);
        expectedRng.seed(seed);
        QuestionTable table(kRowCount, kQuestionCount + 1), expected(kRowCount, kQuestionCount + 1);
        ScriptedDialogs dialogs;
        for (const auto &a : answers)
            dialogs.answers.push_back(a);
        const OperationSheet page = *generate(rng, { operation, kind, s1, s2, layout }, dialogs);
        table = page.SoruMetinleri;
        const RuleLine result = page.rule;
        const Ref ref = reference(expectedRng, expected, opts);
        rare += ref.exercised;
        QVERIFY(dialogs.answers.empty());
        for (int slot = 1; slot <= 100; ++slot) {
            for (int row = 0; row < kRowCount; ++row)
                QCOMPARE(table(row, slot), expected(row, slot));
        }
        QVERIFY(table == expected);
        QCOMPARE(rng.state(), expectedRng.state());
        QCOMPARE(result.hasRule, ref.width != 0);
        if (ref.width) {
            QCOMPARE(result.ruleWidth, ref.width);
            QCOMPARE(result.ruleSign, sign);
        }
    }
    if (exercised)
        QVERIFY2(rare > 0, "the rare rule never came into play");
}

} // namespace draworder
