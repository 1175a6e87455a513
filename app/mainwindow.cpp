/*
 * Builds the main menu window and the date arithmetic behind its update reminder. The constructor
 * makes one button per table row, enables it only when its window class is registered, and on each
 * click asks the WindowSet for that window by class name. The code button opens a checked input
 * box whose validator calls the injected CodeOpener. FormCreate must run after construction: it
 * fills the date panel and may show the reminder. Closing this window quits the application.
 */
#include "app/mainwindow.h"

#include "app/windowset.h"
#include "core/brand.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "core/sheetcode.h"
#include "core/usersettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <cstring>

// Every year counts as 365 days and every month as 30. For 15 March 2012: 2012*365 + 3*30 + 15 =
// 734485, minus the release's 2011*365 + 9*30 + 15 = 734300, gives 185. Month lengths are ignored,
// so 31 January and 1 February give the same count.
int daysSinceRelease(const QDate &today)
{
    const qint32 bugun = qint32(quint16(today.year())) * 365 + qint32(quint16(today.month())) * 30
        + qint32(quint16(today.day()));
    const qint32 release = qint32(kReleaseYear) * 365 + qint32(kReleaseMonth) * 30 + qint32(kReleaseDay);
    return bugun - release;
}

// Strictly above 180: 10 March 2012 gives 180 and is not yet due, 11 March gives 181 and is.
bool reminderDue(const QDate &today)
{
    return daysSinceRelease(today) > 180;
}

// Day first, with day and month padded to two digits, as "15/09/2011" for the release constants.
QString lastUpdateText()
{
    return QStringLiteral("Son güncelleme tarihi: ")
        + QString::asprintf("%02u/%02u/%u", unsigned(kReleaseDay), unsigned(kReleaseMonth), unsigned(kReleaseYear));
}

QString reminderNotice()
{
    return QStringLiteral("Bu programı uzun zaman önce indirmişsiniz. \n"
                          "Daha gelişmiş sürümünü edinmek için\n")
        + siteName() + QStringLiteral(" sitesini ziyaret ederek\nyeni sürümü indirebilirsiniz.");
}

namespace {

// One menu row: the button's object name, its top-left corner in the window (every button is 110
// by 25), caption, the class name of the window it opens, and whether the caption is bold.
struct MenuButton
{
    const char *name;
    int left, top;
    const char *caption;
    const char *window; // shown on click; nullptr for the two messages
    bool bold;
    const char *tip; // what the button's window is for
};

// The two rows without a window get their click actions later in the constructor by looking the
// button up by name, so ButtonHakkinda and Tikla must keep those names.
const MenuButton kButtons[] = {
    {"ButtonDort", 9, 39, "Dört İşlem", "TFormSorulikAltAltaTamSayfa", true, "Dört işlemle ilgili ödevler."},
    {"ButtonSayilar", 8, 70, "Sayı Alıştırmaları", "TFormSorulikSayilar", true,
     "Sayı Alıştırmaları: sayı okuma, yazma, karşılaştırma, sıralama ve yuvarlama"},
    {"ButtonKesir", 8, 101, "Kesirlerle İşlemler", "TFormSorulikKesir", true,
     "Kesirlerle İşlemler: kesirlerle toplama, çıkarma, çarpma ve bölme"},
    {"ButtonKAlistirma", 8, 132, "Kesir Alıştırmaları", "TFormSorulikKesirAlistirma", true,
     "Kesir Alıştırmaları: kesir çizme, okuma, yazma, genişletme ve sadeleştirme"},
    {"ButtonOndalik", 8, 163, "Ondalık Sayılar", "TFormSorulikOndalik", true,
     "Ondalık Sayılar: ondalık sayılarla işlemler, okuma, kesre çevirme, sıralama"},
    {"ButtonOlculer", 8, 194, "Ölçüler", "TFormSorulikOlculer", true,
     "Ölçüler: uzunluk, zaman, kütle ve sıvı ölçüsü dönüşümleri"},
    {"ButtonRitmik", 8, 226, "Ritmik Saymalar", "TFormSorulikRitmik", true,
     "Ritmik Saymalar: ileri ve geri ritmik sayma ödevleri"},
    {"ButtonRomen", 8, 257, "Romen Rakamları", "TFormSorulikRomen", true,
     "Romen Rakamları: Romen rakamlarıyla toplama ve çıkarma"},
    {"ButtonSaat", 8, 288, "Saatler", "TFormSorulikSaat", true,
     "Saatler: akrep ve yelkovanı öğrencinin çizeceği saat kadranları"},
    {"ButtonYenilik", 124, 101, "Yenilikler", "TFormYenilik", true, "Yenilikler: sürümlerde nelerin değiştiği"},
    {"ButtonBilyaris", 124, 132, "Bilyaris", "TBilyaris", true, "Bilyaris: dört işlem yarışması, süreli"},
    {"ButtonHesapMakinesi", 124, 163, "Hesap Makinesi", "TFormHesapMakinesi", true,
     "Hesap Makinesi: işlemi kağıttaki gibi, basamak basamak gösterir"},
    {"ButtonEski", 124, 195, "Nostalji", "TFormSorulikEski", true, "Nostalji: eski sürümün metin dosyası"},
    {"ButtonRakamtren", 124, 226, "Rakamtren", "TFormRakamtren", true, "Rakamtren: tahtada büyük rakamlarla sayma"},
    {"ButtonHakkinda", 124, 257, "Hakkında", nullptr, false, "Hakkında: programın kime armağan edildiği"},
    {"Tikla", 124, 288, "Tıkla!", nullptr, false, "Tıkla!: program hakkında kısa bir duyuru"},
};

bool windowLands(const QString &className)
{
    for (const auto &e : windowEntries())
        if (e.className == className)
            return true;
    return false;
}

} // namespace

