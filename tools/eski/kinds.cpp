/*
 * Holds the classic generator's menu data: the submenus, the table tying each kind code to its
 * captions, help text and line function, and a lookup by code. refusal() turns settings that would
 * make a checked line function draw from an empty range into a message the user can act on.
 * subMenus() and kinds() build static vectors once, on first call, so references and pointers into
 * them stay valid for the rest of the program.
 */
#include "tools/eski/kinds.h"

#include "core/window.h"

namespace eski {

// Lists the submenu keys with their shown titles, in the order given here.
const std::vector<SubMenu> &subMenus()
{
    // These keys are the values that the second field of each kinds() entry uses to file a kind
    // under a submenu.
    static const std::vector<SubMenu> menus = {
        {"Toplama1", QStringLiteral("Toplama")},   {"karma1", QStringLiteral("Çıkarma")},
        {"arpma1", QStringLiteral("Çarpma")},      {"Blme1", QStringLiteral("Bölme")},
        {"ller1", QStringLiteral("Ölçüler")},      {"SayOkuma1", QStringLiteral("Sayı Okuma")},
    };
    return menus;
}

// Each kind is one entry, in this order: code, submenu key, item name, title, first list (caption
// and items), second list, check box caption, help text and line function. An empty {} or
// QString() marks a control the kind does not have.
const std::vector<Kind> &kinds()
{
    // Line functions read list choices by their text. measureEasy and measureAdvanced compare the
    // first list's text with "Metre" and "Litre", and measureAdvanced compares the second list's
    // text with "Doğal Sayılı". Renaming one of those items therefore changes the branch that is
    // drawn. Kinds 103, 202 and 603 have no lists, and their line functions take no settings.
    static const std::vector<Kind> table = {
    {101, "Toplama1", "Tekbasamaklsaylariletoplama1", QStringLiteral("Tek basamaklı sayılar ile toplama"),
     {QStringLiteral("Sayıların en büyük değeri"), numberItems(1, 9)},
     {},
     QStringLiteral("Sayılar sıfır içersin."),
     QStringLiteral("Tek basamaklı sayılar ile toplama ödevi \nhazırlar. Toplama işlemini öğretmeye yeni \nbaşlamışsanız 5'den küçük sayılarla hazırlayın. \nEğer 0 sayısını da biliyorlarsa alttaki kutuyu \nişaretleyin. "),
     singleDigitAddition},
    {102, "Toplama1", "Eldesiztoplamailemi1", QStringLiteral("Eldesiz toplama işlemi"),
     {QStringLiteral("1. sayının basamak sayısı"), numberItems(1, 9)},
     {QStringLiteral("2. sayının basamak sayısı"), numberItems(1, 9)},
     QString(),
     QStringLiteral("İstenilen basamağa kadar eldesiz toplama \nödevi hazırlar. 1. ve 2. sayılara ait basamak \nsayılarını belirleyiniz."),
     noCarryAddition},
    {103, "Toplama1", "Eldelitoplamailemibasit1", QStringLiteral("Eldeli toplama işlemi (basit)"),
     {},
     {},
     QString(),
     QStringLiteral("2 basamaklı bir sayı ile 1 basamaklı bir \nsayının \"her zaman\" eldeli toplama \noluşturmasını sağlar. Eldeli toplama ilk \nöğretildiğinde kullanılabilir. Bunun yerine \n\"eldeli sayılar ile karışık toplama\"  \nseçeneğini kullanmanızı öneririm."),
     carryAdditionSimple},
    {104, "Toplama1", "Eldelisaylarilekarktoplamailemi1", QStringLiteral("Eldeli sayılar ile karışık toplama"),
     {QStringLiteral("1. sayının basamak sayısı"), numberItems(1, 9)},
     {QStringLiteral("2. sayının basamak sayısı"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Hem eldeli hem de eldesiz toplama işlemi \niçeren karışık alıştırmalar hazırlar. Burada \nsayıların basamak sayılarını ayarlayabilirsiniz."),
     mixedAddition},
    {105, "Toplama1", "kidenfazlasayiletoplama1", QStringLiteral("İkiden fazla sayı ile toplama"),
     {QStringLiteral("Bir işlemde en fazla \nkaç sayı bulunsun?"), numberItems(3, 9)},
     {QStringLiteral("Sayılar en fazla kaç \nbasamaklı olsun?"), numberItems(2, 9)},
     QString(),
     QStringLiteral("Eldeli veya eldesiz olabilecek şekilde karışık \nikiden fazla sayının 45+713+7+52= \nalıştırmasına benzer şekilde toplanmasını \nveren alıştırmalar hazırlar. Burada sayıların \nbasamak sayısını ve  adedini ayarlayabilirsiniz."),
     manyNumbersAddition},
    {106, "Toplama1", "Ondalklsayiletoplama1", QStringLiteral("Ondalıklı sayı ile toplama"),
     {QStringLiteral("Sayıların tam kısmı en çok \nkaç basamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("Sayıların kesir kısmı en çok \nkaç basamaklı olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Ondalık sayılar ile toplama işlemi ödevi  \nhazırlar. Ondalık sayıların tam ve kesir \nkısımlarının basamak sayılarının alabileceği \nen büyük değeri ayarlayabilirsiniz."),
     decimalAddition},
    {201, "karma1", "Tekbasamaklsaylarilekarma1", QStringLiteral("Tek basamaklı sayılar ile çıkarma"),
     {QStringLiteral("En büyük sayı kaç olsun?"), numberItems(2, 9)},
     {},
     QStringLiteral("Sayılarda sıfır bulunsun"),
     QStringLiteral("Tek basamaklı sayılar ile çıkarma işlemi ödevi \nhazırlar. İlk defa öğretmeye başladıysanız en \nbüyük değeri belirleyebilirsiniz. Eğer \nöğrencilerinize 0 sayısını içeren alıştırmalar da \nvermek istiyorsanız alttaki kutuyu \nişaretleyin."),
     singleDigitSubtraction},
    {202, "karma1", "N20denkksaylarilekarma1", QStringLiteral("20'den küçük sayılar ile çıkarma"),
     {},
     {},
     QString(),
     QStringLiteral("20 ile 10 arasındaki bir sayıdan tek basamaklı \nbir sayıyı çıkaran alıştırmalar hazırlar. Onluk \nbozarak çıkarma işlemini öğretecek iseniz ön \nhazırlık olarak bu alıştırmalardan bol bol \nhazırlayın."),
     subtractionBelowTwenty},
    {203, "karma1", "Onlukbozmaygerektirmeyensaylarla1", QStringLiteral("Onluk bozmayı gerektirmeyen sayılarla"),
     {QStringLiteral("Sayılar en fazla kaç \nbasamaklı olsun?"), numberItems(2, 9)},
     {},
     QString(),
     QStringLiteral("Onluk bozmayı gerektirmeyen sayılar ile \nçıkarma işlemi ödevi hazırlar. Bu sayıların \nbasamak sayılarını istediğiniz gibi \nayarlayabilirsiniz."),
     subtractionWithoutRegrouping},
    {204, "karma1", "Onlukbozmaygerektirensaylarile1", QStringLiteral("Onluk bozmayı gerektiren sayılar ile karışık"),
     {QStringLiteral("Sayılar en fazla kaç \nbasamaklı olsun?"), numberItems(2, 9)},
     {},
     QString(),
     QStringLiteral("Onluk bozmayı gerektiren sayılar ile çıkarma \nişlemi ödevi hazırlar. Bu sayıların basamak \nsayılarını istediğiniz gibi ayarlayabilirsiniz."),
     subtractionWithRegrouping},
    {205, "karma1", "Ondalksaylarilekarma1", QStringLiteral("Ondalık sayılar ile çıkarma"),
     {QStringLiteral("Sayıların tam kısmı en çok \nkaç basamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("Sayıların kesir kısmı en çok \nkaç basamaklı olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Ondalıklı sayılar ile çıkarma işlemi ödevi \nhazırlar. Ondalık sayıların tam ve kesir \nkısımlarını ayarlayabilirsiniz."),
     decimalSubtraction},
    {301, "arpma1", "arpmtablosukarkaltrmalar1", QStringLiteral("Çarpım tablosu (karışık alıştırmalar)"),
     {QStringLiteral("Çarpım tablosunda en büyük \nsayı kaç olsun?"), numberItems(2, 9)},
     {},
     QString(),
     QStringLiteral("Çarpım tablosunu tekrar etmek için tek \nbasamaklı sayılar ile çarpma ödevi hazırlar. \nBu alıştırmalardan çok sayıda hazırlayıp \nvererek çarpım tablosunu iyi ve hızlı \nöğrenmeleri sağlanabilir."),
     timesTable},
    {302, "arpma1", "Tekbasamaklsaylarilearpma1", QStringLiteral("Tek basamaklı sayılar ile çarpma"),
     {QStringLiteral("Çarpılan sayıların en büyük \ndeğeri kaç olsun?"), numberItems(2, 9)},
     {},
     QString(),
     QStringLiteral("Tek basamaklı sayılar ile çarpma ödevi \nhazırlar. Çarpım tablosundan farklı olarak \nburada en büyük sayıyı belirleyebilirsiniz. \nÖrneğin en büyük sayıyı 5 seçerseniz 5x4= \nalıştırması oluşurken 5x7= alıştırması 7'nin \n5'den büyük olması nedenyle oluşmayacktır."),
     singleDigitMultiplication},
    {303, "arpma1", "Eldesizarpma1", QStringLiteral("Eldesiz çarpma"),
     {QStringLiteral("1. sayı en fazla kaç \nbasamaklı olsun?"), numberItems(1, 5)},
     {QStringLiteral("2. sayı en fazla kaç \nbasamaklı olsun?"), numberItems(1, 2)},
     QString(),
     QStringLiteral("Eldesiz olacak şekilde çarpma alıştırması \nhazırlar. 2. çarpanın basamak sayısının 1 veya \n2 olabileceğine dikkat ediniz. Eğer 2. çarpan 2 \nolursa çarpma işlemi eldesiz olurken buradaki \ntoplamanın eldesiz olacağını garanti \nedemiyoruz. Örnek alıştırma: 2103x32="),
     noCarryMultiplication},
    {304, "arpma1", "Tekbasamaklsaylarlaeldeliarpma1", QStringLiteral("Tek basamaklı sayılarla eldeli çarpma"),
     {QStringLiteral("1. sayı en fazla kaç \nbasamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("2. sayının değeri en fazla \nkaç olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Çok basamaklı bir sayı ile tek basamaklı bir \nsayının eldeli çarpılması ödevi hazırlar. Eldeli \nçarpmayı öğretirken öğrencileri fazla \nzorlamamak için tek basamaklı sayının \ndeğerini küçük seçebilirsiniz."),
     carryMultiplication},
    {305, "arpma1", "okbasamaklsaylarlaarpma1", QStringLiteral("Çok basamaklı sayılarla çarpma"),
     {QStringLiteral("1. sayı en fazla kaç \nbasamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("2. sayı en fazla kaç \nbasamaklı olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Çok basamaklı sayılar ile çarpma işlemi ödevi \nhazırlar. Burada sayıların basamak sayılarını \nbelirleyebilirsiniz."),
     multiDigitMultiplication},
    {308, "arpma1", "N101001000ilearma1", QStringLiteral("Doğal sayıları 10,100,1000 ile çarpma"),
     {QStringLiteral("Doğal sayı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     {},
     QString(),
     QStringLiteral("Doğal sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. Çarpılacak \nsayının basamak sayısını belirleyebilirsiniz."),
     naturalShortcutMultiplication},
    {306, "arpma1", "Ondalklsaylarilearpma1", QStringLiteral("Ondalıklı sayılar ile çarpma"),
     {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Ondalık sayılar ile çarpma işlemi ödevi \nhazırlar. Sayıların tam ve kesir kısımlarını \nayarlayabilirsiniz. Bu kısımlardaki sayıları \nküçük seçmenizde fayda var. Yoksa \nöğrencinin işlemi yapması uzun sürebilir."),
     decimalMultiplication},
    {307, "arpma1", "Ondalksaylar101001000ilearpma1", QStringLiteral("Ondalık sayıları 10,100,1000 ile çarpma"),
     {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Ondalıklı sayıları 10, 100, 1000 ile kısa yoldan \nçarpma işlemi ödevi hazırlar. Sayıların tam ve \nkesir kısımlarını belirleyebilirsiniz"),
     decimalShortcutMultiplication},
    {401, "Blme1", "Temelblmebalangveya23snf1", QStringLiteral("Temel bölme (başlangıç veya 2-3. sınıf)"),
     {QStringLiteral("Bölen sayı en fazla \nkaç olsun?"), numberItems(2, 9)},
     {QStringLiteral("Bölmenin sonucu (bölüm) \nen fazla kaç olsun?"), numberItems(2, 9)},
     QStringLiteral("Bölme işleminde bazen \nkalan olsun"),
     QStringLiteral("Bölenin ve bölümün 1 basamaklı olduğu basit \nbölme işlemleri hazırlar.Örneğin 20'den küçük \nsayılar ile bölme(2.Snf.Müfredatı) hazırlamak \nisterseniz bölen kutusunu 5'e, bölüm kutusunu \n4'e (5x4=20) getirin. Bölmenin kalanlı \nolmasını isterseniz alttaki kutuyu işaretleyin."),
     basicDivision},
    {402, "Blme1", "leriblme345snf1", QStringLiteral("İleri bölme (3-4-5. sınıf)"),
     {QStringLiteral("Bölünen en fazla kaç \nbasamaklı olsun?"), numberItems(2, 9)},
     {QStringLiteral("Bölen en fazla kaç \nbasamaklı olsun?"), numberItems(1, 9)},
     QStringLiteral("Bölme işleminde bazen \nkalan olsun"),
     QStringLiteral("Bölme işlemi ödevi hazırlar. Bölünen ve \nbölenin basamak sayılarını belirleyebilirsiniz. \nBölme sonucunda kalan olmasını istiyorsanız \nalttaki kutuyu işaretleyin. Bölünenin basamak \nsayısının bölenden fazla olması gerektiğine \ndikkat edin."),
     advancedDivision},
    {403, "Blme1", "Ondalksaylarileblme1", QStringLiteral("Ondalık sayılar ile bölme"),
     {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Ondalık sayılar ile bölme işlemi ödevi \nhazırlar. Sayıların tam ve ondalık kısımlarını \nbelirleyebilirsiniz."),
     decimalDivision},
    {404, "Blme1", "Ondalksaylar101001000ileblme1", QStringLiteral("Ondalık sayıları 10,100,1000 ile bölme"),
     {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 9)},
     QString(),
     QStringLiteral("Ondalık sayıları 10, 100, 1000 ile kısa yoldan \nbölme işlemi ödevi hazırlar. Sayıların tam ve \nondalık kısımlarını belirleyebilirsiniz."),
     decimalShortcutDivision},
    {602, "ller1", "Basit1", QStringLiteral("Basit"),
     {QStringLiteral(" Hangi ölçü birimi kullanılsın?"), QStringList{QStringLiteral("Metre"), QStringLiteral("Gram")}},
     {},
     QString(),
     QStringLiteral("Ölçülerle ilgili birim çevirme ödevi hazırlar. \nKütle için g, kg, t. Uzunluk için cm, m, km \nbirimleri arasında basit birim çevirme ödevleri \nhazırlar."),
     measureEasy},
    {601, "ller1", "leriseviye1", QStringLiteral("İleri seviye"),
     {QStringLiteral(" Hangi ölçü birimi kullanılsın?"), QStringList{QStringLiteral("Metre"), QStringLiteral("Litre"), QStringLiteral("Gram")}},
     {QStringLiteral(" Hangi tür sayıları içersin?"), QStringList{QStringLiteral("Doğal Sayılı"), QStringLiteral("Ondalık Sayı")}},
     QString(),
     QStringLiteral("Ölçülerde birim çevirme ödevi hazırlar. \nİstediğiniz birimi, sayı türü olarak da doğal \nveya ondalıklı sayıları seçebilirsiniz."),
     measureAdvanced},
    {603, "ller1", "Zaman1", QStringLiteral("Zaman"),
     {},
     {},
     QString(),
     QStringLiteral("Zaman ölçüleri ile ilgili karışık alıştırmalar\nhazırlar."),
     timeMeasure},
    {501, "SayOkuma1", "Doalsayokuma1", QStringLiteral("Doğal sayı okuma"),
     {QStringLiteral(" Sayılar en fazla\n kaç basamaklı olsun?"), numberItems(3, 15)},
     {},
     QString(),
     QStringLiteral("Doğal sayı okuma alıştırması yapmak için\nbelirttiğiniz basamakta sayı üretir. Bu sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz."),
     naturalNumberReading},
    {502, "SayOkuma1", "Ondalksayokuma1", QStringLiteral("Ondalık sayı okuma"),
     {QStringLiteral(" Sayının tam kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 6)},
     {QStringLiteral(" Sayının kesir kısmı en fazla\n kaç basamaklı olsun?"), numberItems(1, 6)},
     QString(),
     QStringLiteral("Ondalık sayı okuma alıştırması yapmak için\nbelirttiğiniz özellikte sayı üretir. Bu sayıları\nçıktı alarak okunuşunun nasıl olduğunu\nyazmalarını isteyebilirsiniz."),
     decimalNumberReading},
    };
    // Each code appears once in the table: 101 to 106, 201 to 205, 301 to 308, 401 to 404, 501,
    // 502 and 601 to 603. A code added twice would be found by findKind only at its first entry.
    return table;
}

// Searches kinds() in order and returns a pointer into the static table, or nullptr for an unknown
// code.
const Kind *findKind(int code)
{
    for (const Kind &k : kinds())
        if (k.code == code)
            return &k;
    return nullptr;
}

// Turns a caption into one quoted line for messages. Line breaks become spaces, simplified() trims
// and collapses runs of whitespace, and the result is wrapped in curly quotes. For example, "Bölen
// sayı en fazla \nkaç olsun?" becomes “Bölen sayı en fazla kaç olsun?”.
QString settingName(const QString &caption)
{
    // The copy is needed because replace() changes its string in place and caption is a const
    // reference.
    return QStringLiteral("\u201C%1\u201D").arg(QString(caption).replace(u'\n', u' ').simplified());
}

namespace {

// Builds a refusal for a list whose value must be at least 2, naming the list by its quoted
// caption and appending the reason.
QString atLeastTwo(const ListSetting &list, const QString &why)
{
    return QStringLiteral("%1 için en az 2 seçiniz: %2").arg(settingName(list.caption), why);
}

} // namespace

// An empty string means the settings can be drawn; otherwise the text names the setting to change.
// generateLines does not call this, so a caller must ask refusal() first or catch the
// std::invalid_argument that R raises. Only codes 201, 303, 304 and 305 are checked, and each
// guard matches one draw that would otherwise get an empty range.
QString refusal(const Kind &kind, const Options &o)
{
    switch (kind.code) {
    case 201:
        // Without zeros, singleDigitSubtraction draws the first number with R(o.a - 2), so o.a = 2
        // is refused. Checking the box lets zeros in, which turns that draw into R(o.a - 1) and
        // lets 2 through.
        if (o.a < 3 && !o.z)
            return QStringLiteral("En büyük sayı 2 iken sıfırsız çıkarma yazılamaz: %1 için 3 ya da daha büyük "
                                  "bir sayı seçiniz veya %2 kutusunu işaretleyiniz.")
                .arg(settingName(kind.list1.caption), settingName(kind.checkCaption));
        break;
    case 303:
        // noCarryMultiplication draws the first number's length as R(o.a - 1) + 2, which is empty
        // when o.a is 1.
        if (o.a < 2)
            return atLeastTwo(kind.list1, QStringLiteral("çarpılan sayı en az 2 basamaklı olur."));
        break;
    case 304:
        // carryMultiplication draws the second factor as R(o.b - 1) + 2, which is empty when o.b
        // is 1.
        if (o.b < 2)
            return atLeastTwo(kind.list2, QStringLiteral("ikinci sayı en az 2 olur."));
        break;
    case 305:
        // multiDigitMultiplication draws R(P(o.a) - 10), so a one-digit setting gives P(1) - 10 =
        // 0, and the same holds for o.b. The first list is checked first, so only one message is
        // given when both are 1.
        if (o.a < 2)
            return atLeastTwo(kind.list1, QStringLiteral("çarpılan sayılar en az 2 basamaklı olur."));
        if (o.b < 2)
            return atLeastTwo(kind.list2, QStringLiteral("çarpılan sayılar en az 2 basamaklı olur."));
        break;
    // Every other kind passes here whatever its values.
    default:
        break;
    }
    return {};
}

} // namespace eski
