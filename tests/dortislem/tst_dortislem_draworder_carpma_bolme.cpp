// The exact draws of the multiplication and division kinds, against
// reference draws written from each kind's rules (see dortislem_draworder.h).
// Multiplication without carry and advanced division are pinned the same way
// in tst_dortislem_generators.cpp.

#include "dortislem_draworder.h"

using namespace draworder;

namespace {

// The operation texts for this file's rows, passed to addRow ahead of each kind name.
const QString Multiplication = QStringLiteral("Çarpma");
const QString Division = QStringLiteral("Bölme");

// ---- multiplication and division

Ref refSingleDigitMultiplication(RandomSource &r, QuestionTable &t, const Opts &o)
{
    // Each reference fills slots 1 to 100 in order and draws exactly as many numbers per slot as
    // the kind does, so a single extra or missing draw shifts every later slot.
    for (int slot = 1; slot <= 100; ++slot) {
        // Rastgele(n) yields 0..n-1, as the ranges stated in tst_dortislem_generators.cpp show.
        // With zeros (yes) the first factor runs 0..l1; without, it runs 1..l1. For l1 = 2 that is
        // 0..2 against 1..2.
        const int a = o.yes ? r.Rastgele(o.l1 + 1) : r.Rastgele(o.l1) + 1;
        // Without zeros the second factor starts at 2, so l1 = 9 gives 2..9 and l1 = 2 always
        // gives 2, though the draw is still made.
        const int b = o.yes ? r.Rastgele(o.l1 + 1) : r.Rastgele(o.l1 - 1) + 2;
        put(t, slot, a, b, " x ");
    }
    return { 30 };
}

Ref refTimesTable(RandomSource &r, QuestionTable &t, const Opts &o)
{
    for (int slot = 1; slot <= 100; ++slot) {
        // With zeros the first factor runs 0..10, otherwise 2..10. The second factor, 2..l1, is
        // drawn after it in the put call.
        const int a = o.yes ? r.Rastgele(11) : r.Rastgele(9) + 2;
        put(t, slot, a, r.Rastgele(o.l1 - 1) + 2, " x ");
    }
    return { 30 };
}

Ref refTimesTableOfOneDigit(RandomSource &r, QuestionTable &t, const Opts &o)
{
    // Only one draw per slot, because the second factor is l1 itself. The table of 7 puts 7 in
    // every slot.
    for (int slot = 1; slot <= 100; ++slot)
        put(t, slot, o.yes ? r.Rastgele(11) : r.Rastgele(9) + 2, o.l1, " x ");
    return { 30 };
}

Ref refCarryBySingleDigit(RandomSource &r, QuestionTable &t, const Opts &o)
{
    for (int slot = 1; slot <= 100; ++slot) {
        // The second factor runs 2..l2, so the "2 digits by up to 2" row always multiplies by 2
        // while still spending a draw on it.
        const int a = exactDigits(r, o.l1);
        put(t, slot, a, r.Rastgele(o.l2 - 1) + 2, " x ");
    }
    // The first Ref value is 10·l1+22: 42 for two digits and 62 for four.
    return { 10 * o.l1 + 22 };
}

// Counts the slots where the second factor is the larger one and goes on top.
Ref refMultiDigitSimple(RandomSource &r, QuestionTable &t, const Opts &o)
{
    // The value follows the longer factor, so 3 by 4 gives 62.
    Ref ref { 10 * std::max(o.l1, o.l2) + 22 };
    // m is the largest allowed digit. The rows pass the answer 3, or 5 when the answer is 12 or
    // cancel.
    const int m = o.number;
    // Every digit but the last is drawn from 0..m and the last from 1..m, so the last digit is
    // never zero. With m = 3 and n = 2, the first digit is 0..3 and the second 1..3, and text
    // turns the vector into the factor.
    const auto smallDigits = [&](int n) {
        std::vector<int> d(n);
        for (int p = 0; p + 1 < n; ++p)
            d[p] = r.Rastgele(m + 1);
        d.back() = r.Rastgele(m) + 1;
        return text(d).toInt();
    };
    for (int slot = 1; slot <= 100; ++slot) {
        const int x = smallDigits(o.l1);
        const int y = smallDigits(o.l2);
        // Ties count too: x = 21 and y = 21 adds one and puts y first. With 3 by 2 digits the
        // count can stay at zero.
        ref.exercised += x <= y;
        // The strictly larger first factor leads. In every other case y is written first.
        if (y < x)
            put(t, slot, x, y, " x ");
        else
            put(t, slot, y, x, " x ");
    }
    return ref;
}

Ref refMultiDigitCarry(RandomSource &r, QuestionTable &t, const Opts &o)
{
    // Same width rule as the simple kind: the longer factor sets the first Ref value.
    Ref ref { 10 * std::max(o.l1, o.l2) + 22 };
    for (int slot = 1; slot <= 100; ++slot) {
        const int x = exactDigits(r, o.l1);
        const int y = exactDigits(r, o.l2);
        // Here too a tie counts and sends y to the top, so 2 by 2 rows can raise the count.
        ref.exercised += x <= y;
        if (x <= y)
            put(t, slot, y, x, " x ");
        else
            put(t, slot, x, y, " x ");
    }
    return ref;
}

Ref refShortcutMultiplication(RandomSource &r, QuestionTable &t, const Opts &o)
{
    for (int slot = 1; slot <= 100; ++slot) {
        const int a = exactDigits(r, o.l1);
        // k runs 1..3. With yes the second factor is pow10(k); otherwise a further draw of 1..5
        // multiplies it, so k = 2 with a draw of 2 gives 3·pow10(2).
        const int k = r.Rastgele(3) + 1;
        const int b = o.yes ? pow10(k) : (r.Rastgele(5) + 1) * pow10(k);
        put(t, slot, a, b, " x ");
    }
    return {};
}

Ref refMissingTermMultiplication(RandomSource &r, QuestionTable &t, const Opts &o)
{
    // In row form both masks are dots. In column form m1 comes from stars(l1), and m2 is a single
    // star because the second factor, 2..l2 with l2 at most 9, has one digit.
    const QString m1 = o.rowForm ? QStringLiteral(".....") : stars(o.l1);
    const QString m2 = o.rowForm ? QStringLiteral(".....") : QStringLiteral("*");
    for (int slot = 1; slot <= 100; ++slot) {
        const int a = exactDigits(r, o.l1);
        const int b = r.Rastgele(o.l2 - 1) + 2;
        // k runs 0..2 and is drawn after both factors, before putMissing is called.
        const int k = r.Rastgele(3);
        // Only column form can gain the extra " *", and only when the product reaches pow10(l1).
        const QString productMask = !o.rowForm && a * b >= pow10(o.l1) ? m1 + QStringLiteral(" *") : m1;
        putMissing(t, slot, a, b, a * b, k, m1, m2, productMask, " x ");
    }
    return { 10 * o.l1 + 22 };
}

Ref refBasicDivision(RandomSource &r, QuestionTable &t, const Opts &o)
{
    for (int slot = 1; slot <= 100; ++slot) {
        // Divisor 2..l1, then quotient 2..l2, then a remainder below the divisor only with yes.
        // The dividend is rebuilt as d·q+rem: d = 4, q = 7, rem = 3 gives 31 ÷ 4.
        const int d = r.Rastgele(o.l1 - 1) + 2;
        const int q = r.Rastgele(o.l2 - 1) + 2;
        // Without remainders no draw is made here, so exact and remainder sheets from one seed
        // part after the quotient.
        const int rem = o.yes ? r.Rastgele(d) : 0;
        put(t, slot, d * q + rem, d, " ÷ ");
    }
    return {};
}

} // namespace

