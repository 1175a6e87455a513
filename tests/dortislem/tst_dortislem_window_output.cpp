/*
 * Drives the four-operations window mostly from outside: slots launch the scripted driver through
 * runDriver with actions addressed as window.control, then read its JSON output lines. Those lines
 * carry dialogs, dumped tables, control states, page elements and print records. Dumped question
 * tables are checked slot by slot by per-kind checkers that rebuild each question from its column
 * and row forms. Footer texts are checked in dumped pages and again in PDFs rendered by the
 * driver, read back with pdftotext, while pdfinfo supplies page counts. The last slot bypasses the
 * driver, installs a printer output that tags each job's name, and waits for the system spooler to
 * write that job as a PDF.
 */
#include "core/brand.h"
#include "core/desktop.h"
#include "dortislem_window_testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace dortislem;
using namespace dortislemtest;

namespace {

// Every driver action names a control as this window name, a dot, then the control name.
const QString W = QStringLiteral("TFormSorulikAltAltaTamSayfa");

QString select(const QString &control, const QString &text)
{
    // Builds "select:window.control=text", the driver action that picks a list item by its text.
    return QStringLiteral("select:%1.%2=%3").arg(W, control, text);
}
QString click(const QString &control)
{
    return QStringLiteral("click:%1.%2").arg(W, control);
}

// Runs pdfinfo and reads its "Pages:" line, waiting up to 20 seconds; a missing tool, timeout or
// absent line gives -1, which fails any comparison with a real count.
int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(20000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(p.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The rows of a dumped table: 4 fields of slots 0..100.
QList<QStringList> tableRows(const QJsonObject &line)
{
    QList<QStringList> rows;
    // Each element of "fields" becomes one row; every cell is read with toString, so a non-string
    // cell becomes an empty string.
    for (const auto &field : line.value(QStringLiteral("fields")).toArray()) {
        QStringList row;
        for (const auto &cell : field.toArray())
            row << cell.toString();
        rows << row;
    }
    return rows;
}

int number(const QString &text)
{
    // Accepts only canonical non-negative decimals with no sign, spaces or leading zeros: "07" and
    // "-3" give -1, so a text length check also fixes the digit count.
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return plain.match(text).hasMatch() ? text.toInt() : -1;
}

// What one slot of a kind must look like; empty when it does.
using SlotCheck = std::function<QString(const QStringList &slot)>;

// s[0] and s[1] are the operands with exactly the given digit counts, s[2] is the result line and
// must stay blank, and s[3] must be the row form: "472", "35", "" and "472 + 35 =" pass with sign
// " + " and lengths 3 and 2.
QString columnSlot(const QStringList &s, const QString &sign, int upperDigits, int lowerDigits)
{
    if (number(s[0]) < 0 || s[0].size() != upperDigits || number(s[1]) < 0 || s[1].size() != lowerDigits)
        return QStringLiteral("numbers of the wrong length");
    if (!s[2].isEmpty())
        return QStringLiteral("result line written");
    if (s[3] != s[0] + sign + s[1] + QStringLiteral(" ="))
        return QStringLiteral("row form differs from the column form");
    return {};
}

QMap<QString, SlotCheck> slotChecks()
{
    QMap<QString, SlotCheck> checks;
    // 3 and 2 digits are the defaults the cascade selects for addition with carry.
    checks[QStringLiteral("eldeli")] = [](const QStringList &s) { return columnSlot(s, QStringLiteral(" + "), 3, 2); };
    checks[QStringLiteral("bolme")] = [](const QStringList &s) {
        // The divisor must lie in 2..7, matching the largest divisor 7 answered in the dialog row,
        // and the dividend must be at least the divisor; only the row form is compared, not column
        // rows.
        const int divisor = number(s[1]);
        if (divisor < 2 || divisor > 7)
            return QStringLiteral("divisor outside 2..7");
        if (number(s[0]) < divisor)
            return QStringLiteral("dividend below the divisor");
        return s[3] == s[0] + QStringLiteral(" ÷ ") + s[1] + QStringLiteral(" =") ? QString()
                                                                                : QStringLiteral("row form differs");
    };
    checks[QStringLiteral("verilmeyenli")] = [](const QStringList &s) {
        // Exactly one of the three rows may be the five-dot mask; the others must be plain
        // numbers, stored in v.
        int masked = -1;
        int v[3];
        for (int row = 0; row < 3; ++row) {
            if (s[row] == QLatin1String(".....")) {
                if (masked >= 0)
                    return QStringLiteral("two masks");
                masked = row;
            } else if ((v[row] = number(s[row])) < 0) {
                return QStringLiteral("neither number nor mask");
            }
        }
        if (masked < 0)
            return QStringLiteral("nothing hidden");
        if (s[3] != s[0] + QStringLiteral(" - ") + s[1] + QStringLiteral(" = ") + s[2])
            return QStringLiteral("row form differs");
        // minuend - subtrahend = difference, the hidden one recovered
        const int minuend = masked == 0 ? v[1] + v[2] : v[0];
        const int subtrahend = masked == 1 ? v[0] - v[2] : v[1];
        // Subtrahend above 99 is ruled out by the difference check, since the minuend is at most
        // 99.
        if (minuend < 10 || minuend > 99 || subtrahend < 10 || minuend - subtrahend < 0)
            return QStringLiteral("not a subtraction of two-digit numbers");
        return QString();
    };
    checks[QStringLiteral("ucSayi")] = [](const QStringList &s) {
        // Only the row form is written: first two addends 1..6, the third 0..7, all single digits.
        static const QRegularExpression form(QStringLiteral("^([1-6]) \\+ ([1-6]) \\+ ([0-7]) =$"));
        if (!s[0].isEmpty() || !s[1].isEmpty() || !s[2].isEmpty())
            return QStringLiteral("column rows written");
        return form.match(s[3]).hasMatch() ? QString() : QStringLiteral("not three small addends");
    };
    return checks;
}

QString pdfText(const QString &path)
{
    QProcess p;
    // -layout keeps column positions, so teacher, date and site name stay on one line for the
    // footer pattern; "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Hands the page to the system's printer under a name of its own, so this
// test finds its job among the spooler's files.
class TaggedPrinter : public TestPageOutput
{
public:
    // Prefixed to each page name so the spooled PDF can be found by a file-name pattern; must be
    // set before print is called.
    QString tag;
    // One entry per print request as name x copies, e.g. "QuickRep1x7" for seven copies of
    // QuickRep1.
    QStringList printed;
    // Preview does nothing, so only print requests reach the spooler.
    void preview(const PageTemplate &) override {}
    bool print(const PageTemplate &page) override
    {
        // A new template under the tagged name gets the same margins, elements and copies, leaving
        // the given page's name as it was.
        PageTemplate tagged(tag + page.name(), page.marginSet());
        for (const auto &e : page.elements())
            tagged.add(e);
        tagged.setCopies(page.copies());
        printed << QStringLiteral("%1x%2").arg(page.name()).arg(page.copies());
        TestShell shell;
        // Sends the tagged page through the real widget output with the platform's dialogs and
        // returns its success.
        return WidgetPageOutput(platform().dialogs(), shell).print(tagged);
    }
};

} // namespace

// The four operations window through the scripted driver and through the
// real print spooler.
class TestDortIslemWindowOutput : public FourOperationsFixture
{
    Q_OBJECT
private slots:
    void dumpTable_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("dialogs"); // "kind:text=answer"
        QTest::addColumn<QString>("check");
        QTest::newRow("addition with carry, 3 and 2 digits")
            << QStringList{select("ComboBox1", "Toplama"), select("ComboBox2", "Eldeli Toplama")} << QStringList{}
            << "eldeli";
        QTest::newRow("advanced division by one digit asks the largest divisor")
            << QStringList{select("ComboBox1", "Bölme"), select("ComboBox2", "İleri seviye bölme (3-4-5. sınıf)"),
                           select("ComboBox4", "1"), "answer:7", "answer:yes"}
            << QStringList{"input:Bölen sayının değeri en fazla kaç olsun?=7", "question:Bölmede kalan olsun mu?=yes"}
            << "bolme";
        QTest::newRow("missing term subtraction in rows")
            << QStringList{select("ComboBox1", "Çıkarma"), select("ComboBox2", "Verilmeyenli Çıkarma"),
                           select("ComboBox6", "Yan yana işlem")}
            << QStringList{} << "verilmeyenli";
        QTest::newRow("three one-digit addends, answer cancelled")
            << QStringList{select("ComboBox1", "Toplama"), select("ComboBox2", "İkiden fazla sayı ile"),
                           select("ComboBox3", "1"), "answer:cancel"}
            << QStringList{"input:Tek basamaklı toplama seçtiniz.\n En büyük hangi rakam olsun?=7"} << "ucSayi";
    }
    void dumpTable()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, check);
        // Each row runs under two clock values, so the checks must hold for two different draws,
        // not one lucky sheet.
        for (const char *clock : {"1299300000", "1315000007"}) {
            const ScriptRun run = runDriver(QStringList{"--clock", clock} + actions
                                            + QStringList{click("ButtonHazirla"), "dump-table:" + W});
            QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
            QStringList seen;
            for (const QJsonObject &d : run.linesWith(QStringLiteral("dialog"))) {
                const QString kind = d.value(QStringLiteral("dialog")).toString();
                if (kind == QLatin1String("notice"))
                    continue; // the main window's update reminder
                // Input dialogs are identified by their prompt, others by their text, each joined
                // with the answer the driver gave.
                const QString text = d.value(kind == QLatin1String("input") ? QStringLiteral("prompt")
                                                                            : QStringLiteral("text"))
                                         .toString();
                seen << QStringLiteral("%1:%2=%3").arg(kind, text, d.value(QStringLiteral("answer")).toString());
            }
            QCOMPARE(seen, dialogs);

            const QList<QJsonObject> tables = run.linesWith(QStringLiteral("table"));
            // Prepare is clicked once per run, so exactly one table is dumped.
            QCOMPARE(tables.size(), 1);
            const QList<QStringList> rows = tableRows(tables.first());
            QCOMPARE(rows.size(), 4);
            const SlotCheck slotCheck = slotChecks().value(check);
            for (int row = 0; row < 4; ++row) {
                // Every row has 101 cells: cell 0 stays empty and cells 1..100 are question slots.
                QCOMPARE(rows[row].size(), 101);
                QVERIFY(rows[row][0].isEmpty());
            }
            for (int slot = 1; slot <= 100; ++slot) {
                // One question is read down the four rows: two operands, result line and row form.
                const QStringList s{rows[0][slot], rows[1][slot], rows[2][slot], rows[3][slot]};
                const QString e = slotCheck(s);
                QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("slot %1 %2: %3").arg(slot).arg(s.join(u'|'), e)));
            }
        }
    }

    // One clock, one sheet; a second request in the same run draws on.
    void sameClockSameTables()
    {
        // Both runs use the same clock and must dump identical tables, while the two Prepare
        // clicks in one run must differ, the second drawing further along.
        const QStringList args{"--clock", "1299300000", select("ComboBox1", "Çarpma"),
                               select("ComboBox2", "Tek basamaklı sayı ile eldeli"), click("ButtonHazirla"),
                               "dump-table:" + W, click("ButtonHazirla"), "dump-table:" + W};
        const ScriptRun first = runDriver(args);
        const ScriptRun second = runDriver(args);
        QCOMPARE(first.exitCode, 0);
        const QList<QJsonObject> a = first.linesWith(QStringLiteral("table"));
        const QList<QJsonObject> b = second.linesWith(QStringLiteral("table"));
        QCOMPARE(a.size(), 2);
        QCOMPARE(a, b);
        QVERIFY(a[0] != a[1]);
    }

    void cascadeAndFooterThroughDriver()
    {
        // Three window dumps capture the states after the operation, after the kind and after
        // Prepare; the three page dumps follow Prepare.
        const ScriptRun run = runDriver(
            {"--today", "2011-03-05", select("ComboBox1", "Toplama"), "dump-window:" + W,
             select("ComboBox2", "20'den Küçük Sayılarla"), "dump-window:" + W,
             QStringLiteral("type:%1.Edit1=Ali Veli").arg(W), click("ButtonHazirla"), "dump-window:" + W,
             "dump-page:" + W + ".QuickRep1", "dump-page:" + W + ".QuickRep2", "dump-page:" + W + ".QuickRepYanyana"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QList<QJsonObject> windows = run.linesWith(QStringLiteral("controls"));
        QCOMPARE(windows.size(), 3);
        // Encodes a control as E or - for enabled and V or h for visible; a missing name gives an
        // empty string and fails the comparison.
        auto state = [&](int i, const QString &name) {
            for (const auto &c : windows[i].value(QStringLiteral("controls")).toArray())
                if (c.toObject().value(QStringLiteral("name")).toString() == name)
                    return QStringLiteral("%1%2").arg(c.toObject().value(QStringLiteral("enabled")).toBool() ? "E" : "-",
                                                      c.toObject().value(QStringLiteral("visible")).toBool() ? "V" : "h");
            return QString();
        };
        QCOMPARE(state(0, QStringLiteral("ButtonHazirla")), QStringLiteral("-V"));
        QCOMPARE(state(1, QStringLiteral("ButtonHazirla")), QStringLiteral("EV"));
        QCOMPARE(state(1, QStringLiteral("ButtonBak")), QStringLiteral("-V"));
        // Before a sheet the copies list is enabled but hidden; after Prepare it is shown.
        QCOMPARE(state(1, QStringLiteral("ComboBox5")), QStringLiteral("Eh"));
        QCOMPARE(state(2, QStringLiteral("ButtonBak")), QStringLiteral("EV"));
        QCOMPARE(state(2, QStringLiteral("ComboBox5")), QStringLiteral("EV"));
        QCOMPARE(state(2, QStringLiteral("Label7")), QStringLiteral("EV"));

        const QList<QJsonObject> pages = run.linesWith(QStringLiteral("page"));
        QCOMPARE(pages.size(), 3);
        // Each template names its teacher and date cells differently; index i pairs them with the
        // i-th page dump, in the order QuickRep1, QuickRep2, QuickRepYanyana.
        const QStringList teacherCells{"QRLabel53", "QRLabel51", "QRLabel64"};
        const QStringList dateCells{"QRLabel54", "QRLabel61", "QRLabel65"};
        for (int i = 0; i < 3; ++i) {
            QMap<QString, QString> texts;
            for (const auto &e : pages[i].value(QStringLiteral("elements")).toArray())
                texts[e.toObject().value(QStringLiteral("name")).toString()] =
                    e.toObject().value(QStringLiteral("text")).toString();
            // The teacher cell prefixes the typed name; the date cell shows the --today value.
            QCOMPARE(texts.value(teacherCells[i]), QStringLiteral("Hazırlayan: Ali Veli"));
            QCOMPARE(texts.value(dateCells[i]), QStringLiteral("05/03/2011"));
        }
    }

    // The printed footer holds the whole teacher line, surname included, on
    // every template.
    void footerInPdf_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("page");
        QTest::newRow("column form")
            << QStringList{select("ComboBox1", "Toplama"), select("ComboBox2", "Verilmeyenli Toplama"), "answer:yes"}
            << "QuickRep1";
        QTest::newRow("long division")
            << QStringList{select("ComboBox1", "Bölme"), select("ComboBox2", "Temel bölme (2-3. sınıf)"), "answer:no"}
            << "QuickRep2";
        QTest::newRow("row form")
            << QStringList{select("ComboBox1", "Çarpma"), select("ComboBox2", "Kısa yoldan çarpma")}
            << "QuickRepYanyana";
    }
    void footerInPdf()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, page);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        const ScriptRun run = runDriver(QStringList{"--today", "2011-03-05"} + actions
                                        + QStringList{QStringLiteral("type:%1.Edit1=Ayşe Işık").arg(W),
                                                      click("ButtonHazirla"),
                                                      QStringLiteral("render:%1.%2=%3").arg(W, page, pdf)});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Built once with siteName escaped; " +" allows any run of spaces that -layout puts
        // between teacher line, date and site name.
        static const QRegularExpression footer(
            QStringLiteral("Hazırlayan: Ayşe Işık +05/03/2011 +%1").arg(QRegularExpression::escape(siteName())));
        const QString text = pdfText(pdf);
        // On failure the last 300 characters of the extracted text, where the footer sits, are
        // shown.
        QVERIFY2(footer.match(text).hasMatch(), qPrintable(text.right(300)));
    }

    // The driver writes every print job as one PDF holding all its copies.
    void printDirHoldsOneJobOfSevenPages()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Print is clicked twice with seven copies, so each click must yield its own record and
        // its own numbered file.
        const ScriptRun run = runDriver({"--print-dir", dir.path(), select("ComboBox1", "Bölme"),
                                         select("ComboBox2", "Temel bölme (2-3. sınıf)"), "answer:no",
                                         click("ButtonHazirla"), select("ComboBox5", "7"), click("ButtonYazdir"),
                                         click("ButtonYazdir")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QList<QJsonObject> prints = run.linesWith(QStringLiteral("print"));
        QCOMPARE(prints.size(), 2);
        for (const QJsonObject &p : prints) {
            QCOMPARE(p.value(QStringLiteral("print")).toString(), QStringLiteral("QuickRep2"));
            QCOMPARE(p.value(QStringLiteral("copies")).toInt(), 7);
        }
        // Sorted by name so the job numbering order can be compared directly.
        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{"job-001.pdf", "job-002.pdf"}));
        for (const QString &f : files)
            QCOMPARE(pdfPages(QDir(dir.path()).filePath(f)), 7);
    }

    // Through CUPS: the test command starts it with a PDF queue as the default
    // printer; seven copies arrive as one job of seven pages.
    void spoolerGetsOneJobOfSevenCopies()
    {
        // SORULIK_PRINT_OUT overrides the directory the PDF queue writes into.
        const QDir out(qEnvironmentVariable("SORULIK_PRINT_OUT", QStringLiteral("/var/spool/cups-pdf-test")));
        // Without a default printer or output directory the test skips locally but fails when CI
        // is set, so a CI run cannot pass without the spooler.
        if (QPrinterInfo::defaultPrinter().isNull() || !out.exists()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("no print spooler with a default printer: scripts/print-spooler.sh must run first");
            QSKIP("no print spooler with a PDF queue here (scripts/print-spooler.sh starts one)");
        }
        // This class has no init slot, so the window is built here, only after the spooler check,
        // and a skipped run builds nothing.
        setUp();
        auto printer = std::make_unique<TaggedPrinter>();
        TaggedPrinter *tagged = printer.get();
        // The millisecond timestamp makes the tag unique per run, so a PDF left by an earlier run
        // is never matched.
        tagged->tag = QStringLiteral("DortIslem%1").arg(QDateTime::currentMSecsSinceEpoch());
        // Ownership passes to the platform; the raw pointer kept above is used afterwards to read
        // the tag and the print log.
        platform().setOutput(std::move(printer));

        QVERIFY(steps({"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama", "click:ButtonHazirla", "ComboBox5=7",
                       "click:ButtonYazdir"})
                    .isEmpty());
        // Seven copies must go out as one print call, not seven.
        QCOMPARE(tagged->printed, QStringList{"QuickRep1x7"});
        // No dialog may have been logged, so printing went through without prompting.
        QVERIFY2(m_dialogs->log.isEmpty(), qPrintable(m_dialogs->log.join(u'\n')));

        const QStringList pattern{QStringLiteral("*%1*.pdf").arg(tagged->tag)};
        QElapsedTimer timer;
        timer.start();
        // Polls every 200 ms, for up to 60 seconds, for a PDF whose name contains the tag.
        while (out.entryList(pattern, QDir::Files).isEmpty() && timer.elapsed() < 60000)
            QTest::qWait(200);
        QTest::qWait(500); // let the spooler finish writing
        const QStringList files = out.entryList(pattern, QDir::Files);
        QCOMPARE(files.size(), 1);
        // The single tagged job must hold all seven copies as seven pages.
        QCOMPARE(pdfPages(out.filePath(files.first())), 7);
        // Released here because this class has no cleanup slot.
        m_window.reset();
    }
};

QTEST_MAIN(TestDortIslemWindowOutput)
#include "tst_dortislem_window_output.moc"
