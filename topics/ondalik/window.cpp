#include "topics/ondalik/window.h"

#include "core/handlers.h"
#include "core/random.h"
#include "topics/ondalik/generators.h"
#include "topics/ondalik/page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

namespace {

WorksheetSettings settings()
{
    WorksheetSettings s;
    s.className = QStringLiteral("TFormSorulikOndalik");
    s.caption = QStringLiteral("Ondalık Sayılar");
    s.clientSize = QSize(248, 209);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 233, 25);
    l.teacherLabel = QPoint(8, 104);
    l.teacherEdit = QRect(64, 96, 121, 21);
    l.dateLabel = QPoint(8, 128);
    l.dateEdit = QRect(64, 120, 121, 21);
    l.generateButton = QRect(8, 152, 80, 25);
    l.previewButton = QRect(93, 152, 70, 25);
    l.printButton = QRect(168, 152, 70, 25);
    l.panel2 = QRect(8, 184, 233, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label4");
    s.dateLabelName = QStringLiteral("Label5");
    s.bottomText = QStringLiteral("Yapım tarihi: 07/03/2009");
    s.fractionButtons = true;
    s.seedsRandomSource = true;
    return s;
}

} // namespace

TFormSorulikOndalik::TFormSorulikOndalik()
    : WorksheetWindow(settings())
    , m_page(makeOndalikPage())
{
    makeLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), 8, 56);
    m_comboBox1 = makeList(QStringLiteral("ComboBox1"), QRect(64, 48, 177, 21));
    makeLabel(QStringLiteral("Label3"), QStringLiteral("Sütun :"), 8, 80);
    m_comboBox3 = makeList(QStringLiteral("ComboBox3"), QRect(64, 72, 121, 21), columnLayoutItems());
    m_comboBox3->setCurrentIndex(kDefaultColumnLayoutIndex);
    makeBevel(QStringLiteral("Bevel1"), QRect(192, 72, 49, 73));

    // The lists come first for the keyboard, as they do on screen.
    QWidget *const order[] = {m_comboBox1, m_comboBox3, teacherEdit(),
                                dateEdit(), generateButton(), previewButton(), printButton()};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_comboBox1->setFocus();

    onChoose(m_comboBox1, this, [this] { ComboBox1Change(); });
}

PageTemplate *TFormSorulikOndalik::pageTemplate(const QString &name)
{
    return name == m_page.name() ? &m_page : nullptr;
}

void TFormSorulikOndalik::createTopic()
{
    m_comboBox1->clear();
    m_comboBox1->addItems(ondalik::islemItems());
    m_comboBox1->setCurrentIndex(-1);
}

void TFormSorulikOndalik::ComboBox1Change()
{
    setOutputEnabled(false);
    generateButton()->setEnabled(true);
}

void TFormSorulikOndalik::clearTable()
{
    m_soruMetinleri.clear();
}

void TFormSorulikOndalik::generate()
{
    // The layout comes before the generator; the fraction bars then follow
    // the kind, and stay hidden in the right column of a one-column sheet.
    const ColumnLayout layout = columnLayoutFromText(m_comboBox3->currentText());
    applyColumnLayout(m_page, layout);
    const QString islem = m_comboBox1->currentText();
    const kesiralistirma::Sheet sheet = ondalik::generate(randomSource(), ondalik::Options{islem});
    m_soruMetinleri = sheet.SoruMetinleri;
    setInstruction(m_page, sheet.instruction);
    setOndalikNumeratorsVisible(m_page, layout, ondalik::findExerciseKind(islem)->fractionForm);
}

void TFormSorulikOndalik::SayfayiDoldur()
{
    fillSlots(m_page, m_soruMetinleri);
}
