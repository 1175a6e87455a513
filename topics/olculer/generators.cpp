#include "topics/olculer/generators.h"
#include "topics/olculer/generators_common.h"

#include "core/random.h"
#include "core/sheet/linepage.h"

namespace olculer {

using namespace detail;

namespace {

// (R(range) + 1) × factor, then the unit text.
QString tek(RandomSource &rng, int range, int factor, const QString &rest)
{
    const int a = (rng.Rastgele(range) + 1) * factor;
    return n(a) + rest;
}

// a = R(aRange) + 1, b = R(bRange) + 1: a, the middle text, b, the end text.
QString toplam(RandomSource &rng, int aRange, int bRange, const QString &middle, const QString &end)
{
    const int a = rng.Rastgele(aRange) + 1;
    const int b = rng.Rastgele(bRange) + 1;
    return n(a) + middle + n(b) + end;
}

// a = R(aRange) + 1, b = R(bRange) + 1: the amount factor × a + b, then the text.
QString bolunmus(RandomSource &rng, int aRange, int bRange, int factor, const QString &rest)
{
    const int a = rng.Rastgele(aRange) + 1;
    const int b = rng.Rastgele(bRange) + 1;
    return n(factor * a + b) + rest;
}

} // namespace

QString &exercise(QuestionTable &table, int i)
{
    const int column = i <= RowsPerColumn ? 0 : 1;
    return lineQuestion(table, LineTable::TwoFields, column, i - column * RowsPerColumn);
}

QString kutleBasit(RandomSource &rng)
{
    switch (rng.Rastgele(5) + 1) {
    case 1: return tek(rng, 100, 1, QStringLiteral(" kg = ........ g "));
    case 2: return tek(rng, 100, 1000, QStringLiteral(" g = ........ kg "));
    case 3: return toplam(rng, 10, 1000, QStringLiteral(" kg + "), QStringLiteral(" g = ........ g "));
    case 4: return bolunmus(rng, 10, 1000, 1000, QStringLiteral(" g = ........ kg + ........ g "));
    default: return tek(rng, 10, 1, QStringLiteral(" kg'ın yarısı kaç g'dır?"));
    }
}

QString kutleZor(RandomSource &rng)
{
    switch (rng.Rastgele(6) + 1) {
    case 1: return tek(rng, 100, 1, QStringLiteral(" t = ........ kg "));
    case 2: return tek(rng, 100, 1000, QStringLiteral(" kg = ........ t "));
    case 3: return toplam(rng, 10, 1000, QStringLiteral(" t + "), QStringLiteral(" kg = ........ kg "));
    case 4: return bolunmus(rng, 10, 1000, 1000, QStringLiteral(" kg = ........ t + ........ kg "));
    case 5: return tek(rng, 10, 1, QStringLiteral(" kg'ın yarısı kaç g'dır?"));
    default: return tek(rng, 10, 1, QStringLiteral(" t'un yarısı kaç kg'dır?"));
    }
}

QString zamanBasit(RandomSource &rng)
{
    switch (rng.Rastgele(8) + 1) {
    case 1: return tek(rng, 10, 1, QStringLiteral(" gün = ........ saat "));
    case 2: return tek(rng, 10, 24, QStringLiteral(" saat = ........ gün "));
    case 3: return tek(rng, 10, 1, QStringLiteral(" saat = ........ dakika "));
    case 4: return tek(rng, 10, 60, QStringLiteral(" dakika = ........ saat "));
    case 5: return toplam(rng, 9, 59, QStringLiteral(" saat + "), QStringLiteral(" dakika = ........ dakika "));
    case 6: return bolunmus(rng, 9, 59, 60, QStringLiteral(" dakika = ........ saat + ........ dakika "));
    case 7: return tek(rng, 9, 1, QStringLiteral(" saatin yarısı kaç dakikadır?"));
    default: return tek(rng, 9, 1, QStringLiteral(" günün yarısı kaç saattir?"));
    }
}

QString zamanZor(RandomSource &rng)
{
    switch (rng.Rastgele(18) + 1) {
    case 1: return tek(rng, 10, 1, QStringLiteral(" gün = ........ sa "));
    case 2: return tek(rng, 10, 24, QStringLiteral(" sa = ........ gün "));
    case 3: return tek(rng, 10, 1, QStringLiteral(" sa = ........ dk "));
    case 4: return tek(rng, 10, 60, QStringLiteral(" dk = ........ sa "));
    case 5: return tek(rng, 10, 1, QStringLiteral(" dk = ........ sn "));
    case 6: return tek(rng, 10, 60, QStringLiteral(" sn = ........ dk "));
    case 7: return tek(rng, 10, 1, QStringLiteral(" sa = ........ sn "));
    // The sheet asks for multiples of 1440 seconds here, not of 3600.
    case 8: return tek(rng, 10, 1440, QStringLiteral(" sn = ........ sa "));
    case 9: return tek(rng, 10, 1, QStringLiteral(" yıl = ........ ay "));
    case 10: return tek(rng, 10, 12, QStringLiteral(" ay = ........ yıl "));
    case 11: return tek(rng, 10, 1, QStringLiteral(" ay = ........ gün "));
    case 12: return tek(rng, 10, 30, QStringLiteral(" gün = ........ ay "));
    case 13: return tek(rng, 10, 1, QStringLiteral(" hafta = ........ gün "));
    case 14: return tek(rng, 10, 7, QStringLiteral(" gün = ........ hafta "));
    case 15: return toplam(rng, 9, 23, QStringLiteral(" gün + "), QStringLiteral(" sa = ........ sa "));
    case 16: return bolunmus(rng, 9, 29, 30, QStringLiteral(" gün = ........ ay + ........ gün "));
    case 17: return tek(rng, 9, 1, QStringLiteral(" ayın yarısı kaç gündür?"));
    default: return tek(rng, 9, 1, QStringLiteral(" yılın yarısı kaç gündür?"));
    }
}

QString siviBasit(RandomSource &rng)
{
    switch (rng.Rastgele(5) + 1) {
    case 1: return tek(rng, 100, 1, QStringLiteral(" L = ........ mL "));
    case 2: return tek(rng, 100, 1000, QStringLiteral(" mL = ........ L "));
    case 3: return toplam(rng, 10, 1000, QStringLiteral(" L + "), QStringLiteral(" mL = ........ mL "));
    case 4: return bolunmus(rng, 10, 1000, 1000, QStringLiteral(" mL = ........ L + ........ mL "));
    default: return tek(rng, 10, 1, QStringLiteral(" L'nin yarısı kaç mL'dir?"));
    }
}

namespace {

using ExerciseMaker = QString (*)(RandomSource &);

Sheet exerciseSheet(RandomSource &rng, ExerciseMaker make)
{
    Sheet sheet{makeLineTable(LineTable::TwoFields), QStringLiteral("Aşağıdaki alıştırmaları yapınız.")};
    for (int i = 1; i <= ExerciseCount; ++i)
        exercise(sheet.SoruMetinleri, i) = make(rng);
    return sheet;
}

} // namespace

Sheet generateUzunlukBasit(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, uzunlukBasit);
}

