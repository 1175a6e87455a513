#include "topics/kesiralistirma/window.h"

#include "core/handlers.h"
#include "core/random.h"
#include "topics/kesiralistirma/generators.h"
#include "topics/kesiralistirma/page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

namespace {

WorksheetSettings settings()
{
    WorksheetSettings s;
    s.className = QStringLiteral("TFormSorulikKesirAlistirma");
    s.caption = QStringLiteral("Kesir Alıştırmaları");
    s.clientSize = QSize(200, 233);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 185, 25);
    l.teacherLabel = QPoint(8, 128);
    l.teacherEdit = QRect(64, 120, 121, 21);
    l.dateLabel = QPoint(8, 152);
    l.dateEdit = QRect(64, 144, 121, 21);
    l.generateButton = QRect(8, 176, 70, 25);
    l.previewButton = QRect(85, 176, 50, 25);
    l.printButton = QRect(144, 176, 50, 25);
    l.panel2 = QRect(8, 208, 185, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label4");
    s.dateLabelName = QStringLiteral("Label5");
    s.bottomText = QStringLiteral("Yapım tarihi: 28/12/2008");
    s.fractionButtons = true;
    s.seedsRandomSource = true;
    return s;
}

} // namespace

TFormSorulikKesirAlistirma::TFormSorulikKesirAlistirma()
    : WorksheetWindow(settings())
    , m_page(makeKesirAlistirmaPage())
{
    makeLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), 8, 56);
    m_comboBox1 = makeList(QStringLiteral("ComboBox1"), QRect(64, 48, 120, 21));
    makeLabel(QStringLiteral("Label2"), QStringLiteral("Tam/Basit"), 8, 80);
    m_comboBox2 = makeList(QStringLiteral("ComboBox2"), QRect(64, 72, 120, 21));
    makeLabel(QStringLiteral("Label3"), QStringLiteral("Sütun :"), 8, 104);
    m_comboBox3 = makeList(QStringLiteral("ComboBox3"), QRect(64, 96, 121, 21), columnLayoutItems());
    m_comboBox3->setCurrentIndex(kDefaultColumnLayoutIndex);

    // The lists come first for the keyboard, as they do on screen.
    QWidget *const order[] = {m_comboBox1, m_comboBox2, m_comboBox3, teacherEdit(),
                                dateEdit(), generateButton(), previewButton(), printButton()};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_comboBox1->setFocus();

    onChoose(m_comboBox1, this, [this] { ComboBox1Change(); });
    onChoose(m_comboBox2, this, [this] { ComboBox2Change(); });
}

PageTemplate *TFormSorulikKesirAlistirma::pageTemplate(const QString &name)
{
    return name == m_page.name() ? &m_page : nullptr;
}

void TFormSorulikKesirAlistirma::createTopic()
{
    m_comboBox2->setEnabled(false);
    m_comboBox1->clear();
    m_comboBox1->addItems(kesiralistirma::islemItems());
    m_comboBox1->setCurrentIndex(-1);
}

void TFormSorulikKesirAlistirma::ComboBox1Change()
{
    m_comboBox2->clear();
    const kesiralistirma::ExerciseKind *kind = kesiralistirma::findExerciseKind(m_comboBox1->currentText());
    const bool needsType = !kind || kind->usesKesirTuru;
    if (needsType) {
        m_comboBox2->addItems(kesiralistirma::kesirTuruItems());
        m_comboBox2->setCurrentIndex(-1);
    }
    // Conversions need no fraction type: they can be generated at once.
    generateButton()->setEnabled(!needsType);
    m_comboBox2->setEnabled(needsType);
    setOutputEnabled(false);
}

void TFormSorulikKesirAlistirma::ComboBox2Change()
{
    setOutputEnabled(false);
    generateButton()->setEnabled(true);
}

void TFormSorulikKesirAlistirma::clearTable()
{
    m_soruMetinleri.clear();
}

void TFormSorulikKesirAlistirma::generate()
{
    const kesiralistirma::Sheet sheet = kesiralistirma::generate(
        randomSource(), kesiralistirma::Options{m_comboBox1->currentText(), m_comboBox2->currentText()});
    m_soruMetinleri = sheet.SoruMetinleri;
    setInstruction(m_page, sheet.instruction);
}

void TFormSorulikKesirAlistirma::SayfayiDoldur()
{
    // The layout list has no handler of its own: it takes effect here.
    fillKesirAlistirmaPage(m_page, m_soruMetinleri, columnLayoutFromText(m_comboBox3->currentText()));
}
