#include "topics/dortislem/make.h"

#include "topics/dortislem/kinds.h"
#include "topics/dortislem/page.h"

namespace dortislem {

namespace {

const QString Bolme = QStringLiteral("Bölme");

} // namespace

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate columnPage = buildQuickRep1();
    static const PageTemplate divisionPage = buildQuickRep2();
    static const PageTemplate rowPage = buildQuickRepYanyana();
    const bool altAlta = settings.options.duzen == AltAltaIslem;
    const bool bolme = settings.options.islem == Bolme;
    MadeSheet made{bosTablo(), !altAlta ? rowPage : (bolme ? divisionPage : columnPage)};

    const std::optional<Sayfa> sayfa = generate(rng, settings.options, dialogs);
    if (sayfa) {
        made.table = sayfa->SoruMetinleri;
        // The rule lines belong to the column form.
        if (sayfa->cizgi.cizgiVar && altAlta && !bolme)
            CizgiAyarla(made.page, sayfa->cizgi.cizgiGenislik, sayfa->cizgi.cizgiIsaret);
    }
    if (!altAlta)
        YanYanaDoldur(made.page, made.table);
    else if (bolme)
        BolmeDoldur(made.page, made.table);
    else
        AltAltaDoldur(made.page, made.table);
    const FooterNames names = footerNames(made.page);
    writeFooterLines(made.page, settings.common, names.teacher, names.date);
    if (altAlta) {
        if (settings.bosluk == BuyukSatirBoslugu)
            BuyukBosluk(made.page);
        else if (settings.bosluk == NormalSatirBoslugu)
            NormalBosluk(made.page);
    }
    return made;
}

} // namespace dortislem
