// Class sets: many numbered sheets from one window's settings, then their
// keys, as one PDF; each dialog asked once; the window keeps its own sheet.

#include "core/key.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/random.h"
#include "core/sheetcode.h"
#include "testsupport.h"
#include "topics/dortislem/window.h"
#include "windowtest.h"

#include <QJsonArray>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The window's object name: every step built by driverStep puts it between the verb and the
// control, and the dump-table steps name it alone.
const QString kWindow = QStringLiteral("TFormSorulikAltAltaTamSayfa");

// Runs pdftotext on the file and returns what it wrote to standard output ("-"). A page above zero
// becomes both -f and -l, so page 3 reads only the third page, while the default 0 reads the whole
// document. The output is read once the process ends or the 30 second wait runs out.
QString pdfText(const QString &path, int page = 0)
{
    QStringList args;
    // Page numbers count from 1, so 0 is left free to mean the whole file.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << path << QStringLiteral("-");
    QProcess p;
    // Started by name alone, so pdftotext has to be found on the search path.
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the page count from pdfinfo's "Pages:" line. It gives -1 when no such line is found, so a
// PDF that is missing or unreadable fails every page-count comparison instead of matching one.
int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Builds one driver step of the form verb:window.rest; for example, ("click", "ButtonHazirla")
// gives "click:TFormSorulikAltAltaTamSayfa.ButtonHazirla".
QString driverStep(const QString &verb, const QString &rest)
{
    return verb + QLatin1Char(':') + kWindow + QLatin1Char('.') + rest;
}

// Returns an empty array when the file cannot be opened.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Every slot drives a TFormSorulikAltAltaTamSayfa window, either in process through w(), steps()
// and page(), or through the separate driver program with runDriver.
class TestClassSet : public WindowFixture<TFormSorulikAltAltaTamSayfa>
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function, so every slot starts from setUpWindow with the
    // same date and clock value.
    void init() { setUpWindow(QDate(2011, 10, 1), 1300000000); }

    // Thirty column sheets and their keys: sixty pages, each sheet numbered in
    // its footer and different from every other, each key marked with its
    // sheet's number; the window's own table and page are as before.
    void thirtySheetsAndTheirKeysThroughTheDriver()
    {
        QTemporaryDir dir;
        const QString set = dir.filePath(QStringLiteral("set.pdf"));
        const QString before = dir.filePath(QStringLiteral("before.png"));
        const QString after = dir.filePath(QStringLiteral("after.png"));
        // Order matters here. Dump the table and render the page, then make the set of 30, then
        // dump and render again. The before and after outputs bracket render-set, so comparing
        // them shows whether making the set changed the window.
        const ScriptRun run = runDriver(
            {QStringLiteral("--clock"), QStringLiteral("1300000000"), QStringLiteral("--today"),
             QStringLiteral("2011-10-01"), driverStep(QStringLiteral("select"), QStringLiteral("ComboBox1=Toplama")),
             driverStep(QStringLiteral("select"), QStringLiteral("ComboBox2=Eldesiz Toplama")),
             driverStep(QStringLiteral("click"), QStringLiteral("ButtonHazirla")), QStringLiteral("dump-table:") + kWindow,
             driverStep(QStringLiteral("render"), QStringLiteral("QuickRep1=") + before),
             driverStep(QStringLiteral("render-set"), QStringLiteral("QuickRep1=30:") + set),
             QStringLiteral("dump-table:") + kWindow, driverStep(QStringLiteral("render"), QStringLiteral("QuickRep1=") + after)});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // One "table" line comes from each of the two dump-table steps.
        const auto tables = run.linesWith(QStringLiteral("table"));
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.at(1), tables.at(0));
        // Byte equality of the two PNGs means the page was drawn exactly as before.
        QCOMPARE(fileBytes(after), fileBytes(before));

        // Thirty sheets come first and their thirty keys follow, so the key of sheet n is page 30
        // + n.
        QCOMPARE(pdfPages(set), 60);
        QSet<QString> sheets;
        for (int n = 1; n <= 30; ++n) {
            QString sheet = pdfText(set, n);
            // The trailing newline stops a shorter number from matching a longer one; "Sayfa 1\n"
            // is not found in a footer that reads "Sayfa 12".
            QVERIFY2(sheet.contains(QStringLiteral("Sayfa %1\n").arg(n)), qPrintable(sheet));
            QVERIFY(!sheet.contains(QStringLiteral("CEVAP ANAHTARI")));
            // Only the number is removed, so two sheets count as the same text only if everything
            // else on them matches. Thirty entries in the set at the end then means no two sheets
            // repeat.
            sheet.remove(QStringLiteral("Sayfa %1").arg(n));
            sheets.insert(sheet);
            const QString key = pdfText(set, 30 + n);
            // The key's footer names the number of the sheet it belongs to.
            QVERIFY2(key.contains(QStringLiteral("Sayfa %1 — cevap anahtarı").arg(n)), qPrintable(key));
            QVERIFY(key.contains(QStringLiteral("CEVAP ANAHTARI")));
        }
        QCOMPARE(sheets.size(), 30);
    }

    // A question the generator asks (the largest digit of one-digit sums) is
    // asked once for the whole set; one queued answer serves every sheet.
    void aDialogIsAskedOncePerSet()
    {
        QTemporaryDir dir;
        const QString set = dir.filePath(QStringLiteral("set.pdf"));
        // The answer "4" is queued before render-set, and it answers the question the generator
        // asks. A set of 3 is drawn on QuickRepYanyana, not on QuickRep1.
        const ScriptRun run = runDriver(
            {QStringLiteral("--clock"), QStringLiteral("1300000000"), QStringLiteral("--today"),
             QStringLiteral("2011-10-01"), driverStep(QStringLiteral("select"), QStringLiteral("ComboBox1=Toplama")),
             driverStep(QStringLiteral("select"), QStringLiteral("ComboBox2=İkiden fazla sayı ile")),
             driverStep(QStringLiteral("select"), QStringLiteral("ComboBox3=1")), QStringLiteral("answer:4"),
             driverStep(QStringLiteral("render-set"), QStringLiteral("QuickRepYanyana=3:") + set)});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Three sheets are generated, yet only one dialog line appears: the question was asked
        // once for the whole set.
        QCOMPARE(run.linesWith(QStringLiteral("dialog")).size(), 1);
        // Three sheets and their three keys.
        QCOMPARE(pdfPages(set), 6);
        // Every addend of every sheet keeps to the answer: at most 4.
        for (int n = 1; n <= 3; ++n) {
            const QString sheet = pdfText(set, n);
            // Captures each number that has a plus sign after it, with optional spaces between.
            // The number after the last plus of a sum has none, so only the addends before it are
            // checked.
            const auto sums = QRegularExpression(QStringLiteral("(\\d+)\\s*\\+")).globalMatch(sheet);
            int seen = 0;
            // The loop works on a copy of the iterator, and seen goes up once for each match.
            for (auto it = sums; it.hasNext(); ++seen) {
                const int addend = it.next().captured(1).toInt();
                QVERIFY2(addend <= 4, qPrintable(sheet));
            }
            // At least one sum must be found, so a page with no questions on it cannot pass
            // without being checked.
            QVERIFY(seen > 0);
        }
    }

    // These rows are refused: counts of 0 and 61, a count that is not a number, an output that is
    // not a PDF, and a page the chosen settings do not make. By comparison, a set of 30 goes
    // through in the first test.
    void badRequestsStopTheRun_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("no pupils") << QStringLiteral("QuickRep1=0:x.pdf");
        QTest::newRow("too many pupils") << QStringLiteral("QuickRep1=61:x.pdf");
        QTest::newRow("not a number") << QStringLiteral("QuickRep1=otuz:x.pdf");
        QTest::newRow("not a pdf") << QStringLiteral("QuickRep1=3:x.png");
        QTest::newRow("another page than the settings make") << QStringLiteral("QuickRep2=3:x.pdf");
    }

    void badRequestsStopTheRun()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        const ScriptRun run = runDriver({QStringLiteral("--clock"), QStringLiteral("1300000000"),
                                         driverStep(QStringLiteral("select"), QStringLiteral("ComboBox1=Toplama")),
                                         driverStep(QStringLiteral("select"), QStringLiteral("ComboBox2=Eldesiz Toplama")),
                                         driverStep(QStringLiteral("render-set"), target)});
        // The driver ends with code 2 for a refused request, and with 0 for a run that succeeds.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
    }

    // Input a sheet cannot be made from stops the set at its first sheet with
    // the message a press shows: the run ends with exit 2 and no file.
    void badInputStopsTheSet_data()
    {
        // Each row gives complete driver steps. Two rows type into boxes of another window,
        // TFormSorulikRitmik; the message is the text the final dialog is expected to show.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        // Each expected message quotes exactly what was typed or answered.
        QTest::newRow("smallest number not a number")
            << QStringList{QStringLiteral("type:TFormSorulikRitmik.Edit3=ab"),
                           QStringLiteral("render-set:TFormSorulikRitmik.QuickRepSayilar=1:set.pdf")}
            << QStringLiteral("\"ab\" geçerli bir tam sayı değil.");
        QTest::newRow("largest number empty")
            << QStringList{QStringLiteral("type:TFormSorulikRitmik.Edit4="),
                           QStringLiteral("render-set:TFormSorulikRitmik.QuickRepSayilar=2:set.pdf")}
            << QStringLiteral("\"\" geçerli bir tam sayı değil.");
        // Here the bad value is the answer queued for the generator's question, not text typed
        // into a box.
        QTest::newRow("answer to a question not a number")
            << QStringList{driverStep(QStringLiteral("select"), QStringLiteral("ComboBox1=Çarpma")),
                           driverStep(QStringLiteral("select"), QStringLiteral("ComboBox2=Çok basamaklı sayılarla basit")),
                           QStringLiteral("answer:x"), driverStep(QStringLiteral("render-set"), QStringLiteral("QuickRep1=1:set.pdf"))}
            << QStringLiteral("\"x\" geçerli bir tam sayı değil.");
    }

    void badInputStopsTheSet()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        const ScriptRun run = runDriver(QStringList{QStringLiteral("--clock"), QStringLiteral("1700000000")} + steps);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("set.pdf"))));
        // The last dialog is the one checked, because a question asked before the error is also
        // logged as a dialog line.
        const QList<QJsonObject> errors = run.linesWith(QStringLiteral("dialog"));
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().value(QStringLiteral("text")).toString(), message);
        // The error output must not mention terminate, so exit code 2 comes from the driver
        // stopping the run and not from an abort.
        QVERIFY2(!run.errors.contains(QStringLiteral("terminate")), qPrintable(run.errors));
    }

    // Class list files through the driver: each pupil of the list gets a
    // sheet with their name on it and a key; a file that is no class list
    // stops the run with why and what to do, and writes nothing.
    void classListFilesThroughTheDriver_data()
    {
        QTest::addColumn<QByteArray>("list");
        // An empty names list marks a refused row. The message is only checked on those rows.
        QTest::addColumn<QStringList>("names"); // empty: refused
        QTest::addColumn<QString>("message");
        // One name per line: three names, expected on the sheets in the same order.
        QTest::newRow("Veli one per line") << QStringLiteral("Ali\nVeli\nAyşe\n").toUtf8()
                                           << QStringList{QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("Ayşe")}
                                           << QString();
        // With semicolon-separated rows, the name expected is each row's second field.
        QTest::newRow("Veli in a CSV without a heading row")
            << QStringLiteral("1;Ayşe;Yılmaz;K\n2;Veli;Yılmaz;E\n").toUtf8()
            << QStringList{QStringLiteral("Ayşe"), QStringLiteral("Veli")} << QString();
        // A comma does not split the line: each sheet is expected to carry the whole "surname,
        // name" text.
        QTest::newRow("surname, name one per line") << QStringLiteral("Yılmaz, Ayşe\nÖztürk, Çağrı\n").toUtf8()
                                                    << QStringList{QStringLiteral("Yılmaz, Ayşe"), QStringLiteral("Öztürk, Çağrı")}
                                                    << QString();
        QString sixtyOne;
        for (int i = 1; i <= 60; ++i)
            sixtyOne += QStringLiteral("Öğrenci %1\n").arg(i);
        QTest::newRow("61 names, one of them Veli") << (sixtyOne + QStringLiteral("Veli\n")).toUtf8() << QStringList()
                                                    << QStringLiteral("61 ad var");
        // The length is given explicitly so the embedded zero bytes stay inside the QByteArray and
        // do not end the data early. Both byte rows expect the same advice.
        QTest::newRow("an Excel file chosen instead of its CSV")
            << QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00xl/sharedStrings.xml", 38) << QStringList()
            << QStringLiteral("Excel dosyasını CSV olarak kaydedip onu seçiniz");
        QTest::newRow("a binary file") << QByteArray("\x7F" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00>\x00", 20)
                                       << QStringList() << QStringLiteral("Excel dosyasını CSV olarak kaydedip onu seçiniz");
    }

    void classListFilesThroughTheDriver()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The list file is named .csv. In the render-set target, "@path" stands in place of a
        // count of pupils.
        const QString listPath = dir.filePath(QStringLiteral("5-A.csv"));
        const QString set = dir.filePath(QStringLiteral("set.pdf"));
        QFile file(listPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(list);
        file.close();
        const ScriptRun run = runDriver(
            {QStringLiteral("--clock"), QStringLiteral("1300000000"), QStringLiteral("--today"), QStringLiteral("2011-10-01"),
             driverStep(QStringLiteral("select"), QStringLiteral("ComboBox1=Toplama")),
             driverStep(QStringLiteral("select"), QStringLiteral("ComboBox2=Eldesiz Toplama")),
             driverStep(QStringLiteral("render-set"), QStringLiteral("QuickRep1=@%1:%2").arg(listPath, set))});
        // Refused rows stop here: exit code 2, the message in the error output, and no PDF
        // written.
        if (names.isEmpty()) {
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
            QVERIFY(!QFile::exists(set));
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Each name gets two pages, one sheet and one key.
        QCOMPARE(pdfPages(set), 2 * int(names.size()));
        for (int n = 0; n < names.size(); ++n) {
            const QString sheet = pdfText(set, n + 1);
            QVERIFY2(sheet.contains(QStringLiteral("Adı Soyadı: ") + names[n]), qPrintable(sheet));
            // Keys follow all of the sheets; with three names, the second sheet's key is page 5.
            const QString key = pdfText(set, int(names.size()) + n + 1);
            QVERIFY2(key.contains(names[n] + QStringLiteral(" — cevap anahtarı")), qPrintable(key));
        }
    }

    // Rhythmic counting has long codes: each of a set's sheets and keys
    // carries its code whole, so it can be typed back; the first one typed
    // back rebuilds a sheet with that very code.
    void longCodesArePrintedWholeThroughTheDriver()
    {
        QTemporaryDir dir;
        const QString set = dir.filePath(QStringLiteral("set.pdf"));
        QStringList steps{QStringLiteral("--clock"), QStringLiteral("1300000000"), QStringLiteral("--today"),
                          QStringLiteral("2011-10-01")};
        // All ten boxes are checked, with the range 0 to 1000, counting forward only and multiples
        // only. With 20 pupils the PDF has 40 pages.
        for (int box = 1; box <= 10; ++box)
            steps << QStringLiteral("check:TFormSorulikRitmik.CheckBox%1=1").arg(box);
        steps << QStringLiteral("type:TFormSorulikRitmik.Edit3=0") << QStringLiteral("type:TFormSorulikRitmik.Edit4=1000")
              << QStringLiteral("select:TFormSorulikRitmik.ComboBox1=Sadece ileri say")
              << QStringLiteral("select:TFormSorulikRitmik.ComboBox2=Sadece katlar olsun")
              << QStringLiteral("render-set:TFormSorulikRitmik.QuickRepSayilar=20:") + set;
        const ScriptRun run = runDriver(steps);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QStringList codes;
        for (int n = 1; n <= 40; ++n) {
            const QString page = pdfText(set, n);
            // \S+ takes the code only up to the first white space. A code broken across lines
            // would therefore be captured short and fail the parse or the length check.
            const auto found = QRegularExpression(QStringLiteral("Kod: (\\S+)")).match(page);
            QVERIFY2(found.hasMatch(), qPrintable(page));
            const QString code = found.captured(1);
            QVERIFY2(sheetcode::Reader::parseChecked(code).has_value(), qPrintable(code));
            QVERIFY2(code.size() >= 22, qPrintable(code));
            codes << code;
        }
        // Pages 21 to 40 are the keys, each carrying the same code as its sheet on pages 1 to 20.
        for (int n = 0; n < 20; ++n)
            QCOMPARE(codes[20 + n], codes[n]); // each key, its sheet's code
        // A second, separate driver run opens the first code and prints the window's code. The
        // code it prints must equal the one typed.
        const ScriptRun typedBack = runDriver({QStringLiteral("open-code:") + codes.first(), QStringLiteral("code:TFormSorulikRitmik")});
        QVERIFY2(typedBack.exitCode == 0, qPrintable(typedBack.errors));
        // value(0) gives an empty object when no "code" line was printed, so the comparison fails
        // instead of reading past the list.
        QCOMPARE(typedBack.linesWith(QStringLiteral("code")).value(0).value(QStringLiteral("code")).toString(), codes.first());
    }

    // The set leaves the window as it was: its questions, its page, the
    // copies list a press resets to 1 and the buttons; it draws from the
    // one random source like presses do. Each key belongs to its sheet.
    void theWindowKeepsItsSheet()
    {
        QCOMPARE(steps({QStringLiteral("ComboBox1=Toplama"), QStringLiteral("ComboBox2=Eldesiz Toplama"),
                        QStringLiteral("click:ButtonHazirla"), QStringLiteral("ComboBox5=5")}),
                 QString());
        const QuestionTable table = *w().questionTable();
        const std::vector<PageElement> sheet = page(QStringLiteral("QuickRep1")).elements();
        // Draws from a copy of the random source, which gives the value the next draw would have
        // if nothing else drew first.
        const int32_t nextDraw = [] {
            RandomSource copy = randomSource();
            return copy.Rastgele(1000000);
        }();

        // A count of 4 gives four sheets followed by their four keys.
        const std::vector<PageTemplate> set = w().classSet(4);
        QCOMPARE(int(set.size()), 8);
        QCOMPARE(*w().questionTable(), table);
        QCOMPARE(page(QStringLiteral("QuickRep1")).elements().size(), sheet.size());
        // Texts are compared element by element, in the order the page holds them.
        for (size_t i = 0; i < sheet.size(); ++i)
            QCOMPARE(page(QStringLiteral("QuickRep1")).elements()[i].text, sheet[i].text);
        QCOMPARE(controlProperty(w(), QStringLiteral("ComboBox5.selected")), QStringLiteral("5"));
        QVERIFY(w().previewButton()->isEnabled());
        // The same draw now gives a different value, so the set drew from this source and moved it
        // on.
        QVERIFY(randomSource().Rastgele(1000000) != nextDraw);

        for (int n = 0; n < 4; ++n) {
            const PageTemplate &s = set[n];
            const PageTemplate &k = set[4 + n];
            // The key is the sheet with answers added: every text of the
            // sheet stands in its key, unless written over in the answer colour.
            for (const PageElement &e : s.elements()) {
                const PageElement *inKey = k.find(e.name);
                QVERIFY(inKey);
                // Three kinds of element are skipped: anything written over in the answer colour,
                // the set-number footer (its text differs between sheet and key), and the name
                // label.
                if (inKey->color != key::answerColor() && e.name != QStringLiteral("SinifSetiNumarasi")
                    && e.text != QStringLiteral("Adı Soyadı:"))
                    QCOMPARE(inKey->text, e.text);
            }
        }
    }

    // With a class list each sheet carries its pupil's name on its name line,
    // a long one cut to end before "Sınıfı:", and each key says whose it is;
    // a sheet and its key show the same code, every sheet its own.
    void namesOnSheetsAndKeys()
    {
        QCOMPARE(steps({QStringLiteral("ComboBox1=Toplama"), QStringLiteral("ComboBox2=Eldesiz Toplama")}), QString());
        const QString longName =
            QStringLiteral("Ayşegül Nursultan Hümeyra Karadenizli Yılmazoğlu Öztürkmenoğulları Güneşdoğanlar");
        const QStringList names{QStringLiteral("Ali Ak"), longName, QStringLiteral("<b>Şule</b>")};
        // With a count of 0 and a list of names, there is one sheet per name: three names give six
        // pages.
        const std::vector<PageTemplate> set = w().classSet(0, names);
        QCOMPARE(int(set.size()), 6);
        QSet<QString> codes;
        for (int n = 0; n < 3; ++n) {
            const PageTemplate &s = set[size_t(n)];
            const PageTemplate &k = set[size_t(3 + n)];
            const PageElement *line = nullptr;
            const PageElement *cls = nullptr;
            for (const PageElement &e : s.elements()) {
                if (e.text.startsWith(QStringLiteral("Adı Soyadı:")))
                    line = &e;
                if (e.text == QStringLiteral("Sınıfı:"))
                    cls = &e;
            }
            QVERIFY(line && cls);
            // The name stands on the line exactly as given, markup characters included.
            QCOMPARE(line->text, QStringLiteral("Adı Soyadı: ") + names[n]);
            // The drawn box of the name line must end to the left of where the "Sınıfı:" label
            // begins.
            QVERIFY(s.effectiveBox(*line).right() < cls->box.left());
            QCOMPARE(s.element(QStringLiteral("SinifSetiNumarasi")).text, QStringLiteral("Sayfa %1").arg(n + 1));
            QCOMPARE(k.element(QStringLiteral("SinifSetiNumarasi")).text,
                     names[n] + QStringLiteral(" — cevap anahtarı"));
            const QString code = s.element(QStringLiteral("SayfaKodu")).text;
            QVERIFY(code.startsWith(QStringLiteral("Kod: ")));
            QCOMPARE(k.element(QStringLiteral("SayfaKodu")).text, code);
            codes.insert(code);
            // The long name is shown cut: its fitted caption ends in an ellipsis.
            if (names[n] == longName)
                QVERIFY2(fittedCaption(*line).text.endsWith(QChar(0x2026)), qPrintable(fittedCaption(*line).text));
        }
        // Three different codes: each sheet has its own, shared only with its key.
        QCOMPARE(codes.size(), 3);
    }

    // The footer's mark is drawn on the ribbon: it darkens the letters'
    // pixels and turns no pixel whiter.
    void theMarkKeepsTheRibbon()
    {
        QCOMPARE(steps({QStringLiteral("ComboBox1=Toplama"), QStringLiteral("ComboBox2=Eldesiz Toplama")}), QString());
        const std::vector<PageTemplate> set = w().classSet(1);
        QCOMPARE(int(set.size()), 2);
        for (const PageTemplate &marked : set) {
            PageTemplate plain = marked;
            // Hiding both footer elements leaves the same page without the mark, ready to compare
            // against the marked one.
            plain.setVisible(QStringLiteral("SinifSetiNumarasi"), false);
            plain.setVisible(QStringLiteral("SayfaKodu"), false);
            const QImage a = renderPageImage(marked);
            const QImage b = renderPageImage(plain);
            QCOMPARE(a.size(), b.size());
            int darker = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    const int before = qGray(b.pixel(x, y));
                    const int after = qGray(a.pixel(x, y));
                    // A pixel may grow lighter by at most 8 grey levels where the mark is added.
                    QVERIFY2(after <= before + 8, qPrintable(QStringLiteral("%1,%2: %3 -> %4").arg(x).arg(y).arg(before).arg(after)));
                    darker += after < before;
                }
            }
            // More than 100 darker pixels shows the mark was drawn at all.
            QVERIFY(darker > 100);
        }
    }

    // With the settings unfinished no set is made, and the teacher is told why.
    // The small code beside the mark stands on the mark's baseline, on the
    // sheet and on its key.
    void theCodeSharesTheMarksBaseline()
    {
        QCOMPARE(steps({QStringLiteral("ComboBox1=Toplama"), QStringLiteral("ComboBox2=Eldesiz Toplama")}), QString());
        const std::vector<PageTemplate> set = w().classSet(1);
        QCOMPARE(int(set.size()), 2);
        for (const PageTemplate &page : set) {
            PageTemplate noCode = page;
            noCode.setVisible(QStringLiteral("SayfaKodu"), false);
            PageTemplate plain = noCode;
            plain.setVisible(QStringLiteral("SinifSetiNumarasi"), false);
            const QImage all = renderPageImage(page), withoutCode = renderPageImage(noCode), none = renderPageImage(plain);
            const QPoint origin = printableOffsetPixels(page);
            // The lowest row where two renderings differ within columns x0..x1.
            auto lowestInk = [](const QImage &a, const QImage &b, int x0, int x1) {
                int lowest = -1;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = x0; x <= x1; ++x)
                        if (a.pixel(x, y) != b.pixel(x, y))
                            lowest = y;
                return lowest;
            };
            // "Ko" of the code and the mark's last letter or digit: none of them reaches below the baseline.
            const QRect code = page.effectiveBox(page.element(QStringLiteral("SayfaKodu"))).translated(origin);
            const PageElement &markElement = page.element(QStringLiteral("SinifSetiNumarasi"));
            // The mark's right end is its box's left edge plus the width of its text in the fitted
            // font, moved onto the printed page.
            const int markEnd = origin.x() + markElement.box.left() + key::textWidth(fittedCaption(markElement).font, markElement.text);
            // The two pairs differ in one element each. all against withoutCode shows only the
            // code's ink, in its first 15 columns; withoutCode against none shows only the mark's
            // ink, in its last 6 columns.
            const int codeBase = lowestInk(all, withoutCode, code.left(), code.left() + 14);
            const int markBase = lowestInk(withoutCode, none, markEnd - 5, markEnd);
            // Both must be above 0: -1 would mean that element drew no ink in its columns.
            QVERIFY(codeBase > 0 && markBase > 0);
            QCOMPARE(codeBase, markBase);
        }
    }

    void unfinishedSettingsMakeNoSet()
    {
        // The sheet is made first, then the topic is changed to another one, which leaves the
        // settings unfinished.
        QCOMPARE(steps({QStringLiteral("ComboBox1=Toplama"), QStringLiteral("ComboBox2=Eldesiz Toplama"),
                        QStringLiteral("click:ButtonHazirla"), QStringLiteral("ComboBox1=Çıkarma")}),
                 QString());
        QVERIFY(!w().generateButton()->isEnabled());
        const QuestionTable table = *w().questionTable();
        // Asking for a set of 3 gives nothing back.
        QVERIFY(w().classSet(3).empty());
        // Exactly one dialog is logged in the whole test, and it says the class set could not be
        // prepared.
        QCOMPARE(m_dialogs->log.size(), 1);
        QVERIFY2(m_dialogs->log.first().contains(QStringLiteral("Sınıf seti hazırlanamadı")),
                 qPrintable(m_dialogs->log.first()));
        QCOMPARE(*w().questionTable(), table);
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestClassSet)
#include "tst_class_set.moc"
