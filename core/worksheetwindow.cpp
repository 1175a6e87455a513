/*
 * Builds and drives the worksheet settings window. The constructor lays out the common controls,
 * applies the optional comic fonts and keyboard order, and wires the three buttons. A press of the
 * generate button reads the controls once through the topic's sheetMaker(). It runs the result
 * with dialogs that carry the window's caption and record their answers, then swaps the made
 * table, questions and pages into the window. The sheet code is built from the reading's values,
 * the date line, the random state taken before the sheet was made, and the recorded answers.
 * showCode replays such a code, classSet repeats the same reading for a whole class, and the print
 * and preview handlers work on the page of the last sheet.
 */
#include "core/worksheetwindow.h"

#include "core/classset.h"
#include "core/documentname.h"
#include "core/footercode.h"
#include "core/errors.h"
#include "core/handlers.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/questiontable.h"
#include "core/random.h"
#include "core/sheet/recipe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// Each caption gets the same 13 px bold Comic Sans MS font, and labels are refitted so their size
// follows the wider text. Buttons keep their own family and size and only turn bold.
void useComicCaptions(const std::vector<QWidget *> &captions, std::initializer_list<QPushButton *> buttons)
{
    QFont caption(QStringLiteral("Comic Sans MS"));
    caption.setPixelSize(13);
    caption.setBold(true);
    for (QWidget *w : captions) {
        w->setFont(caption);
        if (auto *label = qobject_cast<QLabel *>(w))
            fitToCaption(label);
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
    // Tests whether the caption and the field overlap vertically: caption y=10 h=16 and field y=8
    // h=21 give 10 < 29 and 26 > 8, so they share a row.
    const bool sameRow = caption->y() < field->y() + field->height() && caption->y() + caption->height() > field->y();
    QFont f = caption->font();
    // Shrinks by one pixel per pass, refitting each time, until the caption's right edge is at
    // least 3 px left of the field or the font reaches 9 px. Example: caption x=10 w=60 ends at
    // 70, the field at 72 needs an end of 69 or less, so it shrinks.
    while (sameRow && f.pixelSize() > 9 && caption->x() < field->x()
           && caption->x() + caption->width() > field->x() - 3) {
        f.setPixelSize(f.pixelSize() - 1);
        caption->setFont(f);
        fitToCaption(caption);
    }
}

// The boxes a sheet asks carry the window's caption, whatever caption the
// generator gives them: the teacher sees which window is asking.
class WindowDialogs : public Dialogs
{
public:
    // Only question() and input() take the window's caption in place of their own; notice() and
    // error() pass through unchanged.
    WindowDialogs(Dialogs &shown, QString caption)
        : m_shown(shown)
        , m_caption(std::move(caption))
    {
    }
    bool question(const QString &, const QString &text) override { return m_shown.question(m_caption, text); }
    QString input(const QString &, const QString &prompt, const QString &proposed) override
    {
        return m_shown.input(m_caption, prompt, proposed);
    }
    void notice(const QString &caption, const QString &text) override { m_shown.notice(caption, text); }
    void error(const QString &text) override { m_shown.error(text); }

private:
    Dialogs &m_shown;
    QString m_caption;
};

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

    // Fraction windows differ only in the buttons' object names and the print hint; the handlers
    // wired below are the same.
    const bool k = settings.fractionButtons;
    m_generate = makeButton(k ? QStringLiteral("ButtonKesirHazirla") : QStringLiteral("ButtonHazirla"),
                            QStringLiteral("Yeni Hazırla"), l.generateButton);
    m_preview = makeButton(k ? QStringLiteral("ButtonKesirBak") : QStringLiteral("ButtonBak"), QStringLiteral("Bak"),
                           l.previewButton);
    m_print = makeButton(k ? QStringLiteral("ButtonKesirYazdir") : QStringLiteral("ButtonYazdir"),
                         QStringLiteral("Yazdır"), l.printButton);
    m_generate->setToolTip(QStringLiteral("Seçimlerinize göre yeni, rastgele sorularla bir sayfa hazırlar"));
    m_preview->setToolTip(QStringLiteral("Hazırlanan sayfayı önizlemede gösterir: cevap anahtarı, sınıf seti, "
                                         "PDF ve PNG olarak kaydetme oradadır"));
    m_print->setToolTip(k ? QStringLiteral("Yazdırırken yarım kağıt kullanınız.")
                          : QStringLiteral("Hazırlanan sayfayı varsayılan yazıcıya gönderir"));
    m_edit1->setToolTip(QStringLiteral("Sayfanın altına \"Hazırlayan:\" satırı olarak yazılır; boş bırakılabilir"));
    m_edit2->setToolTip(QStringLiteral("Sayfanın altındaki tarih satırı, yazıldığı gibi"));
    // Enter anywhere in the window presses the generate button.
    m_generate->setDefault(true);

    auto *bottom = makePanel(QStringLiteral("Panel2"), settings.bottomText, l.panel2);
    // The horizontal alignment comes from the settings; the text is always centred vertically.
    bottom->setAlignment(settings.bottomAlign | Qt::AlignVCenter);

    // With copiesMax 0 the list and its label are never made and stay null, which
    // setCopiesVisible() and ButtonYazdirClick() check. Otherwise the items run from "1" to
    // copiesMax, with "1" chosen.
    if (settings.copiesMax > 0) {
        m_copiesLabel =
            makeLabel(settings.copiesLabelName, settings.copiesCaption, l.copiesLabel.x(), l.copiesLabel.y());
        m_copies = makeList(settings.copiesName, l.copiesList, numberItems(1, settings.copiesMax));
        m_copies->setCurrentIndex(0);
        m_copies->setToolTip(QStringLiteral("\"Yazdır\" düğmesine bir kez basınca yazıcıya giden kopya sayısı"));
    }

    // The topic's controls follow the common ones, so they come later in creation order.
    makeControls(settings.controls);
    if (settings.comicCaptions) {
        // The teacher and date labels, plus every Label and Check row of the topic, take the font;
        // the copies label is left out on purpose.
        std::vector<QWidget *> captions{teacherLabel, dateLabel};
        for (const ControlRow &c : settings.controls)
            if (c.kind == ControlKind::Label || c.kind == ControlKind::Check)
                captions.push_back(control(c.name));
        useComicCaptions(captions, {m_generate, m_preview, m_print});
        // Runs after the font change, since only the wider font can bring a caption up to its
        // field.
        keepClearOf(teacherLabel, m_edit1);
        keepClearOf(dateLabel, m_edit2);
    }
    // Named common controls are taken out of `common` so they appear once; the rest follow in
    // their fixed order. Example: tabChain {"ComboBox1", "Edit2"} gives ComboBox1, Edit2, Edit1,
    // generate, preview, print, then copies.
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

// Seeding from the clock is optional per topic; the date field gets today's date only after the
// topic's own creation steps have run.
void WorksheetWindow::FormCreate()
{
    if (m_settings.seedsRandomSource)
        randomSource().RastgeleTohumla(platform().clock());
    prepareControls();
    m_edit2->setText(dateText(platform().clock().today()));
}

void WorksheetWindow::prepareControls()
{
    // Preview and print stay off until a printable sheet is shown. createTopic() runs last, so a
    // topic can override these states.
    setOutputEnabled(false);
    m_generate->setEnabled(m_settings.generateEnabledAtStart);
    createTopic();
}

// Returns a pointer into m_pages, which keepPage()'s push_back can reallocate, so callers must not
// hold it across a new sheet.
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
    // Throws std::out_of_range rather than returning a wrong page if m_current is past the end.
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
    makeSheet(platform().dialogs());
}

