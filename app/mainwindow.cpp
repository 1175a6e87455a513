#include "app/mainwindow.h"

#include "app/windowset.h"
#include "core/brand.h"
#include "core/handlers.h"
#include "core/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

int daysSinceRelease(const QDate &today)
{
    const qint32 bugun = qint32(quint16(today.year())) * 365 + qint32(quint16(today.month())) * 30
        + qint32(quint16(today.day()));
    const qint32 release = qint32(kReleaseYear) * 365 + qint32(kReleaseMonth) * 30 + qint32(kReleaseDay);
    return bugun - release;
}

bool reminderDue(const QDate &today)
{
    return daysSinceRelease(today) > 180;
}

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

struct MenuButton
{
    const char *name;
    int left, top;
    const char *caption;
    const char *window; // shown on click; nullptr for the two messages
    bool bold;
};

const MenuButton kButtons[] = {
    {"ButtonDort", 9, 39, "Dört İşlem", "TFormSorulikAltAltaTamSayfa", true},
    {"ButtonSayilar", 8, 70, "Sayı Alıştırmaları", "TFormSorulikSayilar", true},
    {"ButtonKesir", 8, 101, "Kesirlerle İşlemler", "TFormSorulikKesir", true},
    {"ButtonKAlistirma", 8, 132, "Kesir Alıştırmaları", "TFormSorulikKesirAlistirma", true},
    {"ButtonOndalik", 8, 163, "Ondalık Sayılar", "TFormSorulikOndalik", true},
    {"ButtonOlculer", 8, 194, "Ölçüler", "TFormSorulikOlculer", true},
    {"ButtonRitmik", 8, 226, "Ritmik Saymalar", "TFormSorulikRitmik", true},
    {"ButtonRomen", 8, 257, "Romen Rakamları", "TFormSorulikRomen", true},
    {"ButtonSaat", 8, 288, "Saatler", "TFormSorulikSaat", true},
    {"ButtonYenilik", 124, 101, "Yenilikler", "TFormYenilik", true},
    {"ButtonBilyaris", 124, 132, "Bilyaris", "TBilyaris", true},
    {"ButtonHesapMakinesi", 124, 163, "Hesap Makinesi", "TFormHesapMakinesi", true},
    {"ButtonEski", 124, 195, "Nostalji", "TFormSorulikEski", true},
    {"ButtonRakamtren", 124, 226, "Rakamtren", "TFormRakamtren", true},
    {"ButtonHakkinda", 124, 257, "Hakkında", nullptr, false},
    {"Tikla", 124, 288, "Tıkla!", nullptr, false},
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
        if (b.window) {
            const QString target = QString::fromLatin1(b.window);
            // A topic whose window is not part of this build has no button to press.
            button->setEnabled(windowLands(target));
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
    findChild<QPushButton *>(QStringLiteral("ButtonDort"))->setToolTip(QStringLiteral("Dört işlemle ilgili ödevler."));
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

    m_panel2 = makePanel(QStringLiteral("Panel2"), QStringLiteral("Son güncelleme tarihi: ../../...."),
                         QRect(8, 319, 230, 17));
    QFont bold = m_panel2->font();
    bold.setBold(true);
    m_panel2->setFont(bold);
}

void TFormSorulikAna::openByCode()
{
    const QString code = platform().dialogs().input(
        QStringLiteral("Kodla Hazırla"), QStringLiteral("Sayfanın altındaki kodu yazınız (ör. ABCD-EFGH-JKMN-PQ):"),
        QString());
    if (code.trimmed().isEmpty())
        return;
    QString refusal;
    if (SorulikWindow *window = m_openCode(code, refusal))
        window->showWindow();
    else
        platform().dialogs().error(refusal);
}

void TFormSorulikAna::FormCreate()
{
    m_panel2->setText(lastUpdateText());
    if (reminderDue(platform().clock().today()))
        platform().dialogs().notice(applicationTitle(), reminderNotice());
}

void TFormSorulikAna::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}
