#include "core/worksheetwindow.h"

#include "core/errors.h"
#include "core/handlers.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString tarihMetni(const QDate &date)
{
    return QString::asprintf("%02d/%02d/%d", date.day(), date.month(), date.year());
}

QString ogretmenSatiri(const QString &name)
{
    return name.isEmpty() ? QString() : QStringLiteral("Hazırlayan: ") + name;
}

WorksheetWindow::WorksheetWindow(const WorksheetSettings &settings)
    : SorulikWindow(settings.className, settings.caption, settings.clientSize)
    , m_settings(settings)
{
    const WorksheetLayout &l = settings.layout;
    makeSitePanel(QStringLiteral("Panel1"), l.panel1);
    makeLabel(settings.teacherLabelName, settings.teacherCaption, l.teacherLabel.x(), l.teacherLabel.y(),
              settings.boldCaptions);
    m_edit1 = makeEdit(QStringLiteral("Edit1"), l.teacherEdit);
    makeLabel(settings.dateLabelName, QStringLiteral("Tarih"), l.dateLabel.x(), l.dateLabel.y(),
              settings.boldCaptions);
    m_edit2 = makeEdit(QStringLiteral("Edit2"), l.dateEdit);

    const bool k = settings.fractionButtons;
    m_generate = makeButton(k ? QStringLiteral("ButtonKesirHazirla") : QStringLiteral("ButtonHazirla"),
                            QStringLiteral("Yeni Hazırla"), l.generateButton);
    m_preview = makeButton(k ? QStringLiteral("ButtonKesirBak") : QStringLiteral("ButtonBak"), QStringLiteral("Bak"),
                           l.previewButton);
    m_print = makeButton(k ? QStringLiteral("ButtonKesirYazdir") : QStringLiteral("ButtonYazdir"),
                         QStringLiteral("Yazdır"), l.printButton);
    if (k)
        m_print->setToolTip(QStringLiteral("Yazdırırken yarım kağıt kullanınız."));
    m_generate->setDefault(true);

    auto *bottom = makePanel(QStringLiteral("Panel2"), settings.bottomText, l.panel2);
    bottom->setAlignment(settings.bottomAlign | Qt::AlignVCenter);

    if (settings.copiesMax > 0) {
        makeLabel(settings.copiesLabelName, settings.copiesCaption, l.copiesLabel.x(), l.copiesLabel.y());
        m_copies = makeList(settings.copiesName, l.copiesList, numberItems(1, settings.copiesMax));
        m_copies->setCurrentIndex(0);
    }

    makeControls(settings.controls);
    if (!settings.tabChain.isEmpty()) {
        std::vector<QWidget *> chain;
        for (const QString &name : settings.tabChain)
            chain.push_back(control(name));
        chain.insert(chain.end(), {m_edit1, m_edit2, m_generate, m_preview, m_print});
        if (m_copies)
            chain.push_back(m_copies);
        chainTabs(chain);
        chain.front()->setFocus();
    }

    onClick(m_generate, this, [this] { ButtonHazirlaClick(); });
    onClick(m_preview, this, [this] { ButtonBakClick(); });
    onClick(m_print, this, [this] { ButtonYazdirClick(); });
}

void WorksheetWindow::FormCreate()
{
    if (m_settings.seedsRandomSource)
        randomSource().RastgeleTohumla();
    setOutputEnabled(false);
    m_generate->setEnabled(m_settings.generateEnabledAtStart);
    createTopic();
    m_edit2->setText(tarihMetni(platform().clock().today()));
}

void WorksheetWindow::registerPage(PageTemplate &page)
{
    m_pages.push_back(&page);
}

PageTemplate *WorksheetWindow::pageTemplate(const QString &name)
{
    for (PageTemplate *page : m_pages) {
        if (page->name() == name)
            return page;
    }
    return nullptr;
}

void WorksheetWindow::setOutputEnabled(bool enabled)
{
    m_preview->setEnabled(enabled);
    m_print->setEnabled(enabled);
}

void WorksheetWindow::ButtonHazirlaClick()
{
    if (!checkSettings())
        return;
    clearTable();
    generate();
    SayfayiDoldur();
    writeFooter();
    setOutputEnabled(true);
}

void WorksheetWindow::writeFooterLines(PageTemplate &page, const QString &teacher, const QString &date,
                                       const QString &teacherLabel, const QString &dateLabel)
{
    page.setText(teacherLabel, ogretmenSatiri(teacher));
    page.setText(dateLabel, date);
}

void WorksheetWindow::writeFooter()
{
    writeFooterLines(currentPage(), m_edit1->text(), m_edit2->text());
}

void WorksheetWindow::ButtonBakClick()
{
    platform().output().preview(currentPage());
}

void WorksheetWindow::ButtonYazdirClick()
{
    if (!m_copies) {
        platform().output().print(currentPage());
        return;
    }
    // The list is read again before every job; a failed job ends the run so
    // the teacher is told once.
    for (int job = 0; job < toWholeNumber(m_copies->currentText()); ++job) {
        if (!platform().output().print(currentPage()))
            return;
    }
}