TFormSorulikAna::TFormSorulikAna(WindowSet &windows, CodeOpener openCode)
    : SorulikWindow(QStringLiteral("TFormSorulikAna"), QStringLiteral("Sorulik 3.2.0"), QSize(244, 344))
    , m_windows(windows)
    , m_openCode(std::move(openCode))
{
    makeSitePanel(QStringLiteral("Panel1"), QRect(8, 8, 230, 25));
    makeBevel(QStringLiteral("Bevel1"), QRect(125, 39, 110, 56));
    for (const auto &b : kButtons) {
        auto *button = makeButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption),
                                  QRect(b.left, b.top, 110, 25), b.bold);
        button->setToolTip(QString::fromUtf8(b.tip));
        if (b.window) {
            const QString target = QString::fromLatin1(b.window);
            // A topic whose window is not part of this build has no button to press.
            button->setEnabled(windowLands(target));
            // The window is looked up on every click rather than stored, so a click does nothing
            // when find returns nullptr.
            onClick(button, this, [this, target] {
                if (SorulikWindow *w = m_windows.find(target))
                    w->showWindow();
            });
        }
    }
    // A sheet rebuilt from the code printed on it, in the frame above the tools.
    QPushButton *byCode = makeButton(QStringLiteral("ButtonKodla"), QStringLiteral("Kodla Hazırla"),
                                     QRect(129, 54, 102, 25), true);
    byCode->setToolTip(QStringLiteral("Bir sayfanın kodunu yazarak o sayfayı ve cevap anahtarını yeniden hazırlar."));
    onClick(byCode, this, [this] { openByCode(); });
    // These two buttons got no click action in the loop; the lookup relies on makeButton having
    // given each its table name.
    onClick(findChild<QPushButton *>(QStringLiteral("ButtonHakkinda")), this, [] {
        platform().dialogs().notice(applicationTitle(),
                                    QStringLiteral("Bu program, çocuklarına ve öğrencilerine ödev hazırlamak\n"
                                                   "için zaman ayıran bütün anne, baba ve öğretmenlere\n"
                                                   "armağan edilmiştir.\n"
                                                   "Sorulik geliştiricileri - %1")
                                        .arg(siteName()));
    });
    onClick(findChild<QPushButton *>(QStringLiteral("Tikla")), this, [] {
        platform().dialogs().notice(applicationTitle(),
                                    QStringLiteral("Sorulik, öğretmenlerin ve velilerin her gün kullandığı\n"
                                                   "ücretsiz bir ödev hazırlama programıdır.\n"
                                                   "Yeni sürümler ve duyurular için: %1")
                                        .arg(siteName()));
    });

    // m_panel2 must be set here, because FormCreate writes the real date into it without a null
    // check.
    m_panel2 = makePanel(QStringLiteral("Panel2"), QStringLiteral("Son güncelleme tarihi: ../../...."),
                         QRect(8, 319, 230, 17));
    QFont bold = m_panel2->font();
    bold.setBold(true);
    m_panel2->setFont(bold);
}

namespace {

// Always returns a refusal with the opener's reason, never std::nullopt. Spaces and hyphens are
// skipped; any other character is upper-cased and looked up in sheetcode::kAlphabet. A character
// at or above 128 becomes 0, and the explicit zero test is needed because std::strchr also finds
// the alphabet's terminating zero. For "ABŞD" the Ş at index 2 is selected alone.
std::optional<InputRefusal> codeRefusal(const QString &typed, const QString &reason)
{
    InputRefusal refusal{reason};
    // A character outside the code's alphabet is found here; where the reader
    // found another fault (a check that fails, a code too short), it cannot
    // say which character is wrong, and the whole code is selected.
    for (int i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        const char upper = c.unicode() < 128 ? c.toUpper().toLatin1() : 0;
        if (!upper || !std::strchr(sheetcode::kAlphabet, upper)) {
            refusal.selectStart = i;
            refusal.selectLength = 1;
            break;
        }
    }
    return refusal;
}

} // namespace

// The validator writes opened through the reference on each attempt. A blank entry passes without
// calling the opener, leaving opened null. The window is shown only when the dialog returns a code
// and the last attempt opened one.
void TFormSorulikAna::openByCode()
{
    // The box stays open with the code as typed until a code opens its sheet.
    SorulikWindow *opened = nullptr;
    const std::optional<QString> code = platform().dialogs().checkedInput(
        QStringLiteral("Kodla Hazırla"), QStringLiteral("Sayfanın altındaki kodu yazınız (ör. ABCD-EFGH-JKMN-PQ):"),
        QString(), [this, &opened](const QString &typed) -> std::optional<InputRefusal> {
            if (typed.trimmed().isEmpty())
                return std::nullopt;
            QString refusal;
            opened = m_openCode(typed, refusal);
            if (opened)
                return std::nullopt;
            return codeRefusal(typed, refusal);
        });
    if (code && opened)
        opened->showWindow();
}

// The date is tested first, so the stored setting is read only when the reminder is due; a true
// return from noticeWithOffer means the offer was taken.
void TFormSorulikAna::FormCreate()
{
    m_panel2->setText(lastUpdateText());
    if (!reminderDue(platform().clock().today()) || usersettings::reminderOff())
        return;
    if (platform().dialogs().noticeWithOffer(applicationTitle(), reminderNotice(), QStringLiteral("Bir daha gösterme")))
        usersettings::setReminderOff(true);
}

// Quitting here ends the program even while other windows are open.
void TFormSorulikAna::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}
