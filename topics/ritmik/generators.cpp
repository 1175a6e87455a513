#include "topics/ritmik/generators.h"

#include "core/brand.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"

#include <vector>

namespace ritmik {

const QString NoStepChosenMessage = QStringLiteral("Ritmik saymalardan en az birini seçmek zorundasınız.");
const QString SmallestNumberMessage = QStringLiteral("Küçük sayınız çok küçük değil mi?");
const QString LargestNumberMessage = QStringLiteral("En büyük sayınız daha büyük olmalı.");

const QStringList &directionItems()
{
    static const QStringList items{QStringLiteral("Sadece ileri say"), QStringLiteral("Sadece geri say"),
                                   QStringLiteral("Karışık say")};
    return items;
}

const QStringList &formItems()
{
    static const QStringList items{QStringLiteral("Sadece katlar olsun"), QStringLiteral("Karışık olsun")};
    return items;
}

const QStringList &stepCaptions()
{
    static const QStringList items{QStringLiteral("1'er"),  QStringLiteral("2'şer"), QStringLiteral("3'er"),
                                   QStringLiteral("4'er"),  QStringLiteral("5'er"),  QStringLiteral("6'şar"),
                                   QStringLiteral("7'şer"), QStringLiteral("8'er"),  QStringLiteral("9'ar"),
                                   QStringLiteral("10'ar")};
    return items;
}

Direction directionFromText(const QString &text)
{
    const int i = int(directionItems().indexOf(text));
    if (i < 0)
        throw ConversionError(QStringLiteral("\"%1\" bir yön değil.").arg(text));
    return Direction(i);
}

NumberForm formFromText(const QString &text)
{
    const int i = int(formItems().indexOf(text));
    if (i < 0)
        throw ConversionError(QStringLiteral("\"%1\" bir biçim değil.").arg(text));
    return NumberForm(i);
}

namespace {

// A first term equal to one of the two rows before it is drawn again. When
// the row's case offers no other first term (only "10'ar" from 0 to 80
// counting up from multiples: 10 or 20) the repeat stands instead of drawing
// for ever; the bound on tries is a second guard that no case that can end
// ever reaches.
constexpr int FirstTermAttemptLimit = 10000;

struct CountState
{
    int W;
    int s;
    bool forward;
    bool multiples;

    // Up: (Rastgele(W/s/3) + 1) x s; down: (Rastgele((W/s)/2) + (W/s)/2 + 1) x s.
    int count() const { return forward ? W / s / 3 : (W / s) / 2; }
    int base() const { return forward ? 0 : (W / s) / 2; }
};

// Free starts add Rastgele(s) + 1, drawn after the multiple.
qint64 drawFirstTerm(RandomSource &rng, const CountState &d)
{
    qint64 t = qint64(rng.Rastgele(d.count()) + d.base() + 1) * d.s;
    if (!d.multiples)
        t += rng.Rastgele(d.s) + 1;
    return t;
}

// Whether the case can draw a first term other than p1 and p2: the first
// three of its (distinct) candidates decide it.
bool hasOtherFirstTerm(const CountState &d, qint64 p1, qint64 p2)
{
    std::vector<qint64> candidates;
    for (int a = 0; a < d.count() && candidates.size() < 3; ++a) {
        const qint64 kat = qint64(a + d.base() + 1) * d.s;
        if (d.multiples)
            candidates.push_back(kat);
        else
            for (int b = 0; b < d.s && candidates.size() < 3; ++b)
                candidates.push_back(kat + b + 1);
    }
    for (qint64 t : candidates)
        if (t != p1 && t != p2)
            return true;
    return false;
}

int largestStep(const std::array<bool, 10> &steps)
{
    for (int k = 10; k >= 1; --k)
        if (steps[size_t(k - 1)])
            return k;
    return 0;
}

} // namespace

QuestionTable rows(RandomSource &rng, const std::array<bool, 10> &steps, int W, Direction direction, NumberForm form)
{
    QuestionTable table(1, EntryCount);
    const int L = largestStep(steps);
    if (L == 0 || W / L < 8)
        return table;

    qint64 previous = 0;
    qint64 beforePrevious = 0;
    for (int q = 1; q <= RowCount; ++q) {
        int s = 0;
        do
            s = rng.Rastgele(10) + 1;
        while (!steps[size_t(s - 1)]);
        const bool forward = direction == Direction::ForwardOnly || (direction == Direction::Karisik && rng.Rastgele(2) == 1);
        const bool multiples = form == NumberForm::MultiplesOnly || rng.Rastgele(2) == 1;
        const CountState d{W, s, forward, multiples};

        qint64 t = drawFirstTerm(rng, d);
        if (hasOtherFirstTerm(d, previous, beforePrevious))
            for (int attempt = 1; (t == previous || t == beforePrevious) && attempt < FirstTermAttemptLimit; ++attempt)
                t = drawFirstTerm(rng, d);

        const qint64 step = forward ? s : -s;
        for (int i = 0; i < 3; ++i)
            table(0, entryIndex(q, i)) = QString::number(t + i * step);
        beforePrevious = previous;
        previous = t;
    }
    return table;
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    bool succeeded = true;
    const int L = largestStep(options.steps);
    if (L == 0) {
        dialogs.notice(applicationTitle(), NoStepChosenMessage);
        succeeded = false;
    }
    const int S = toWholeNumber(options.smallest);
    const int B = toWholeNumber(options.largest);
    const Direction direction = directionFromText(options.direction);
    const NumberForm form = formFromText(options.form);
    if (succeeded && S < 0) {
        dialogs.notice(applicationTitle(), SmallestNumberMessage);
        succeeded = false;
    }
    // S >= 0 past the check above, so B - S fits once it passes.
    if (succeeded && (qint64(B) - S) / L < 8) {
        dialogs.notice(applicationTitle(), LargestNumberMessage);
        succeeded = false;
    }
    if (!succeeded)
        return std::nullopt;
    return Sheet{rows(rng, options.steps, B - S, direction, form), {}};
}

} // namespace ritmik
