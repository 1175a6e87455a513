#include "topics/kesir/window.h"

#include "core/handlers.h"
#include "core/random.h"
#include "topics/kesir/cascade.h"
#include "topics/kesir/generators.h"
#include "topics/kesir/page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

WorksheetSettings kesirSettings()
{
    WorksheetSettings s;
    s.className = QStringLiteral("TFormSorulikKesir");
    s.caption = QStringLiteral("Sorulik Kesir");
    s.clientSize = QSize(201, 237);
    s.layout.panel1 = QRect(8, 8, 185, 25);
    s.layout.teacherLabel = QPoint(8, 128);
    s.layout.teacherEdit = QRect(64, 120, 121, 21);
    s.layout.dateLabel = QPoint(8, 152);
    s.layout.dateEdit = QRect(64, 144, 121, 21);
    s.layout.generateButton = QRect(8, 176, 70, 25);
    s.layout.previewButton = QRect(85, 176, 50, 25);
    s.layout.printButton = QRect(144, 176, 50, 25);
    s.layout.panel2 = QRect(8, 208, 185, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label4");
    s.dateLabelName = QStringLiteral("Label5");
    s.bottomText = QStringLiteral("Yapım tarihi: 08/04/2008");
    s.fractionButtons = true;
    s.generateEnabledAtStart = false;
    s.seedsRandomSource = true;
    return s;
}

// Replaces a list's items and leaves it without a choice (adding to an empty
// list would otherwise select the first item).
void refill(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

} // namespace

TFormSorulikKesir::TFormSorulikKesir()
    : WorksheetWindow(kesirSettings())
    , m_soruMetinleri(kesir::emptyTable())
    , m_quickRep1(kesir::buildQuickRep1())
{
    makeLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), 8, 56);
    m_comboBox1 = makeList(QStringLiteral("ComboBox1"), QRect(64, 48, 120, 21), kesir::islemItems());
    makeLabel(QStringLiteral("Label2"), QStringLiteral("Tam/Basit"), 8, 80);
    m_comboBox2 = makeList(QStringLiteral("ComboBox2"), QRect(64, 72, 120, 21));
    makeLabel(QStringLiteral("Label3"), QStringLiteral("Payda :"), 8, 104);
    m_comboBox3 = makeList(QStringLiteral("ComboBox3"), QRect(64, 96, 121, 21));

    // Tab order follows the page from top to bottom.
    setTabOrder(m_comboBox1, m_comboBox2);
    setTabOrder(m_comboBox2, m_comboBox3);
    setTabOrder(m_comboBox3, teacherEdit());
    setTabOrder(teacherEdit(), dateEdit());
    setTabOrder(dateEdit(), generateButton());
    setTabOrder(generateButton(), previewButton());
    setTabOrder(previewButton(), printButton());

    onChoose(m_comboBox1, this, [this] { ComboBox1Change(); });
    onChoose(m_comboBox2, this, [this] { ComboBox2Change(); });
    onChoose(m_comboBox3, this, [this] { ComboBox3Change(); });
}

PageTemplate *TFormSorulikKesir::pageTemplate(const QString &name)
{
    return name == m_quickRep1.name() ? &m_quickRep1 : nullptr;
}

void TFormSorulikKesir::createTopic()
{
    m_comboBox2->setEnabled(false);
    m_comboBox3->setEnabled(false);
}

void TFormSorulikKesir::ComboBox1Change()
{
    refill(m_comboBox2, kesir::turItems());
    refill(m_comboBox3, {});
    setOutputEnabled(false);
    generateButton()->setEnabled(false);
    m_comboBox2->setEnabled(true);
    m_comboBox3->setEnabled(false);
}

void TFormSorulikKesir::ComboBox2Change()
{
    const QString islem = m_comboBox1->currentText();
    refill(m_comboBox3, kesir::paydaItems(islem));
    setOutputEnabled(false);
    // Addition and subtraction still need the denominator relation.
    const bool needsPayda = kesir::needsPayda(islem);
    generateButton()->setEnabled(!needsPayda);
    m_comboBox3->setEnabled(needsPayda);
}

void TFormSorulikKesir::ComboBox3Change()
{
    // An earlier sheet stays previewable and printable until the next one.
    generateButton()->setEnabled(true);
}

void TFormSorulikKesir::clearTable()
{
    for (int f = 0; f < kesir::kFieldCount; ++f)
        for (int s = kesir::kFirstSlot; s <= kesir::kLastSlot; ++s)
            m_soruMetinleri(f, s).clear();
}

void TFormSorulikKesir::generate()
{
    const kesir::Options options{m_comboBox1->currentText(), m_comboBox2->currentText(), m_comboBox3->currentText()};
    m_soruMetinleri = kesir::generate(randomSource(), options);
}

void TFormSorulikKesir::SayfayiDoldur()
{
    kesir::SayfayiDoldur(m_soruMetinleri, m_quickRep1);
}
