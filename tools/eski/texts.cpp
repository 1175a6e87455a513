/*
 * Supplies the classic window's fixed texts: the help menu's title and text pairs, the welcome
 * text, the note after a press and the window captions. The site-based texts are built from
 * siteName(), so the addresses in the help items and captions follow whatever that function
 * returns. helpItems builds its table on the first call and hands out a reference to that same
 * static vector afterwards.
 */
#include "tools/eski/kinds.h"

#include "core/brand.h"
#include "core/platform.h"

namespace eski {

namespace {

// The classic window's author and its pages: the project's own site.
QString authorSite()
{
    return QStringLiteral("www.") + siteName();
}

QString programPage()
{
    return QStringLiteral("https://") + siteName();
}

QString downloadPage()
{
    return programPage() + QStringLiteral("/indir");
}

} // namespace

const std::vector<HelpItem> &helpItems()
{
    // A function-local static, built once and then shared. The window's help actions capture
    // elements of this vector by reference, which holds up because the same object is returned on
    // every call.
    static const std::vector<HelpItem> items = {
        {"Programnkullanm1", QStringLiteral("Programın Kullanımı"),
         QStringLiteral("       Programın İŞLEMLER menüsünden \nhazırlamak istediğiniz alıştırmayı seçiniz. \nForm üzerinde gösterilen kutuları eksiksiz \ndoldurunuz. Kutuların boş kalması programın \nhata vermesine neden olacaktır.\n      Gerekli yerleri doldurduktan sonra \nÖDEV HAZIRLA düğmesine basınız. \nProgram ödevinizi hazırlayınca bu programın \nbulunduğu klasörde SORULIK.TXT \ndosyası oluşacak ve kendiliğinden açılacaktır.\n\tDosyadaki ödevi kopyalayıp word \nbelgesine aktarınız. Burada BİÇİM \nmenüsünden SÜTUNLAR tıklayıp çıkan \npencerede sütun sayısını 3-5 arası uygun \ndeğere getirerek Word belgesinde \nalıştırmaların uygun biçimde dizilmesini \nsağlayınız.")},
        {"ProgramHakknda1", QStringLiteral("Program Hakkında"),
         QStringLiteral("Bu program sınıf öğretmenleri için matematik \nderslerinde yardımcı olması amacıyla çok \nuzun zaman ve emek harcanarak \nhazırlanmıştır. Bu program ile öğrencilerinize \nistediğiniz özelliklerde sınırsız sayıda \nalıştırma hazırlayabilirsiniz. Alıştırmalar \nprogramın içinde kayıtlı  değildir. Bu nedenle \nprogramı her çalıştırdığınızda bilgisayar \nrasgele olacak şekilde size farklı alıştırmalar \nhazırlayacaktır. Programı özellikle \nbirleştirilmiş sınıflı köy okullarında görev \nyapan öğretmen arkadaşlara tavsiye edeceğim. \nBu program sayesinde kısa zamanda konuyu \nöğrettikten sonra ödevli derslerde alıştırma \nvererek tekrar yaptıracak ve zaman \nkazanacaksınız.  Bu durumda bana bilgi \namaçlı bir e-posta atarsanız sevinirim. \nProgram hakkındaki öneri ve eleştirilerinizi \nmutlaka bana yazın. Bundan çok mutlu \nolacağım. Bu, aynı zamanda programı \ngeliştirme konusunda beni  \nheveslendirecektir.")},
        {"ProgramcHakknda1", QStringLiteral("Programcı Hakkında"),
         QStringList{QStringLiteral("Sorulik geliştiricileri"), QStringLiteral("27.02.2007"), authorSite()}.join(u'\n')},
        {"SrmTarihi1", QStringLiteral("Sürüm Bilgileri"),
         QStringList{
             QStringLiteral("Programın ilk sürümü olan Sorulik 1.0 "),
             QStringLiteral("DOS penceresinde çalışıyordu ve kullanımı "),
             QStringLiteral("kolay değildi. 2.0 ile Windows işletim sistemine"),
             QStringLiteral("yaraşır bir grafik arayüze kavuştu. 1 yıl içinde"),
             siteName() + QStringLiteral(" sitesinden 30.000 defa indirildi.  "),
             QStringLiteral("2.01 sürümü ile ölçüler ve sayı okuma eklendi."),
             QStringLiteral("Gelecek sürümde programda sizlerin"),
             QStringLiteral("önereceği değişiklikler yapılacak, kesirler gibi"),
             QStringLiteral("konular eklenecek. Umarım bu   "),
             QStringLiteral("program ülkemiz öğrenci ve öğretmenlerine "),
             QStringLiteral("faydalı olur.")}
             .join(u'\n')},
        {"Webadresleri1", QStringLiteral("Web adresleri"),
         QStringList{QStringLiteral("  Program adresi:"), programPage(), QStringLiteral("  İndirme adresi:"), downloadPage(),
                     QString(), QString()}
             .join(u'\n')},
    };
    return items;
}

QString welcomeText()
{
    return QStringLiteral("\n\n                      Sorulik 2.02\n\n\n\n  Sorulik Programının İlk Sürümüdür. \n Silmeye kıyamadım. :) Ödevler için üstteki \n \"İşlemler\" menüsüne bakınız! Hatıraya \n binlerce saygı...\n\n\n\n\n                      Son derleme tarihi :\n                             27.02.2007");
}

QString completionNote(const QString &folder)
{
    // The folder is appended as given, after a two-space indent. Button1Click passes it already
    // shortened to fit Label7, and the width of that indent is part of its calculation.
    return QStringLiteral(" <<İşlem tamam. ödev hazırlandı.>>\n Sorulik.txt dosyası şu klasöre yazıldı:\n  ") + folder;
}

QString initialCaption()
{
    // Shown from the constructor on; the caption timer replaces it after its first tick, and only
    // if the platform lets timers run.
    return QStringLiteral("Nostalji - ") + authorSite();
}

QString timerCaption(int draw)
{
    // Any value other than 0 and 1, whether negative or above 2, takes the default branch. So a
    // draw of 2 and any out-of-range value both give the author site.
    switch (draw) {
    case 0:
        return QStringLiteral("Sorulik 2.02");
    case 1:
        return siteName();
    default:
        return authorSite();
    }
}

} // namespace eski