// The date and the random state are captured before make() runs, so the code can replay the same
// draws. The recording wrapper keeps every dialog answer in order for that code.
bool WorksheetWindow::makeSheet(Dialogs &dialogs)
{
    // An error while the sheet is made leaves the window as it was.
    const SheetMaker make = sheetMaker();
    const QString date = commonSettings().date;
    const uint64_t state = randomSource().state();
    WindowDialogs asked(dialogs, windowTitle());
    sheetcode::RecordingDialogs recording(asked);
    std::optional<MadeSheet> made = make(randomSource(), recording);
    // The current page gets fresh footer lines and an empty code, so no stale code stays printed
    // on it.
    if (!made) {
        // The settings refused a sheet: the page keeps its questions under
        // today's footer, and is not for preview or print.
        writeFooterLines(m_pages.at(m_current), commonSettings());
        setOutputEnabled(false);
        m_code.clear();
        footercode::write(m_pages.at(m_current), m_code);
        return false;
    }
    // Non-printable sheets get no code, and so neither can the footer of their key.
    m_code = made->printable ? codeOf(make.values, date, state, recording.answers()) : QString();
    // The code in the footer of the sheet, and so of its key.
    footercode::write(made->page, m_code);
    showSheet(std::move(*made));
    return true;
}

// Empty when the topic declares no code fields.
QString WorksheetWindow::codeOf(const QStringList &values, const QString &date, uint64_t state,
                                const std::vector<sheetcode::DialogAnswer> &answers) const
{
    if (!m_settings.code)
        return QString();
    return sheetcode::sheetCodeOf(*m_settings.code, values, {date, state, answers});
}