class TestDortIslemDrawOrderCarpmaBolme : public QObject
{
    Q_OBJECT
private slots:
    void sameDraws_data();
    // Each data row is checked by checkSameDraws from dortislem_draworder.h.
    void sameDraws() { checkSameDraws(); }
};

void TestDortIslemDrawOrderCarpmaBolme::sameDraws_data()
{
    // A row gives its name, the operation, the kind, the two list texts, the scripted answers, the
    // form, the reference and its Opts. The Opts repeat the lists as numbers: l1, l2, yes, then
    // number.
    addColumns();
    const QString col = ColumnFormItem, row = RowFormItem;
    // none scripts no answers. yes and no answer the remainder question of the division rows.
    const QStringList none, yes { "yes" }, no { "no" };
    const char *singleDigits = "Tek Basamaklı Sayılarla";
    addRow("single-digit multiplication up to 2 without zeros", Multiplication, singleDigits, "2", "H", none, col,
        refSingleDigitMultiplication, { 2, 0, false });
    addRow("single-digit multiplication up to 9 with zeros", Multiplication, singleDigits, "9", "E", none, row, refSingleDigitMultiplication,
        { 9, 0, true });
    addRow("times table up to 2", Multiplication, "Çarpım Tablosu", "2", "H", none, col, refTimesTable, { 2, 0, false });
    addRow("times table up to 9 with zeros", Multiplication, "Çarpım Tablosu", "9", "E", none, col, refTimesTable,
        { 9, 0, true });
    addRow("table of 7", Multiplication, "Rakama Özel Çarpım Tablosu", "7", "H", none, col, refTimesTableOfOneDigit,
        { 7, 0, false });
    addRow("table of 3 with zeros", Multiplication, "Rakama Özel Çarpım Tablosu", "3", "E", none, row,
        refTimesTableOfOneDigit, { 3, 0, true });
    const char *singleCarry = "Tek basamaklı sayı ile eldeli";
    addRow("2 digits by up to 2", Multiplication, singleCarry, "2", "2", none, col, refCarryBySingleDigit, { 2, 2 });
    addRow("4 digits by up to 9", Multiplication, singleCarry, "4", "9", none, col, refCarryBySingleDigit, { 4, 9 });
    const char *basit = "Çok basamaklı sayılarla basit";
    addRow("small digits up to 3, 3 by 2", Multiplication, basit, "3", "2", { "3" }, col, refMultiDigitSimple,
        { 3, 2, false, 3 });
    // 12 is above the digit range, so the reference is given the fallback 5 as number.
    addRow("small digits, 12 falls back to 5, 4 by 4", Multiplication, basit, "4", "4", { "12" }, col, refMultiDigitSimple,
        { 4, 4, false, 5 }, true);
    // Lists 3 and 4 reach the reference unchanged: the second factor may be longer here.
    addRow("small digits, cancel keeps 5, 3 by 4 not lowered", Multiplication, basit, "3", "4", { "cancel" }, col,
        refMultiDigitSimple, { 3, 4, false, 5 }, true);
    const char *manyCarries = "Çok basamaklı sayılarla eldeli";
    addRow("any digits 3 by 2", Multiplication, manyCarries, "3", "2", none, col, refMultiDigitCarry, { 3, 2 });
    addRow("any digits 2 by 2, second on top when not smaller", Multiplication, manyCarries, "2", "2", none, col,
        refMultiDigitCarry, { 2, 2 }, true);
    // Row form with 2 by 4: the four-digit factor is usually the larger and then goes on top.
    addRow("any digits 2 by 4, not lowered", Multiplication, manyCarries, "2", "4", none, row, refMultiDigitCarry, { 2, 4 },
        true);
    const char *kisa = "Kısa yoldan çarpma";
    addRow("shortcut, 2 digits by powers of ten", Multiplication, kisa, "2", "E", none, row, refShortcutMultiplication,
        { 2, 0, true });
    addRow("shortcut, 4 digits by multiples", Multiplication, kisa, "4", "H", none, row, refShortcutMultiplication, { 4, 0, false });
    const char *verM = "Verilmeyenli çarpma";
    addRow("missing factor 2 by up to 9", Multiplication, verM, "2", "9", none, col, refMissingTermMultiplication, { 2, 9 });
    addRow("missing factor 4 by up to 2", Multiplication, verM, "4", "2", none, col, refMissingTermMultiplication, { 4, 2 });
    addRow("missing factor 3 by up to 5, row form", Multiplication, verM, "3", "5", none, row, refMissingTermMultiplication, { 3, 5 });

    const char *basic = "Temel bölme (2-3. sınıf)";
    // H or no as the list value pairs with yes false in the Opts, and E or yes with true.
    addRow("basic division, exact", Division, basic, "5", "5", no, col, refBasicDivision, { 5, 5, false });
    addRow("basic division, with remainders", Division, basic, "9", "9", yes, col, refBasicDivision, { 9, 9, true });
    addRow("basic division by 2 up to 3, with remainders", Division, basic, "2", "3", yes, row, refBasicDivision,
        { 2, 3, true });
}

QTEST_GUILESS_MAIN(TestDortIslemDrawOrderCarpmaBolme)
#include "tst_dortislem_draworder_carpma_bolme.moc"
