#include "core/worksheetwindow.h"

#include "core/classset.h"
#include "core/errors.h"
#include "core/handlers.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/questiontable.h"
#include "core/random.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

void useComicCaptions(const std::vector<QWidget *> &captions, std::initializer_list<QPushButton *> buttons)
{
    QFont caption(QStringLiteral("Comic Sans MS"));
    caption.setPixelSize(13);
    caption.setBold(true);
    for (QWidget *w : captions) {
        w->setFont(caption);
        if (qobject_cast<QLabel *>(w))
            w->adjustSize();
    }
    for (QPushButton *b : buttons) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
}

// A caption in the wider substitute font ends 3 px before the field right of
// it: set a little smaller where it would touch it.
void keepClearOf(QLabel *caption, const QWidget *field)
{
    const bool sameRow = caption->y() < field->y() + field->height() && caption->y() + caption->height() > field->y();
    QFont f = caption->font();
    while (sameRow && f.pixelSize() > 9 && caption->x() < field->x()
           && caption->x() + caption->width() > field->x() - 3) {
        f.setPixelSize(f.pixelSize() - 1);
        caption->setFont(f);
        caption->adjustSize();
    }
}

} // namespace

WorksheetWindow::WorksheetWindow(const WorksheetSettings &settings, QuestionTable blank,
                                 std::vector<PageTemplate> pages)
    : SorulikWindow(settings.className, settings.caption, settings.clientSize)
    , m_settings(settings)
    , m_table(std::move(blank))
    , m_pages(std::move(pages))
{
    const WorksheetLayout &l = settings.layout;
    makeSitePanel(QStringLiteral("Panel1"), l.panel1);
    QLabel *teacherLabel = makeLabel(settings.teacherLabelName, settings.teacherCaption, l.teacherLabel.x(),
                                     l.teacherLabel.y(), settings.boldCaptions);
    m_edit1 = makeEdit(QStringLiteral("Edit1"), l.teacherEdit);
    QLabel *dateLabel = makeLabel(settings.dateLabelName, QStringLiteral("Tarih"), l.dateLabel.x(), l.dateLabel.y(),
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
        m_copiesLabel =
            makeLabel(settings.copiesLabelName, settings.copiesCaption, l.copiesLabel.x(), l.copiesLabel.y());
        m_copies = makeList(settings.copiesName, l.copiesList, numberItems(1, settings.copiesMax));
        m_copies->setCurrentIndex(0);
    }

    makeControls(settings.controls);
    if (settings.comicCaptions) {
        std::vector<QWidget *> captions{teacherLabel, dateLabel};
        for (const ControlRow &c : settings.controls)
            if (c.kind == ControlKind::Label || c.kind == ControlKind::Check)
                captions.push_back(control(c.name));
        useComicCaptions(captions, {m_generate, m_preview, m_print});
        keepClearOf(teacherLabel, m_edit1);
        keepClearOf(dateLabel, m_edit2);
    }
    if (!settings.tabChain.isEmpty()) {
        std::vector<QWidget *> common = {m_edit1, m_edit2, m_generate, m_preview, m_print};
        if (m_copies)
            common.push_back(m_copies);
        std::vector<QWidget *> chain;
        for (const QString &name : settings.tabChain) {
            const auto own = std::find_if(common.begin(), common.end(),
                                          [&name](const QWidget *w) { return w->objectName() == name; });
            if (own != common.end()) {
                chain.push_back(*own);
                common.erase(own);
            } else {
                chain.push_back(control(name));
            }
        }
        chain.insert(chain.end(), common.begin(), common.end());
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
        randomSource().RastgeleTohumla(platform().clock());
    setOutputEnabled(false);
    m_generate->setEnabled(m_settings.generateEnabledAtStart);
    createTopic();
    m_edit2->setText(tarihMetni(platform().clock().today()));
}

PageTemplate *WorksheetWindow::pageTemplate(const QString &name)
{
    for (PageTemplate &page : m_pages) {
        if (page.name() == name)
            return &page;
    }
    return nullptr;
}

const PageTemplate &WorksheetWindow::currentPage() const
{
    return m_pages.at(m_current);
}

QStringList WorksheetWindow::pageNames() const
{
    QStringList names;
    for (const PageTemplate &page : m_pages)
        names << page.name();
    return names;
}

SheetCommon WorksheetWindow::commonSettings() const
{
    return SheetCommon{m_edit1->text(), m_edit2->text()};
}

void WorksheetWindow::setCopiesVisible(bool visible)
{
    if (!m_copies)
        return;
    m_copies->setVisible(visible);
    m_copiesLabel->setVisible(visible);
}

void WorksheetWindow::setOutputEnabled(bool enabled)
{
    m_preview->setEnabled(enabled);
    m_print->setEnabled(enabled);
}

void WorksheetWindow::ButtonHazirlaClick()
{
    // An error while the sheet is made leaves the window as it was.
    std::optional<MadeSheet> made = sheetMaker()(randomSource(), platform().dialogs());
    if (!made) {
        // The settings refused a sheet: the page keeps its questions under
        // today's footer, and is not for preview or print.
        writeFooterLines(m_pages.at(m_current), commonSettings());
        setOutputEnabled(false);
        return;
    }
    showSheet(std::move(*made));
}

void WorksheetWindow::showSheet(MadeSheet made)
{
    m_table = std::move(made.table);
    m_current = keepPage(std::move(made.page));
    for (PageTemplate &other : made.otherPages)
        keepPage(std::move(other));
    for (const auto &[name, item] : made.selections)
        selectItem(list(name), item);
    m_hasSheet = true;
    setOutputEnabled(made.printable);
    sheetShown();
}

size_t WorksheetWindow::keepPage(PageTemplate page)
{
    const auto same = std::find_if(m_pages.begin(), m_pages.end(),
                                   [&page](const PageTemplate &p) { return p.name() == page.name(); });
    if (same == m_pages.end()) {
        m_pages.push_back(std::move(page));
        return m_pages.size() - 1;
    }
    *same = std::move(page);
    return size_t(same - m_pages.begin());
}

void WorksheetWindow::ButtonBakClick()
{
    platform().output().previewSheet(currentPage(), sheetExtras());
}

std::optional<PageTemplate> WorksheetWindow::answerKey(const PageTemplate &sheet) const
{
    if (!hasAnswerKey())
        return std::nullopt;
    return m_settings.keyPage(sheet, m_table);
}

SheetExtras WorksheetWindow::sheetExtras()
{
    SheetExtras extras;
    if (!hasAnswerKey())
        return extras;
    // The key belongs to the sheet as it is now, whatever is made later.
    const std::optional<PageTemplate> key = answerKey(currentPage());
    extras.key = [key] { return key; };
    extras.makeSet = [window = QPointer<WorksheetWindow>(this)](int pupils) {
        return window ? window->classSet(pupils) : std::vector<PageTemplate>();
    };
    return extras;
}

std::vector<PageTemplate> WorksheetWindow::classSet(int pupils)
{
    if (!hasAnswerKey() || pupils < 1 || pupils > classset::kMaxPupils)
        return {};
    if (!m_generate->isEnabled()) {
        platform().dialogs().error(QStringLiteral(
            "Sınıf seti hazırlanamadı: önce pencerede seçimleri tamamlayınız (\"%1\" düğmesi kullanılabilir olmalı).")
                                       .arg(m_generate->text().remove(QLatin1Char('&'))));
        return {};
    }
    std::vector<PageTemplate> sheets;
    std::vector<PageTemplate> keys;
    // One reading of the settings for the whole set; an error stops it at
    // once with the message a press would show.
    const bool made = runHandler([&] {
        const SheetMaker make = sheetMaker();
        classset::OnceDialogs once(platform().dialogs());
        for (int number = 1; number <= pupils; ++number) {
            std::optional<MadeSheet> sheet = make(randomSource(), once);
            if (!sheet || !sheet->printable) {
                sheets.clear();
                return;
            }
            sheet->page.setCopies(1);
            PageTemplate key = m_settings.keyPage(sheet->page, sheet->table);
            classset::addSheetNumber(sheet->page, number, false);
            classset::addSheetNumber(key, number, true);
            sheets.push_back(std::move(sheet->page));
            keys.push_back(std::move(key));
        }
    });
    if (!made || sheets.empty())
        return {};
    sheets.insert(sheets.end(), std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end()));
    return sheets;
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