// Field i takes values[i], and a missing value reads as empty. `earlier` holds the values already
// applied, which a list's items() uses to rebuild the choices that depend on them. showCode, the
// only caller here, has already checked m_settings.code.
void WorksheetWindow::showSettings(const QStringList &values)
{
    QStringList earlier;
    for (const sheetcode::Field &field : m_settings.code->fields) {
        const QString value = values.value(int(earlier.size()));
        switch (field.kind) {
        case sheetcode::Field::Kind::List: {
            QComboBox *l = list(field.control);
            // An empty value selects nothing (index -1).
            int index = value.isEmpty() ? -1 : l->findText(value, Qt::MatchExactly);
            if (index < 0 && !value.isEmpty()) {
                // Choices made in another order left this list with items
                // the ones before it no longer give.
                l->clear();
                // In this branch no activated signal is emitted; the list is only refilled and
                // set.
                l->addItems(field.items(earlier));
                l->setCurrentIndex(l->findText(value, Qt::MatchExactly));
                break;
            }
            l->setCurrentIndex(index);
            // activated is emitted by hand so the list's handler fills the lists after it, just as
            // a teacher's choice would; disabled lists and empty choices skip it.
            if (l->isEnabled() && index >= 0)
                emit l->activated(index);
            break;
        }
        case sheetcode::Field::Kind::Check: {
            QCheckBox *box = check(field.control);
            const bool checked = value == QLatin1String("1");
            if (box->isChecked() != checked) {
                // click() toggles the box and runs its handlers; a disabled box is only set.
                if (box->isEnabled())
                    box->click();
                else
                    box->setChecked(checked);
            }
            break;
        }
        case sheetcode::Field::Kind::Text: {
            QLineEdit *e = edit(field.control);
            e->setText(value);
            // setText() does not emit textEdited, so it is emitted here to run the field's
            // handler.
            if (e->isEnabled())
                emit e->textEdited(value);
            break;
        }
        }
        earlier << value;
    }
}

bool WorksheetWindow::showCode(const sheetcode::ReadCode &code, QString &refusal)
{
    // The code's topic must be this very topic object; a pointer comparison decides.
    if (!m_settings.code || code.topic != m_settings.code) {
        refusal = sheetcode::mismatchMessage();
        return false;
    }
    // The sheet is made first: the window changes only once the code has
    // proved to make one.
    sheetcode::Refusal why;
    std::optional<MadeSheet> made =
        sheetcode::makeFromCode(code, commonSettings(), randomSource(), platform().dialogs(), why);
    if (!made) {
        refusal = why.message;
        return false;
    }
    showSettings(code.values);
    // A code without a date keeps the field's current text, and that text then goes into the
    // recomputed code.
    if (code.draws.date)
        m_edit2->setText(*code.draws.date);
    m_code = codeOf(code.values, m_edit2->text(), code.draws.state, code.draws.answers);
    footercode::write(made->page, m_code);
    showSheet(std::move(*made));
    return true;
}

QString WorksheetWindow::sheetTitle() const
{
    // Example: topic "Dört İşlem", an enabled kind list on "Toplama", and the date line give the
    // parts passed to documentTitle().
    QStringList parts{m_settings.topicName.isEmpty() ? windowTitle() : m_settings.topicName};
    for (const QString &name : m_settings.kindLists) {
        const QComboBox *kind = list(name);
        if (kind->isEnabled() && kind->currentIndex() >= 0)
            parts << kind->currentText();
    }
    parts << m_edit2->text();
    return documentTitle(parts);
}

void WorksheetWindow::showSheet(MadeSheet made)
{
    // The title is taken from the controls before the page is moved into the window.
    made.page.setDocumentTitle(sheetTitle());
    m_table = std::move(made.table);
    m_questions = std::move(made.questions);
    // The made page replaces the page of the same name, and its position becomes the current one;
    // the other pages are replaced or added the same way but never become current.
    m_current = keepPage(std::move(made.page));
    for (PageTemplate &other : made.otherPages)
        keepPage(std::move(other));
    // selectItem() changes the lists without running their handlers.
    for (const auto &[name, item] : made.selections)
        selectItem(list(name), item);
    m_hasSheet = true;
    setOutputEnabled(made.printable);
    sheetShown();
}

// Example: pages A, B and a new B replace index 1 and return 1; a new C is appended and returns 2.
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
    if (m_settings.keyOf)
        return m_settings.keyOf(madeOn(sheet));
    return m_settings.keyPage(sheet, m_table);
}

std::optional<answers::AnswerList> WorksheetWindow::sheetAnswers(const PageTemplate &sheet) const
{
    if (!m_settings.answersOf)
        return std::nullopt;
    return m_settings.answersOf(madeOn(sheet));
}

MadeSheet WorksheetWindow::madeOn(const PageTemplate &sheet) const
{
    MadeSheet made{m_table, sheet};
    made.questions = m_questions;
    return made;
}

