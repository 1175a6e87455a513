/*
 * Tests the print preview window and the class-set dialog. Covered are non-blocking opening, a
 * fixed copy of the sheet, switching to the key, class sets in order, PDF and PNG saving with
 * proposed names and a remembered folder, printing status, remembered zoom, shortcuts and
 * tooltips, leaving the code off the paper, kept class lists and failed saves. Shared
 * ScriptedDialogs, RecordingOutput and TestShell members are passed to each window as
 * PreviewServices, and PDFs are read back with pdftotext. The zoom, save folder, code choice and
 * class list outlive a window, so tests reset them before or after use.
 */
#include "core/classsetdialog.h"
#include "core/desktop.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/pageoutput.h"
#include "core/preview.h"
#include "core/usersettings.h"
#include "core/window.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QApplication>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// What failedSaveTellsTheTeacher writes: the sheet, its key or a class set.
enum class Saved { Page, Key, ClassSet };
// How the write is made to fail: a device node that is always full, or a file-size limit.
enum class Disk { FullDevice, SizeLimit };

} // namespace

// The members are shared by every test, so tests that change the recording output or the shell
// clear what they use.
class TestPreview : public QObject
{
    Q_OBJECT
private:
    ScriptedDialogs m_dialogs;
    RecordingOutput m_output;
    TestShell m_shell;

    // Every window in a test uses the same dialogs, output and shell.
    PreviewServices services() { return {m_dialogs, m_output, m_shell}; }
    // A test's own dialogs give a log and answers for that test alone, while output and shell stay
    // shared.
    PreviewServices services(Dialogs &dialogs) { return {dialogs, m_output, m_shell}; }
    // Narrow margins with the A header and footer, and one 19-pixel rich text at (100,200), 200 by
    // 30, holding text. Its text is set through the reference addRichText returns.
    static PageTemplate page(const QString &text)
    {
        PageTemplate p(QStringLiteral("QuickRep1"), MarginSet::Narrow);
        addHeader(p, HeaderPlacement::A);
        FontSpec f;
        f.pixelSize = 19;
        p.addRichText(QStringLiteral("QRRichText1"), QRect(100, 200, 200, 30), f).text = text;
        addFooter(p, HeaderPlacement::A);
        return p;
    }