Sheet generateUzunlukOrta(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, uzunlukOrta);
}

Sheet generateUzunlukZor(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, uzunlukZor);
}

Sheet generateKutleBasit(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, kutleBasit);
}

Sheet generateKutleZor(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, kutleZor);
}

Sheet generateZamanBasit(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, zamanBasit);
}

Sheet generateZamanZor(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, zamanZor);
}

Sheet generateSiviBasit(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, siviBasit);
}

const KindTable<Options> &kinds()
{
    const QString uzunluk = QStringLiteral("Uzunluk Ölçüleri");
    const QString zaman = QStringLiteral("Zaman Ölçüleri");
    const QString kutle = QStringLiteral("Kütle Ölçüleri");
    const QString sivi = QStringLiteral("Sıvı Ölçüleri");
    const QString basit = QStringLiteral("Basit");
    const QString orta = QStringLiteral("Orta");
    const QString zor = QStringLiteral("Zor");
    static const KindTable<Options> table = {
        {{uzunluk, basit}, generateUzunlukBasit}, {{uzunluk, orta}, generateUzunlukOrta},
        {{uzunluk, zor}, generateUzunlukZor},     {{zaman, basit}, generateZamanBasit},
        {{zaman, zor}, generateZamanZor},         {{kutle, basit}, generateKutleBasit},
        {{kutle, zor}, generateKutleZor},         {{sivi, basit}, generateSiviBasit},
    };
    return table;
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run({options.olcu, options.seviye}, rng, options, dialogs);
}

} // namespace olculer
