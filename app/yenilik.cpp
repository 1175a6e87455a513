/*
 * Builds the release notes of four versions from a static table into memo lines and shows them in
 * a small fixed-size window. whatsNewLines() walks the table in its order, newest first, and turns
 * it into a flat list of lines with star rules and blank lines as separators. The window's
 * constructor joins those lines with newlines into a memo placed between two panels. Nothing is
 * read from outside; changing the notes means editing the table.
 */
#include "app/yenilik.h"

namespace {

// One release: a header line and its numbered items, each item a list of fragments that become one
// memo line apiece, in their order.
struct Release
{
    const char *header;
    std::vector<std::vector<const char *>> items;
};

// UTF-8 literals, turned into QString with fromUtf8 so the Turkish letters survive.
const Release kReleases[] = {
    {"Sürüm: 3.2.0 (08.03.2011)",
     {{"1- Esnek basamaktan sabit ", "basamak uygulamasına geçildi. ", "Yani siz 3 basamaklı işlem ",
       "isterseniz sadece 3 basamaklı ", "işlem alırsınız. Esnek basamak, ", "ezberciliği önlemek için yapılmıştı."},
      {"2- Yarım sayfa ödev tarihe karıştı. ", "Daha önce kağıt tasarrufu ", "amaçlanmıştı."},
      {"3- Yan yana işlem ile alt alta ", "işlemler aynı form üzerinde ", "birleştirildi."},
      {"4- Basamak seçiminin daha ", "anlaşılır olması sağlandı."},
      {"5- Özellikle büyük basamaklı ", "çarpma ve bölme için sorun olan ", "boşluğun artırılması özelliği ",
       "eklendi."},
      {"6- Toplu yazdırma işlemi ", "hızlandırıldı."},
      {"7- Öğretmenlerimizin bildirdiği ", "bazı küçük hatalar giderildi."},
      {"8- Verilmeyenli işlemlerde, nokta ", "yerine rakam başına yıldız ", "bastırıldı."},
      {"9- Tek tek sayılamayacak bazı", "özellikler eklenerek işlemlerin ", "daha esnek üretilmesi sağlandı."}}},
    {"Sürüm: 3.1.3 (01.09.2010)",
     {{"1- Ne yazık ki bu sürümde hangi ", "değişikliği yaptığımı ", "hatırlamıyorum. :)"}}},
    {"Sürüm: 3.1.2 (18.02.2010)",
     {{"1- Gelişmeleri takip edebilmeniz ", "için \"Yenilikler\" sayfası yapıldı."},
      {"2- Romen rakamları eklendi."},
      {"3- Ritmik sayılar eklendi."},
      {"4- Saat alıştırmaları hazırlandı."},
      {"5- Yan yana işlemlerde sayıya özel ", "çarpım tablosu hazırlandı."}}},
    {"Sürüm: 3.1.1 (22.11.2009)",
     {{"1- Verilmeyenli toplama, çıkarma ", "ve çarpma eklendi."},
      {"2- Yan yana işlemler eklendi."},
      {"3- Yan yana işlemlerde kısa yoldan ", "çarpma eklendi."},
      {"4- Yan yana işlemlerde toplama ", "işlemine ikiden fazla sayının ", "toplamı eklendi."},
      {"5- Çıkarma işleminde bol sıfırlı ", "çıkarma eklendi."},
      {"6- 2 basamaklı toplamaya ince ", "ayar yapıldı."}}},
};

} // namespace

QStringList whatsNewLines()
{
    const QString stars(23, QLatin1Char('*'));
    QStringList lines;
    bool firstBlock = true;
    for (const auto &release : kReleases) {
        // Two blank lines go between releases but none before the first.
        if (!firstBlock)
            lines << QString() << QString();
        firstBlock = false;
        lines << stars << QString::fromUtf8(release.header) << stars << QString();
        bool firstItem = true;
        for (const auto &item : release.items) {
            // One blank line between items of the same release, none before the first item.
            if (!firstItem)
                lines << QString();
            firstItem = false;
            for (const char *line : item)
                lines << QString::fromUtf8(line);
        }
    }
    return lines;
}

TFormYenilik::TFormYenilik()
    : SorulikWindow(QStringLiteral("TFormYenilik"), QStringLiteral("Son Yenilikler"), QSize(244, 454))
{
    // The window keeps no minimize button.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);

    // The memo gets the whole notes as one text, one fragment per line, in a 13 px font larger
    // than the window's 11 px one.
    makeControls({
        sitePanel(QStringLiteral("Panel1"), QRect(8, 8, 230, 25)),
        ControlRow{QStringLiteral("Memo1"), ControlKind::Memo, QRect(8, 39, 228, 370),
                   whatsNewLines().join(QLatin1Char('\n'))}
            .withFont(QStringLiteral("Tahoma"), 13),
        sitePanel(QStringLiteral("Panel2"), QRect(8, 421, 230, 25)),
    });
}