    // Plain text without layout. The result is whatever reached standard output within 20 seconds,
    // so a failed run shows as text without the words looked for.
    static QString pdfText(const QString &path)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        text.waitForFinished(20000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // Each preview opens as on a first start: fitted to the window.
    void init() { usersettings::rememberPreviewZoom(std::nullopt); }

    // The preview opens without blocking, maximised with the page fitted to
    // the window, and keeps the sheet it was opened with even when the
    // template changes afterwards.
    void previewIsNonModalAndKeepsItsSheet()
    {
        QWidget mainWindow;
        // Registered as the main window so the preview can be made its transient child.
        SorulikWindow::setMainWindow(&mainWindow);
        PageTemplate p = page(QStringLiteral("birinci"));
        WidgetPageOutput output(m_dialogs, m_shell);
        output.preview(p); // returns at once
        // Changed after preview returned: the window must show and save the text it was opened
        // with.
        p.setText(QStringLiteral("QRRichText1"), QStringLiteral("ikinci"));

        // The preview is found among the top-level widgets; the last one found is taken.
        PreviewWindow *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *pw = qobject_cast<PreviewWindow *>(w))
                window = pw;
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(!window->isModal());
        // It belongs to the main window: no task-bar entry of its own.
        QCOMPARE(window->windowHandle()->transientParent(), mainWindow.windowHandle());
        // Even unmaximised (a desktop that ignores the request) it fills the screen.
        QCOMPARE(window->normalGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
        auto *view = window->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitInView);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("onizleme.pdf"));
        // Saving takes the shown sheet, so the PDF must hold the first text and not the later one.
        window->savePdf(path);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("birinci")), qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("ikinci")));
        window->close();
    }

    // A worksheet's preview switches between the sheet and its key, and
    // saving takes what is shown; a class set is saved as one document,
    // sheets then keys. A plain page offers neither.
    void keyAndClassSet()
    {
        const PageTemplate sheet = page(QStringLiteral("soru"));
        SheetExtras extras;
        // The key is made on request and marked by the text "cevap".
        extras.key = [] { return std::optional<PageTemplate>(page(QStringLiteral("cevap"))); };
        QList<int> asked;
        // Records each pupil count asked for, and returns all sheets numbered first, then all
        // keys, so the PDF's order can be read back.
        extras.makeSet = [&asked](int pupils, const QStringList &) {
            asked << pupils;
            std::vector<PageTemplate> pages;
            for (int n = 1; n <= pupils; ++n)
                pages.push_back(page(QStringLiteral("soru%1").arg(n)));
            for (int n = 1; n <= pupils; ++n)
                pages.push_back(page(QStringLiteral("cevap%1").arg(n)));
            return pages;
        };
        PreviewWindow window(sheet, extras, services());
        auto *keyAction = window.findChild<QAction *>(QStringLiteral("CevapAnahtari"));
        QVERIFY(keyAction);
        QVERIFY(window.findChild<QToolButton *>(QStringLiteral("SinifSeti")));
        QVERIFY(!window.showsKey());

        QTemporaryDir dir;
        const QString keyPdf = dir.filePath(QStringLiteral("anahtar.pdf"));
        // Each trigger toggles between sheet and key; the second one below returns to the sheet.
        keyAction->trigger();
        QVERIFY(window.showsKey());
        QCOMPARE(window.shownPage().text(QStringLiteral("QRRichText1")), QStringLiteral("cevap"));
        window.savePdf(keyPdf);
        QVERIFY(pdfText(keyPdf).contains(QStringLiteral("cevap")));
        keyAction->trigger();
        QCOMPARE(window.shownPage().text(QStringLiteral("QRRichText1")), QStringLiteral("soru"));

        const QString setPdf = dir.filePath(QStringLiteral("set.pdf"));
        // A set of 3 calls makeSet once with 3 and writes all six pages into one PDF.
        QVERIFY(window.saveClassSet(3, setPdf));
        QCOMPARE(asked, QList<int>{3});
        const QString set = pdfText(setPdf);
        QStringList order;
        // Only words that are soru or cevap followed by one digit are kept, in order of
        // appearance, giving the order of the pages.
        for (const QString &word : set.split(QRegularExpression(QStringLiteral("\\s+"))))
            if (QRegularExpression(QStringLiteral("^(soru|cevap)\\d$")).match(word).hasMatch())
                order << word;
        QCOMPARE(order, (QStringList{QStringLiteral("soru1"), QStringLiteral("soru2"), QStringLiteral("soru3"),
                                     QStringLiteral("cevap1"), QStringLiteral("cevap2"), QStringLiteral("cevap3")}));

        // With empty extras there is no key action, no set button, and saving a set fails without
        // creating a file.
        PreviewWindow plain(sheet, {}, services());
        QVERIFY(!plain.findChild<QAction *>(QStringLiteral("CevapAnahtari")));
        QVERIFY(!plain.findChild<QToolButton *>(QStringLiteral("SinifSeti")));
        QVERIFY(!plain.saveClassSet(3, dir.filePath(QStringLiteral("yok.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("yok.pdf"))));
    }

    // The preview shows the sheet's code and saves what it shows as a PNG
    // picture, the same picture the page gives; a class list's names reach
    // the set in their order.
    void codePictureAndClassList()
    {
        const PageTemplate sheet = page(QStringLiteral("soru"));
        SheetExtras extras;
        extras.key = [] { return std::optional<PageTemplate>(page(QStringLiteral("cevap"))); };
        QStringList given;
        // Keeps the names given, and returns two pages per name, or per pupil when the list is
        // empty.
        extras.makeSet = [&given](int pupils, const QStringList &names) {
            given = names;
            return std::vector<PageTemplate>(size_t(2 * (names.isEmpty() ? pupils : names.size())),
                                             page(QStringLiteral("soru")));
        };
        extras.code = QStringLiteral("ABCD-EFGH-JKMN-PQ");
        PreviewWindow window(sheet, extras, services());
        auto *code = window.findChild<QLabel *>(QStringLiteral("SayfaKodu"));
        QVERIFY(code);
        QVERIFY(code->text().contains(QStringLiteral("ABCD-EFGH-JKMN-PQ")));
        // Without a code there is no code label.
        QVERIFY(!PreviewWindow(sheet, {}, services()).findChild<QLabel *>(QStringLiteral("SayfaKodu")));

        QTemporaryDir dir;
        window.showKey(true);
        // The PNG saved while the key is shown must be byte for byte the file writePagePng makes
        // of the key page.
        QVERIFY(window.savePng(dir.filePath(QStringLiteral("anahtar.png"))));
        QVERIFY(writePagePng(*extras.key(), dir.filePath(QStringLiteral("beklenen.png"))));
        QFile a(dir.filePath(QStringLiteral("anahtar.png")));
        QFile b(dir.filePath(QStringLiteral("beklenen.png")));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());

        const QStringList names{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Çağrı Öztürk")};
        // With a list, the pupil count is 0 and the names reach makeSet unchanged and in order.
        QVERIFY(window.saveClassSet(0, dir.filePath(QStringLiteral("set.pdf")), names));
        QCOMPARE(given, names);
    }

    // "PDF olarak kaydet" and "PNG olarak kaydet" propose the sheet's title in
    // the folder used last, give a name typed without the format's extension
    // that extension, and the status line then names the file with "Klasörü
    // aç", which opens its folder; the next save starts in that folder.
    void savingProposesTheTitleInTheLastFolder_data()
    {
        QTest::addColumn<bool>("png");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("written");
        const QString title = QStringLiteral("Dört İşlem - Eldeli Toplama - 13.12.2026");
        // A name without extension gets ".pdf" added, and the proposal is the title plus ".pdf" in
        // the last folder.
        QTest::newRow("PDF typed without extension") << false << false << "dort_islem" << title + ".pdf"
                                                     << "dort_islem.pdf";
        // The extension is recognised regardless of case, so "Ödev.PDF" is kept as typed.
        QTest::newRow("PDF typed with its extension in capitals") << false << false << "Ödev.PDF" << title + ".pdf"
                                                                  << "Ödev.PDF";
        QTest::newRow("PNG typed without extension") << true << false << "resim" << title + ".png" << "resim.png";
        // The key's proposal adds " - Cevap Anahtarı" to the title.
        QTest::newRow("the key as PDF") << false << true << "anahtar" << title + " - Cevap Anahtarı.pdf"
                                        << "anahtar.pdf";
    }
    void savingProposesTheTitleInTheLastFolder()
    {
        QFETCH(bool, png);
        QFETCH(bool, key);
        QFETCH(QString, typed);
        QFETCH(QString, proposed);
        QFETCH(QString, written);
        QTemporaryDir last;
        QTemporaryDir chosen;
        // The folder the save dialog must start in.
        usersettings::rememberSaveFolder(last.path());
        PageTemplate sheet = page(QStringLiteral("soru"));
        sheet.setDocumentTitle(QStringLiteral("Dört İşlem - Eldeli Toplama - 13.12.2026"));
        SheetExtras extras;
        extras.key = [] { return std::optional<PageTemplate>(page(QStringLiteral("cevap"))); };
        ScriptedDialogs dialogs;
        // The scripted save dialog answers with the typed name in another folder.
        dialogs.answers = {chosen.filePath(typed)};
        PreviewWindow window(sheet, extras, services(dialogs));
        window.showKey(key);
        window.askSave(png);

        const QString caption = png ? QStringLiteral("PNG olarak kaydet") : QStringLiteral("PDF olarak kaydet");
        // Exactly one dialog was shown, logged as "save:<caption>=<proposed path>".
        QCOMPARE(dialogs.log, QStringList{QStringLiteral("save:%1=%2").arg(caption, QDir(last.path()).filePath(proposed))});
        const QString file = QDir(chosen.path()).filePath(written);
        QVERIFY2(QFile::exists(file), qPrintable(QDir(chosen.path()).entryList().join(u',')));
        // One file only, so no second copy with a doubled extension is left.
        QCOMPARE(QDir(chosen.path()).entryList(QDir::Files).size(), 1);
        // The status line names the file with native separators.
        QCOMPARE(window.statusText(), QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(file));
        auto *open = window.findChild<QPushButton *>(QStringLiteral("KlasoruAc"));
        QVERIFY(open && open->isVisibleTo(&window));
        QCOMPARE(open->text(), QStringLiteral("Klasörü aç"));
        // Cleared first, so only this click is counted.
        m_shell.opened.clear();
        open->click();
        QCOMPARE(m_shell.opened, QStringList{chosen.path()});
        // The chosen folder becomes the one the next save starts in.
        QCOMPARE(usersettings::saveFolder(), chosen.path());
    }

    // A class set is proposed as the sheet's title with its size; a
    // cancelled box writes nothing and leaves the status line empty.
    void aClassSetIsProposedWithItsSize()
    {
        QTemporaryDir dir;
        usersettings::rememberSaveFolder(dir.path());
        PageTemplate sheet = page(QStringLiteral("soru"));
        sheet.setDocumentTitle(QStringLiteral("Dört İşlem - Eldeli Toplama - 13.12.2026"));
        SheetExtras extras;
        extras.key = [] { return std::optional<PageTemplate>(page(QStringLiteral("cevap"))); };
        extras.makeSet = [](int pupils, const QStringList &) {
            return std::vector<PageTemplate>(size_t(pupils) * 2, page(QStringLiteral("soru")));
        };
        ScriptedDialogs dialogs;
        // Answers are used in order: the first save is cancelled, the second gets "5-A" without
        // extension.
        dialogs.answers = {QStringLiteral("cancel"), dir.filePath(QStringLiteral("5-A"))};
        PreviewWindow window(sheet, extras, services(dialogs));
        window.saveClassSetAs(25, {});
        // A cancelled save writes nothing and leaves the status line empty.
        QCOMPARE(window.statusText(), QString());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        window.saveClassSetAs(25, {});
        const QString proposed = QStringLiteral("save:Sınıf seti - PDF olarak kaydet=%1")
                                     .arg(dir.filePath(QStringLiteral("Dört İşlem - Eldeli Toplama - 13.12.2026 - Sınıf seti (25).pdf")));
        // Both saves propose the title with " - Sınıf seti (25).pdf" in the same folder, since the
        // cancel did not move it.
        QCOMPARE(dialogs.log, (QStringList{proposed, proposed}));
        // The typed "5-A" gains ".pdf".
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("5-A.pdf"))));
        QCOMPARE(window.statusText(),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(dir.filePath(QStringLiteral("5-A.pdf"))));
    }

    // "Yazdır" in the preview says in the status line what went to which
    // printer, or that it failed; the job carries the sheet's title.
    void printingSaysWhereItWent_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("status");
        QTest::newRow("printed") << QString() << "1 kopya yazıcıya gönderildi: PDF";
        QTest::newRow("the printer fails") << "Yazıcıya bağlanılamadı." << "Yazdırılamadı: PDF";
    }
    void printingSaysWhereItWent()
    {
        QFETCH(QString, failure);
        QFETCH(QString, status);
        // Fresh scripted dialogs for anything that asks through platform().
        platform().setDialogs(std::make_unique<ScriptedDialogs>());
        m_output.printer = QStringLiteral("PDF");
        // An empty failure means the recording output prints, and a message makes it fail.
        m_output.failure = failure;
        m_output.jobs.clear();
        QString title;
        // Called with the printed page, so the job's title can be captured.
        m_output.note = [&title](const PageTemplate &p) {
            title = p.documentTitle();
            return QString();
        };
        PageTemplate sheet = page(QStringLiteral("soru"));
        sheet.setDocumentTitle(QStringLiteral("Saatler - 13.12.2026"));
        PreviewWindow window(sheet, {}, services());
        window.findChild<QAction *>(QStringLiteral("Yazdir"))->trigger();
        // One job is recorded whether printing succeeds or fails.
        QCOMPARE(m_output.jobs.size(), 1);
        QCOMPARE(title, QStringLiteral("Saatler - 13.12.2026"));
        QCOMPARE(window.statusText(), status);
        // m_output is shared, so the failure and the callback are reset for the other tests.
        m_output.failure.clear();
        m_output.note = nullptr;
    }

    // The preview opens fitted to the window, or at the zoom last chosen:
    // zooming in is kept for the next preview, "Sayfaya sığdır" too.
    void theZoomIsRemembered()
    {
        const PageTemplate sheet = page(QStringLiteral("soru"));
        double zoomed = 0;
        {
            PreviewWindow first(sheet, {}, services());
            auto *view = first.findChild<QPrintPreviewWidget *>();
            QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitInView);
            // Actual size first, then one step in, so the factor ends above 1.
            first.findChild<QAction *>(QStringLiteral("GercekBoyut"))->trigger();
            first.findChild<QAction *>(QStringLiteral("Yakinlastir"))->trigger();
            zoomed = view->zoomFactor();
            QVERIFY(zoomed > 1.0);
        }
        {
            PreviewWindow second(sheet, {}, services());
            auto *view = second.findChild<QPrintPreviewWidget *>();
            // The second opens at the remembered factor as a custom zoom.
            QCOMPARE(view->zoomMode(), QPrintPreviewWidget::CustomZoom);
            QCOMPARE(view->zoomFactor(), zoomed);
            // Fitting to the page is remembered too, so the third window opens fitted again.
            second.findChild<QAction *>(QStringLiteral("SayfayaSigdir"))->trigger();
        }
        PreviewWindow third(sheet, {}, services());
        QCOMPARE(third.findChild<QPrintPreviewWidget *>()->zoomMode(), QPrintPreviewWidget::FitInView);
    }

    // The keys of the preview, and a tooltip on every button that says more
    // than its caption.
    void keys_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+P prints") << QKeySequence(Qt::CTRL | Qt::Key_P) << "print";
        QTest::newRow("Ctrl+S saves a PDF") << QKeySequence(Qt::CTRL | Qt::Key_S) << "save";
        QTest::newRow("Ctrl++ zooms in") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << "larger";
        QTest::newRow("Ctrl+- zooms out") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << "smaller";
        QTest::newRow("Esc closes") << QKeySequence(Qt::Key_Escape) << "closed";
        QTest::newRow("Ctrl+W closes") << QKeySequence(Qt::CTRL | Qt::Key_W) << "closed";
    }
    void keys()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, effect);
        platform().setDialogs(std::make_unique<ScriptedDialogs>());
        // A known custom zoom of 1.0, so zooming in and out can be compared with it.
        usersettings::rememberPreviewZoom(1.0);
        m_output.jobs.clear();
        ScriptedDialogs dialogs;
        PreviewWindow window(page(QStringLiteral("soru")), {}, services(dialogs));
        window.show();
        window.activateWindow();
        // The window must be active for its shortcuts to receive the keys.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *view = window.findChild<QPrintPreviewWidget *>();
        const double before = view->zoomFactor();
        QTest::keySequence(&window, key);
        if (effect == QLatin1String("print"))
            QCOMPARE(m_output.jobs.size(), 1);
        else if (effect == QLatin1String("save"))
            QVERIFY2(dialogs.log.size() == 1 && dialogs.log.first().startsWith(QStringLiteral("save:PDF olarak kaydet=")),
                     qPrintable(dialogs.log.join(u'|')));
        else if (effect == QLatin1String("larger"))
            QVERIFY(view->zoomFactor() > before);
        else if (effect == QLatin1String("smaller"))
            QVERIFY(view->zoomFactor() < before);
        else
            QVERIFY(!window.isVisible());

        // Every named action with a caption must have a tooltip longer than, and different from,
        // that caption; separators and unnamed actions are skipped.
        for (const QAction *a : window.findChildren<QAction *>()) {
            if (a->isSeparator() || a->text().isEmpty() || a->objectName().isEmpty())
                continue;
            QVERIFY2(a->toolTip() != a->text() && a->toolTip().size() > a->text().size(), qPrintable(a->objectName()));
        }
    }

    // "Kodu sayfaya yazma" leaves the code in the footer off what the preview
    // shows, saves and prints (the key and class sets too), and the next
    // preview remembers it; the status line still shows the code.
    void theCodeCanBeLeftOffThePaper()
    {
        const QString code = QStringLiteral("ABCD-EFGH-JKMN-PQ");
        auto withCode = [&code](const QString &text) {
            PageTemplate p = page(text);
            // The code label is added to the page, the key and every set page alike.
            p.addLabel(QStringLiteral("SayfaKodu"), 520, 1040, QStringLiteral("Kod: ") + code, FontSpec());
            return p;
        };
        SheetExtras extras;
        extras.key = [withCode] { return std::optional<PageTemplate>(withCode(QStringLiteral("cevap"))); };
        extras.makeSet = [withCode](int pupils, const QStringList &) {
            return std::vector<PageTemplate>(size_t(2 * pupils), withCode(QStringLiteral("soru")));
        };
        extras.code = code;
        QTemporaryDir dir;
        // Picks the save by file name: ".png" saves the picture, a name starting with "set" a
        // class set of 2, anything else a PDF. The file's bytes are returned, or empty when it
        // cannot be read.
        auto saved = [&dir](PreviewWindow &window, const QString &name) {
            const QString path = dir.filePath(name);
            if (name.endsWith(QLatin1String(".png")))
                window.savePng(path);
            else if (name.startsWith(QLatin1String("set")))
                window.saveClassSet(2, path);
            else
                window.savePdf(path);
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        {
            PreviewWindow window(withCode(QStringLiteral("soru")), extras, services());
            auto *leaveOff = window.findChild<QAction *>(QStringLiteral("KoduSayfayaYazma"));
            QVERIFY(leaveOff && leaveOff->isCheckable());
            // The choice may be remembered from an earlier run, so the test starts with the code
            // on the paper.
            if (leaveOff->isChecked())
                leaveOff->trigger();
            QVERIFY(window.shownPage().find(QStringLiteral("SayfaKodu"))->visible);
            const QByteArray printed = saved(window, QStringLiteral("kodlu.png"));
            saved(window, QStringLiteral("kodlu.pdf"));
            QVERIFY(pdfText(dir.filePath(QStringLiteral("kodlu.pdf"))).contains(QStringLiteral("Kod: ") + code));

            // Now checked: the code is left off.
            leaveOff->trigger();
            QVERIFY(leaveOff->isChecked());
            // The picture without the code must differ from the one with it.
            QVERIFY(saved(window, QStringLiteral("kodsuz.png")) != printed);
            saved(window, QStringLiteral("kodsuz.pdf"));
            QVERIFY(!pdfText(dir.filePath(QStringLiteral("kodsuz.pdf"))).contains(QStringLiteral("Kod:")));
            // The key, and below the class set, must leave the code off as well.
            window.showKey(true);
            saved(window, QStringLiteral("anahtar.pdf"));
            const QString key = pdfText(dir.filePath(QStringLiteral("anahtar.pdf")));
            QVERIFY(key.contains(QStringLiteral("cevap")) && !key.contains(QStringLiteral("Kod:")));
            saved(window, QStringLiteral("set.pdf"));
            const QString set = pdfText(dir.filePath(QStringLiteral("set.pdf")));
            QVERIFY(set.contains(QStringLiteral("soru")) && !set.contains(QStringLiteral("Kod:")));
            // The window's own code label still shows the code.
            QVERIFY(window.findChild<QLabel *>(QStringLiteral("SayfaKodu"))->text().contains(code));
        }
        PreviewWindow next(withCode(QStringLiteral("soru")), extras, services());
        auto *leaveOff = next.findChild<QAction *>(QStringLiteral("KoduSayfayaYazma"));
        // The next preview opens with the choice remembered.
        QVERIFY(leaveOff->isChecked());
        QVERIFY(!next.shownPage().find(QStringLiteral("SayfaKodu"))->visible);
        leaveOff->trigger(); // on the paper again, for the next test and the next run
        QVERIFY(next.shownPage().find(QStringLiteral("SayfaKodu"))->visible);
        // A window opened after the reset shows that turning it back on is remembered too.
        QVERIFY(!PreviewWindow(withCode(QStringLiteral("soru")), extras, services())
                     .findChild<QAction *>(QStringLiteral("KoduSayfayaYazma"))
                     ->isChecked());
        // A page without a code has nothing to leave off.
        QVERIFY(!PreviewWindow(page(QStringLiteral("soru")), {}, services()).findChild<QAction *>(QStringLiteral("KoduSayfayaYazma")));
    }

    // The class-set question: a number, or a list typed or read from a file;
    // a list that cannot be used is refused with its reason and the dialog
    // stays; the list kept comes back next time.
    void classSetDialogRemembersItsList()
    {
        platform().setDialogs(std::make_unique<ScriptedDialogs>());
        // An empty kept list, so the dialog opens on the pupil count.
        ClassSetDialog::rememberList(QString());
        {
            ClassSetDialog ask;
            QVERIFY(!ask.usesList());
            // The pupil count starts at 30.
            QCOMPARE(ask.findChild<QSpinBox *>(QStringLiteral("OgrenciSayisi"))->value(), 30);
            ask.findChild<QCheckBox *>(QStringLiteral("SinifListesiKullan"))->setChecked(true);
            ask.setListText(QString());
            ask.accept();
            // With the list chosen but empty, accept is refused and the result stays Rejected.
            QCOMPARE(ask.result(), int(QDialog::Rejected)); // refused: no name
            QTemporaryDir dir;
            QFile csv(dir.filePath(QStringLiteral("5-A.csv")));
            QVERIFY(csv.open(QIODevice::WriteOnly));
            // A semicolon file with a header row: the list keeps only name and surname of each
            // pupil, joined by a space, one per line.
            csv.write("No;Adı;Soyadı\n1;Ayşe;Yılmaz\n2;Çağrı;Öztürk\n");
            csv.close();
            QVERIFY(ask.readListFile(csv.fileName()));
            QCOMPARE(ask.listText(), QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk"));
            // The count label follows the list.
            QCOMPARE(ask.findChild<QLabel *>(QStringLiteral("ListeSayisi"))->text(), QStringLiteral("2 öğrenci"));
            ask.accept();
            QCOMPARE(ask.result(), int(QDialog::Accepted));
            QCOMPARE(ask.names(), (QStringList{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Çağrı Öztürk")}));
            // Accepted, the list is not kept yet: only a set written with it is.
            QCOMPARE(ClassSetDialog::rememberedList(), QString());
            // Only now is the list kept, and a new dialog opens on it.
            ask.keepList();
        }
        ClassSetDialog again;
        QVERIFY(again.usesList());
        QCOMPARE(again.listText(), QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk"));
        // Cleared so later tests and runs start without a list.
        ClassSetDialog::rememberList(QString());
    }

    // The list kept for next time is replaced only once a set was written:
    // a save cancelled in the file dialog, or one the disk refused, keeps the
    // list kept before.
    void theKeptListChangesOnlyWithASetWritten_data()
    {
        QTest::addColumn<int>("save"); // 0 cancelled, 1 written, 2 refused by the disk
        QTest::addColumn<bool>("kept");
        QTest::newRow("save cancelled") << 0 << false;
        QTest::newRow("set written") << 1 << true;
        QTest::newRow("disk refuses the file") << 2 << false;
    }

    void theKeptListChangesOnlyWithASetWritten()
    {
        QFETCH(int, save);
        QFETCH(bool, kept);
        ScriptedDialogs shown;
        const QString before = QStringLiteral("Ali Ak\nVeli Can\nAyşe Yılmaz");
        const QString typed = QStringLiteral("Zeynep Kaya\nMehmet Öztürk");
        // The list kept before, which only a written set may replace.
        ClassSetDialog::rememberList(before);

        SheetExtras extras;
        extras.key = [] { return std::optional<PageTemplate>(page(QStringLiteral("cevap"))); };
        extras.makeSet = [](int pupils, const QStringList &names) {
            return std::vector<PageTemplate>(size_t(2 * (names.isEmpty() ? pupils : names.size())),
                                             page(QStringLiteral("soru")));
        };
        PreviewWindow window(page(QStringLiteral("soru")), extras, services(shown));
        auto *setButton = window.findChild<QToolButton *>(QStringLiteral("SinifSeti"));
        QVERIFY(setButton && setButton->menu());
        // The first entry of the class-set button's menu saves a set.
        QAction *saveSet = setButton->menu()->actions().value(0);
        QVERIFY(saveSet);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("5-A.pdf"));
        // The teacher types a list and says "Hazırla", then answers the file dialog.
        shown.answers = {save == 0 ? QStringLiteral("cancel") : path};
        QStringList answered;
        // The trigger below does not return while the dialog is open, so every 10 ms this timer
        // looks for a class-set dialog as the active modal widget, fills in the typed list and
        // accepts it.
        QTimer teacher;
        teacher.setInterval(10);
        connect(&teacher, &QTimer::timeout, [&] {
            if (auto *ask = qobject_cast<ClassSetDialog *>(QApplication::activeModalWidget())) {
                ask->findChild<QCheckBox *>(QStringLiteral("SinifListesiKullan"))->setChecked(true);
                ask->setListText(typed);
                answered << QStringLiteral("class set");
                ask->accept();
            }
        });
        // After 20 seconds any modal widget still open is closed, so the test ends.
        QTimer stop; // never wait for ever on a dialog nobody answers
        stop.setSingleShot(true);
        connect(&stop, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        teacher.start();
        stop.start(20000);
        {
            // The limit lives only while the set is saved, then is lifted.
            std::optional<FileSizeLimit> limit;
            if (save == 2)
                limit.emplace(4096);
            saveSet->trigger();
        }
        teacher.stop();
        // The dialog was answered exactly once.
        QCOMPARE(answered, QStringList{QStringLiteral("class set")});
        // The file dialog took its scripted answer.
        QVERIFY(shown.answers.empty()); // the file dialog was asked
        QCOMPARE(QFileInfo::exists(path), save == 1);
        // Only the refused write is reported, as one "error:" dialog.
        QCOMPARE(shown.log.filter(QRegularExpression(QStringLiteral("^error:"))).size(), save == 2 ? 1 : 0);
        // The typed list is kept only when the set was written, otherwise the earlier one stays.
        QCOMPARE(ClassSetDialog::rememberedList(), kept ? typed : before);
        ClassSetDialog::rememberList(QString());
    }

    // "PDF olarak kaydet" and "Sınıf seti" on a failing disk tell the teacher
    // which file was not written and why, through the dialogs, and an earlier
    // file of that name stays as it was.
    void failedSaveTellsTheTeacher_data()
    {
        QTest::addColumn<Saved>("saved");
        QTest::addColumn<Disk>("disk");
        QTest::addColumn<QString>("reason");
        const QString full = QStringLiteral("diskte yer kalmadı");
        const QString limit = QStringLiteral("izin verilen en büyük dosya boyutunu aşıyor");
        QTest::newRow("sheet, full device") << Saved::Page << Disk::FullDevice << full;
        QTest::newRow("sheet, file-size limit") << Saved::Page << Disk::SizeLimit << limit;
        QTest::newRow("key, full device") << Saved::Key << Disk::FullDevice << full;
        QTest::newRow("key, file-size limit") << Saved::Key << Disk::SizeLimit << limit;
        QTest::newRow("class set, full device") << Saved::ClassSet << Disk::FullDevice << full;
        QTest::newRow("class set, file-size limit") << Saved::ClassSet << Disk::SizeLimit << limit;
    }
    void failedSaveTellsTheTeacher()
    {
        QFETCH(Saved, saved);
        QFETCH(Disk, disk);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kayit.pdf"));
        const QByteArray earlier = "önceki dosya";
        // A device node that is always full takes the file's place; where none can be made the row
        // is skipped.
        if (disk == Disk::FullDevice) {
            if (!makeFullDevice(path))
                QSKIP("this system allows no device node here");
        } else {
            // For the size limit an earlier file of the same name is written, which must survive
            // the failed save.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size());
        }

        SheetExtras extras;
        extras.key = [] { return std::optional<PageTemplate>(page(QStringLiteral("cevap"))); };
        extras.makeSet = [](int pupils, const QStringList &) {
            return std::vector<PageTemplate>(size_t(pupils) * 2, page(QStringLiteral("soru")));
        };
        ScriptedDialogs dialogs;
        ScriptedDialogs *shown = &dialogs;
        PreviewWindow window(page(QStringLiteral("soru")), extras, services(dialogs));
        // For key rows the PDF saved is the key.
        window.showKey(saved == Saved::Key);
        bool written = true;
        {
            // The limit is in force only for the one save.
            std::optional<FileSizeLimit> limit;
            if (disk == Disk::SizeLimit)
                limit.emplace(4096);
            written = saved == Saved::ClassSet ? window.saveClassSet(3, path) : window.savePdf(path);
        }
        const QStringList log = shown->log;

        QVERIFY(!written);
        // Exactly one dialog: the error.
        QCOMPARE(log.size(), 1);
        const QString name = QDir::toNativeSeparators(path);
        // The message names the file in curly quotes with native separators, then gives the
        // reason.
        QVERIFY2(log.first().startsWith(QStringLiteral("error:\u201C%1\u201D dosyası yazılamadı: ").arg(name)),
                 qPrintable(log.first()));
        QVERIFY2(log.first().contains(reason), qPrintable(log.first()));
        if (disk == Disk::FullDevice) {
            // The device node stays a device, not replaced by a file.
            QVERIFY(isCharacterDevice(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), earlier);
        }
        // The folder holds only kayit.pdf; System makes a device node show, and no temporary or
        // partial file may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("kayit.pdf")});
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
