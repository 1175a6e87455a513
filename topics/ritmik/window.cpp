#include "topics/ritmik/window.h"

#include "core/platform.h"
#include "core/random.h"
#include "topics/ritmik/page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

WorksheetSettings settings()
{
    WorksheetSettings s;
    s.className = QStringLiteral("TFormSorulikRitmik");
    s.caption = QStringLiteral("Ritmik Sayılar");
    s.clientSize = QSize(213, 399);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 190, 25);
    l.teacherLabel = QPoint(15, 265);
    l.teacherEdit = QRect(60, 266, 140, 21);
    l.dateLabel = QPoint(15, 289);
    l.dateEdit = QRect(60, 290, 140, 21);
    l.copiesLabel = QPoint(13, 322);
    l.copiesList = QRect(135, 317, 68, 21);
    l.generateButton = QRect(15, 341, 78, 25);
    l.previewButton = QRect(98, 341, 50, 25);
    l.printButton = QRect(155, 341, 50, 25);
    l.panel2 = QRect(15, 373, 190, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label3");
    s.dateLabelName = QStringLiteral("Label4");
    s.copiesLabelName = QStringLiteral("Label6");
    s.bottomText = QStringLiteral("Yayın tarihi: 22/01/2010");
    s.copiesMax = 20;
    s.generateEnabledAtStart = true;
    return s;
}

// Step check boxes: steps 1..5 in the left column, 6..10 in the right.
constexpr QPoint kStepBoxes[10] = {{32, 39},  {32, 62},  {32, 85},  {32, 108}, {32, 127},
                                   {135, 39}, {135, 62}, {135, 85}, {135, 108}, {135, 131}};

} // namespace

TFormSorulikRitmik::TFormSorulikRitmik()
    : WorksheetWindow(settings())
    , m_page(ritmik::buildQuickRepSayilar())
{
    for (int k = 1; k <= 10; ++k) {
        const QPoint at = kStepBoxes[k - 1];
        m_steps[size_t(k - 1)] = makeCheck(QStringLiteral("CheckBox%1").arg(k), ritmik::adimCaptions().at(k - 1),
                                           QRect(at, QSize(k <= 5 ? 97 : 74, 19)));
    }
    makeLabel(QStringLiteral("Label2"), QStringLiteral("En Küçük Sayı"), 15, 159);
    m_edit3 = makeEdit(QStringLiteral("Edit3"), QRect(111, 160, 88, 21), QStringLiteral("0"));
    m_edit3->setMaxLength(2);
    makeLabel(QStringLiteral("Label5"), QStringLiteral("En Büyük Sayı"), 15, 184);
    m_edit4 = makeEdit(QStringLiteral("Edit4"), QRect(111, 185, 88, 21), QStringLiteral("100"));
    m_edit4->setMaxLength(4);
    makeLabel(QStringLiteral("Label1"), QStringLiteral("Yön:"), 15, 211);
    m_comboBox1 = makeList(QStringLiteral("ComboBox1"), QRect(60, 212, 140, 21), ritmik::yonItems());
    m_comboBox1->setCurrentIndex(int(ritmik::Yon::Karisik));
    makeLabel(QStringLiteral("Label7"), QStringLiteral("Biçim:"), 15, 238);
    m_comboBox2 = makeList(QStringLiteral("ComboBox2"), QRect(60, 239, 140, 21), ritmik::bicimItems());
    m_comboBox2->setCurrentIndex(int(ritmik::Bicim::Karisik));
    applyFonts();
}

// Labels and check boxes in "Comic Sans MS" 13 px bold, the buttons bold.
// The copies caption keeps the window font: in the larger one it would run
// under its list.
void TFormSorulikRitmik::applyFonts()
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
    for (QCheckBox *c : m_steps)
        c->setFont(caption);
    for (QPushButton *b : {generateButton(), previewButton(), printButton()}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
}

PageTemplate *TFormSorulikRitmik::pageTemplate(const QString &name)
{
    return name == m_page.name() ? &m_page : nullptr;
}

ritmik::Options TFormSorulikRitmik::options() const
{
    ritmik::Options o;
    for (size_t k = 0; k < m_steps.size(); ++k)
        o.adimlar[k] = m_steps[k]->isChecked();
    o.enKucuk = m_edit3->text();
    o.enBuyuk = m_edit4->text();
    o.yon = ritmik::Yon(m_comboBox1->currentIndex());
    o.bicim = ritmik::Bicim(m_comboBox2->currentIndex());
    return o;
}

void TFormSorulikRitmik::ButtonHazirlaClick()
{
    const ritmik::Sonuc sonuc = ritmik::generate(randomSource(), options(), platform().dialogs());
    if (sonuc.basarili)
        m_soruMetinleri = sonuc.SoruMetinleri;
    SayfayiDoldur();
    setOutputEnabled(sonuc.basarili);
    writeFooter();
}

void TFormSorulikRitmik::SayfayiDoldur()
{
    ritmik::fillPage(m_page, m_soruMetinleri);
}
