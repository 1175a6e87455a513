#include "topics/saat/window.h"

#include "core/platform.h"
#include "core/random.h"
#include "topics/saat/page.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

WorksheetSettings settings()
{
    WorksheetSettings s;
    s.className = QStringLiteral("TFormSorulikSaat");
    s.caption = QStringLiteral("Saat");
    s.clientSize = QSize(208, 296);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 190, 25);
    l.teacherLabel = QPoint(8, 160);
    l.teacherEdit = QRect(60, 162, 140, 21);
    l.dateLabel = QPoint(8, 185);
    l.dateEdit = QRect(60, 186, 140, 21);
    l.copiesLabel = QPoint(8, 212);
    l.copiesList = QRect(160, 213, 40, 21);
    l.generateButton = QRect(15, 237, 80, 25);
    l.previewButton = QRect(100, 237, 45, 25);
    l.printButton = QRect(151, 237, 50, 25);
    l.panel2 = QRect(10, 268, 190, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label3");
    s.dateLabelName = QStringLiteral("Label4");
    s.copiesLabelName = QStringLiteral("Label6");
    s.bottomText = QStringLiteral("Yayın tarihi: 23/01/2010");
    s.copiesMax = 20;
    s.generateEnabledAtStart = true;
    return s;
}

struct Check
{
    const char *caption;
    QRect box;
};
const Check kChecks[5] = {
    {"Tam saat", {30, 39, 150, 19}},
    {"Yarım saat", {30, 62, 150, 19}},
    {"Çeyrek saat", {30, 85, 150, 19}},
    {"5'er dakika", {30, 108, 150, 19}},
    {"24'lük olabilir", {8, 139, 140, 19}},
};

} // namespace

TFormSorulikSaat::TFormSorulikSaat()
    : WorksheetWindow(settings())
    , m_page(saat::buildQuickRepSayilar())
{
    for (int k = 1; k <= 5; ++k)
        m_checks[size_t(k - 1)] = makeCheck(QStringLiteral("CheckBox%1").arg(k),
                                            QString::fromUtf8(kChecks[k - 1].caption), kChecks[k - 1].box);
    m_checks[0]->setChecked(true);
    // "24'lük olabilir" has its caption left of the box.
    m_checks[4]->setLayoutDirection(Qt::RightToLeft);
    applyFonts();
}

// Labels and check boxes in "Comic Sans MS" 13 px bold, the buttons bold.
// The copies caption keeps the window font: in the larger one it would run
// under its list.
void TFormSorulikSaat::applyFonts()
{
    QFont caption(QStringLiteral("Comic Sans MS"));
    caption.setPixelSize(13);
    caption.setBold(true);
    for (QLabel *l : findChildren<QLabel *>()) {
        if (controlKind(l) == QLatin1String("label") && l->objectName() != QLatin1String("Label6")) {
            l->setFont(caption);
            l->adjustSize();
        }
    }
    for (QCheckBox *c : m_checks)
        c->setFont(caption);
    for (QPushButton *b : {generateButton(), previewButton(), printButton()}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
}

PageTemplate *TFormSorulikSaat::pageTemplate(const QString &name)
{
    return name == m_page.name() ? &m_page : nullptr;
}

void TFormSorulikSaat::ButtonHazirlaClick()
{
    saat::Options o;
    o.tamSaat = m_checks[0]->isChecked();
    o.yarimSaat = m_checks[1]->isChecked();
    o.ceyrekSaat = m_checks[2]->isChecked();
    o.besDakika = m_checks[3]->isChecked();
    o.yirmiDortluk = m_checks[4]->isChecked();
    const saat::Sonuc sonuc = saat::generate(randomSource(), o, platform().dialogs());
    m_soruMetinleri = sonuc.SoruMetinleri;
    SayfayiDoldur();
    setOutputEnabled(sonuc.basarili);
    writeFooter();
}

void TFormSorulikSaat::SayfayiDoldur()
{
    saat::fillPage(m_page, m_soruMetinleri);
}