// The key is computed once, now, and captured by value. makeSet holds a QPointer, so it yields an
// empty set once the window is gone.
SheetExtras WorksheetWindow::sheetExtras()
{
    SheetExtras extras;
    if (!hasAnswerKey())
        return extras;
    // The key belongs to the sheet as it is now, whatever is made later.
    const std::optional<PageTemplate> key = answerKey(currentPage());
    extras.key = [key] { return key; };
    extras.makeSet = [window = QPointer<WorksheetWindow>(this)](int pupils, const QStringList &names) {
        return window ? window->classSet(pupils, names) : std::vector<PageTemplate>();
    };
    extras.code = m_code;
    return extras;
}

std::vector<PageTemplate> WorksheetWindow::classSet(int pupils, const QStringList &names)
{
    // A class list overrides the count: 25 names make 25 sheets whatever `pupils` said.
    if (!names.isEmpty())
        pupils = int(names.size());
    if (!hasAnswerKey() || pupils < 1 || pupils > classset::kMaxPupils)
        return {};
    // A disabled generate button means the settings are incomplete, so the set is refused with an
    // error naming the button without its '&'.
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
        const QString date = commonSettings().date;
        WindowDialogs asked(platform().dialogs(), windowTitle());
        classset::OnceDialogs once(asked);
        // Each sheet records its own answers and the state before its draws, so each sheet's code
        // rebuilds that sheet alone. OnceDialogs keeps each dialog to one showing across the set.
        for (int number = 1; number <= pupils; ++number) {
            const uint64_t state = randomSource().state();
            sheetcode::RecordingDialogs recording(once);
            std::optional<MadeSheet> sheet = make(randomSource(), recording);
            // One refused or non-printable sheet empties the set; the empty result is then
            // returned below.
            if (!sheet || !sheet->printable) {
                sheets.clear();
                return;
            }
            const QString code = codeOf(make.values, date, state, recording.answers());
            const QString pupil = names.value(number - 1);
            // Each pupil's sheet is printed once, whatever copy count the topic set.
            sheet->page.setCopies(1);
            PageTemplate key =
                m_settings.keyOf ? m_settings.keyOf(*sheet) : m_settings.keyPage(sheet->page, sheet->table);
            if (!pupil.isEmpty())
                classset::writePupilName(sheet->page, pupil);
            classset::addSheetMark(sheet->page, classset::sheetMark(number, pupil, false), code, false);
            classset::addSheetMark(key, classset::sheetMark(number, pupil, true), code, true);
            sheets.push_back(std::move(sheet->page));
            keys.push_back(std::move(key));
        }
    });
    if (!made || sheets.empty())
        return {};
    // The keys follow all sheets in pupil order, so half the pages are sheets: 25 pupils give 50
    // pages titled "(25)".
    sheets.insert(sheets.end(), std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end()));
    const QString title =
        documentTitle({sheetTitle(), QStringLiteral("Sınıf seti (%1)").arg(sheets.size() / 2)});
    for (PageTemplate &page : sheets)
        page.setDocumentTitle(title);
    return sheets;
}

void WorksheetWindow::ButtonYazdirClick()
{
    PageOutput &output = platform().output();
    if (!m_copies) {
        // Without a copies list there is one job, and its count is the page's own copies, at least
        // 1.
        showPrinted(output.print(currentPage()), qMax(1, currentPage().copies()), output.printerName());
        return;
    }
    // The list is read again before every job; a failed job ends the run so
    // the teacher is told once.
    int sent = 0;
    // The list is read before each job. Example: "3" and a page of 2 copies make 3 jobs and report
    // 6.
    for (int job = 0; job < toWholeNumber(m_copies->currentText()); ++job) {
        if (!output.print(currentPage())) {
            showPrinted(false, sent, output.printerName());
            return;
        }
        sent += qMax(1, currentPage().copies());
    }
    showPrinted(true, sent, output.printerName());
}

void WorksheetWindow::showPrinted(bool printed, int copies, const QString &printer)
{
    QString line;
    // A successful job with 0 copies leaves the line empty, and the bottom panel falls back to its
    // publication text.
    if (printed && copies > 0)
        line = QStringLiteral("%1 kopya yazıcıya gönderildi").arg(copies);
    else if (!printed)
        line = copies > 0 ? QStringLiteral("Yazdırma yarıda kaldı: %1 kopya gönderildi").arg(copies)
                          : QStringLiteral("Yazdırılamadı");
    if (!line.isEmpty() && !printer.isEmpty())
        line += QStringLiteral(": ") + printer;
    // Panel2 is found by its object name, set in the constructor.
    auto *bottom = findChild<QLabel *>(QStringLiteral("Panel2"));
    bottom->setText(line.isEmpty() ? m_settings.bottomText : line);
}
