/*
 * Data-driven tests drive the four operations window only through the fixture's named user steps
 * (list choices, button clicks, queued dialog answers), then read back the question table, the
 * three page templates and the jobs the recording output logged. Each data row starts from a fresh
 * window because init and cleanup wrap every row. The generator test replays the kind's generator
 * on a second random source seeded the same way. The layout tests compare template snapshots,
 * element boxes and visibility. The last two tests cover a failed request, which must leave the
 * previous sheet intact, and how the copy count reaches print jobs.
 */
#include "dortislem_window_testsupport.h"

using namespace dortislem;
using namespace dortislemtest;

// The four operations window's request, preview and print: what reaches the
// generator, which template is filled, footer, rule lines, spacing, a typed
// answer that is not a number, and the copy count.
class TestDortIslemRequest : public FourOperationsFixture
{
    Q_OBJECT
private slots:
    // Qt runs init before every data row, so each row gets a newly set-up window, platform
    // services and seed, and no row sees another's choices.
    void init() { setUp(); }
    // Destroying the window here means the next setUp builds a new one rather than reusing the old
    // one.
    void cleanup() { m_window.reset(); }

    void generatorGetsTheLists_data()
    {
        QTest::addColumn<QStringList>("actions");
        // The options column follows the order of the five texts handed to generate below, and the
        // expected texts are what the lists show after the actions.
        QTest::addColumn<QStringList>("options"); // operation, kind, option 1, option 2, layout
        QTest::newRow("addition with carry, 4 and 3 digits")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama", "ComboBox3=4", "ComboBox4=3"}
            << QStringList{"Toplama", "Eldeli Toplama", "4", "3", "Alt alta işlem"};
        // No digit lists are chosen here, so the expected "2", "2" are the texts the lists hold by
        // default for this kind.
        QTest::newRow("missing subtrahend in row form")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=Verilmeyenli Çıkarma", "ComboBox6=Yan yana işlem"}
            << QStringList{"Çıkarma", "Verilmeyenli Çıkarma", "2", "2", "Yan yana işlem"};
        // A kind with no options passes empty texts for both option fields and the default column
        // layout.
        QTest::newRow("kind without options")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=20'den Küçük Sayılarla"}
            << QStringList{"Toplama", "20'den Küçük Sayılarla", "", "", "Alt alta işlem"};
        QTest::newRow("multiplication table without zero")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Çarpım Tablosu", "ComboBox3=7", "ComboBox4=H"}
            << QStringList{"Çarpma", "Çarpım Tablosu", "7", "H", "Alt alta işlem"};
    }

    // The request runs the kind's generator on the shared random source with
    // the texts the lists show; row 3 is left to the generator.
    void generatorGetsTheLists()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, options);
        // Three seeds, one above 2^31, so a match cannot come from a single lucky state.
        for (uint32_t seed : {1u, 77u, 4000000000u}) {
            // Actions run before seeding, so any draws they cause are excluded from the
            // comparison.
            QVERIFY(steps(actions).isEmpty());
            randomSource().seed(seed);
            QVERIFY(steps({QStringLiteral("click:ButtonHazirla")}).isEmpty());
            // Captured right after the request so it can be compared with the reference source's
            // state.
            const uint64_t after = randomSource().state();

            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            // Fresh dialogs and a separate source seeded the same way give the reference table the
            // window's request must reproduce.
            const QuestionTable expected =
                generate(rng, {options[0], options[1], options[2], options[3], options[4]}, dialogs)->SoruMetinleri;
            QCOMPARE(*w().questionTable(), expected);
            // Equal end states show the request made exactly the generator's draws, no extra and
            // none skipped.
            QCOMPARE(after, rng.state());
        }
    }

    void templateRule_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("addition in columns")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama"} << "QuickRep1";
        QTest::newRow("multiplication in columns")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Eldesiz çarpma"} << "QuickRep1";
        QTest::newRow("division in columns is long division")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)"} << "QuickRep2";
        QTest::newRow("division in a row")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)", "ComboBox6=Yan yana işlem"}
            << "QuickRepYanyana";
        QTest::newRow("subtraction in a row")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=Bol Sıfırlı Çıkarma", "ComboBox6=Yan yana işlem"}
            << "QuickRepYanyana";
        QTest::newRow("row-only kind")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=İkiden fazla sayı ile"} << "QuickRepYanyana";
    }

    // Only the chosen template gets the questions; preview and print use it.
    void templateRule()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, chosen);
        // Snapshots of all templates taken before the request let the test prove the unchosen ones
        // were not written.
        QMap<QString, QStringList> before;
        for (const char *name : kTemplates)
            before[QString::fromLatin1(name)] = snapshot(page(QString::fromLatin1(name)));

        // steps returns the first step that could not run, so an empty result means preparing,
        // previewing and printing were all reachable.
        QVERIFY(steps(actions + QStringList{"click:ButtonHazirla", "click:ButtonBak", "click:ButtonYazdir"})
                    .isEmpty());
        // The copies list is left untouched, so one copy is expected in the job and in every
        // template.
        QCOMPARE(m_output->jobs,
                 (QStringList{"preview:" + chosen, QStringLiteral("print:%1x1 all:1,1,1").arg(chosen)}));

        const QuestionTable &t = *w().questionTable();
        for (const char *n : kTemplates) {
            const QString name = QString::fromLatin1(n);
            if (name != chosen) {
                // The rule lines of the column form follow the generator whatever the layout.
                if (name == QLatin1String("QuickRep1") && chosen == QLatin1String("QuickRepYanyana"))
                    continue;
                // snapshot leaves out the footer lines, so the footer written into all templates
                // on each request does not count as a change.
                QVERIFY2(snapshot(page(name)) == before[name], qPrintable(name + QStringLiteral(" changed")));
            }
        }
        PageTemplate &p = page(chosen);
        // Slots 1, 5 and 35 sample the start, the early part and the end of the sheet.
        for (int slot : {1, 5, 35}) {
            if (chosen == QLatin1String("QuickRep1")) {
                QCOMPARE(p.text(columnCells(slot).upper), t(UpperNumber, slot));
                QCOMPARE(p.text(columnCells(slot).lower), t(LowerNumber, slot));
            } else if (chosen == QLatin1String("QuickRep2")) {
                QCOMPARE(p.text(divisionCells(slot).dividend), t(UpperNumber, slot));
                QCOMPARE(p.text(divisionCells(slot).divisor), t(LowerNumber, slot));
            } else {
                QCOMPARE(p.text(rowCell(slot)), t(Row, slot));
            }
        }
        // The Row text of the first question is filled for every data row, column layouts
        // included.
        QVERIFY(!t(Row, 1).isEmpty());
    }

    void ruleLines_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("sign");
        const QString prepare = QStringLiteral("click:ButtonHazirla");
        // Single-digit addition expects a 30 px rule and a "+" sign on every sampled slot.
        QTest::newRow("single-digit addition: 30 px")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Tek Basamaklı Sayılarla", prepare} << 30 << "+";
        QTest::newRow("four-digit multiplication in a row still sets the columns")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Çok basamaklı sayılarla eldeli", "ComboBox3=4",
                           "ComboBox6=Yan yana işlem", prepare}
            << 62 << "x";
        // A sheet depends on its settings alone: nothing of an earlier sheet
        // stays on the column template.
        QTest::newRow("division leaves the column template as designed")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=Onluk Bozarak Çıkarma", "ComboBox3=3", prepare,
                           "ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)", prepare}
            << 50 << "+";
    }

    void ruleLines()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, width);
        QFETCH(QString, sign);
        QVERIFY(steps(actions).isEmpty());
        const PageTemplate &p = page(QStringLiteral("QuickRep1"));
        // Slots 1, 23 and 50 cover the first, a middle and the last column cells.
        for (int slot : {1, 23, 50}) {
            const ColumnCells c = columnCells(slot);
            // The upper number's box is the anchor: the rule and the sign are placed relative to
            // its right edge.
            const QRect number = p.element(c.upper).box;
            QCOMPARE(p.element(c.rule).box.width(), width);
            // Rule lines are right-aligned with the number.
            QCOMPARE(p.element(c.rule).box.right(), number.right());
            // QRect::right() is left + width - 1, so the sign starts where the rule starts; with a
            // number right edge of 199 and width 30 the rule spans 170..199 and the sign's left is
            // 170.
            QCOMPARE(p.element(c.sign).box.left(), number.right() + 1 - width);
            QCOMPARE(p.text(c.sign), sign);
        }
    }

    void footer_data()
    {
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("teacherLine");
        // An empty teacher gives an empty line, with no "Hazırlayan:" prefix.
        QTest::newRow("no teacher") << "" << "05/03/2011" << "";
        QTest::newRow("teacher Ali") << "Ali" << "05/03/2011" << "Hazırlayan: Ali";
        // Two blanks still get the prefix and are kept as typed ("Hazırlayan: " plus two spaces),
        // so emptiness is judged on the raw text; the date is copied unchanged, double space
        // included.
        QTest::newRow("blanks only, date as typed") << "  " << "5 Mart  2011" << "Hazırlayan:   ";
        // A cleared date writes an empty date line, while the teacher line still gets its prefix.
        QTest::newRow("date cleared") << "Ayşe Işık" << "" << "Hazırlayan: Ayşe Işık";
    }

    // Every request writes the footer of all three templates.
    void footer()
    {
        QFETCH(QString, teacher);
        QFETCH(QString, date);
        QFETCH(QString, teacherLine);
        // Both edits are filled before the request, because the footer is written when the request
        // runs.
        w().teacherEdit()->setText(teacher);
        w().dateEdit()->setText(date);
        QVERIFY(steps({"ComboBox1=Toplama", "ComboBox2=20'den Küçük Sayılarla", "click:ButtonHazirla"}).isEmpty());
        for (const char *n : kTemplates) {
            const PageTemplate &p = page(QString::fromLatin1(n));
            // Each template has its own element names for the teacher and date lines.
            const FooterNames names = footerNames(p);
            // The template name is the failure message, so the report shows which template missed
            // the footer.
            QVERIFY2(p.text(names.teacher) == teacherLine, n);
            QVERIFY2(p.text(names.date) == date, n);
        }
    }

    void spacing_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("columnEvenRows");
        QTest::addColumn<bool>("divisionEvenRows");
        const QString prepare = QStringLiteral("click:ButtonHazirla");
        const QString large = QStringLiteral("ComboBox7=Büyük satır boşluğu");
        const QStringList withCarry{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama"};
        // With normal spacing, the even slots of both templates are printable.
        QTest::newRow("normal spacing prints every row") << withCarry + QStringList{prepare} << true << true;
        // Big spacing on the column form hides the sampled even slots of QuickRep1 only; long
        // division is untouched.
        QTest::newRow("big spacing on the column form") << withCarry + QStringList{large, prepare} << false << true;
        QTest::newRow("big spacing on division goes to long division")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)", large, prepare} << true << false;
        // Choosing normal spacing and preparing again must bring back the rows hidden by the
        // earlier request.
        QTest::newRow("normal spacing brings the rows back")
            << withCarry + QStringList{large, prepare, "ComboBox7=Normal satır boşluğu", prepare} << true << true;
        // Switching to the row layout after a big-spacing column sheet restores every QuickRep1
        // row.
        QTest::newRow("row layout leaves the column template as designed")
            << withCarry + QStringList{large, prepare, "ComboBox6=Yan yana işlem", prepare} << true << true;
        QTest::newRow("row-only kind ignores a big spacing")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=İkiden fazla sayı ile", large, prepare} << true << true;
    }

    void spacing()
    {
        QFETCH(QStringList, actions);
        QFETCH(bool, columnEvenRows);
        QFETCH(bool, divisionEvenRows);
        QVERIFY(steps(actions).isEmpty());
        const PageTemplate &q1 = page(QStringLiteral("QuickRep1"));
        const PageTemplate &q2 = page(QStringLiteral("QuickRep2"));
        // Slots 6, 20 and 46 are even; the number and its rule line must share visibility.
        for (int slot : {6, 20, 46}) {
            QCOMPARE(q1.element(columnCells(slot).upper).visible, columnEvenRows);
            QCOMPARE(q1.element(columnCells(slot).rule).visible, columnEvenRows);
        }
        // Slots 6 and 30 are the sampled even division slots, checked through the dividend and the
        // vertical line.
        for (int slot : {6, 30}) {
            QCOMPARE(q2.element(divisionCells(slot).dividend).visible, divisionEvenRows);
            QCOMPARE(q2.element(divisionCells(slot).vertical).visible, divisionEvenRows);
        }
        // Odd slots (11 and 35) stay printable in every data row, so spacing only ever hides even
        // rows.
        QVERIFY(q1.element(columnCells(11).upper).visible);
        QVERIFY(q2.element(divisionCells(35).divisor).visible);
    }

    void answerNotANumber_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("a word") << "beş";
        // An empty answer is refused like a word.
        QTest::newRow("empty") << "";
        // A decimal comma is refused, since only whole numbers pass.
        QTest::newRow("decimal comma") << "2,5";
        QTest::newRow("digits and letters") << "7a";
    }

    // The request stops with the conversion message; the last sheet stays
    // previewable and printable as it was, with the questions its key needs.
    void answerNotANumber()
    {
        QFETCH(QString, answer);
        // The first request uses the queued answer "4" and succeeds; copies are then set to 3 to
        // check that a failed request keeps them.
        QVERIFY(steps({"ComboBox1=Çarpma", "ComboBox2=Çok basamaklı sayılarla basit", "answer:4",
                       "click:ButtonHazirla", "ComboBox5=3"})
                    .isEmpty());
        QStringList pages;
        for (const char *n : kTemplates)
            pages << snapshot(page(QString::fromLatin1(n)));
        const QString upper = page(QStringLiteral("QuickRep1")).text(columnCells(1).upper);
        const QuestionTable table = *w().questionTable();
        // Clearing the log leaves only the dialogs of the failing request to compare.
        m_dialogs->log.clear();

        QVERIFY(steps({"answer:" + answer, "click:ButtonHazirla"}).isEmpty());
        // The request first asks for the largest digit and gets the bad answer back, then shows
        // the conversion error quoting it.
        QCOMPARE(m_dialogs->log,
                 (QStringList{"input:Çarpma işleminde en büyük rakam kaç olsun?=" + answer,
                              QStringLiteral("error:\"%1\" geçerli bir tam sayı değil.").arg(answer)}));
        QStringList after;
        for (const char *n : kTemplates)
            after << snapshot(page(QString::fromLatin1(n)));
        // No template element changed, so the earlier sheet is still what preview and print show.
        QCOMPARE(after, pages);
        // Preview and print stay enabled, and the copies list stays visible with its choice of 3.
        checkAll({"ButtonBak.enabled=1", "ButtonYazdir.enabled=1", "ComboBox5.visible=1", "ComboBox5.selected=3",
                  "Label7.visible=1"});
        // The stored questions stay as they were.
        QCOMPARE(*w().questionTable(), table);
        // The kept table is not empty, so the answer key still has its questions.
        QVERIFY(!table(UpperNumber, 1).isEmpty());

        QVERIFY(steps({"click:ButtonBak", "click:ButtonYazdir"}).isEmpty());
        // The copy count chosen before the failure still reaches the print job and all three
        // templates.
        QCOMPARE(m_output->jobs, (QStringList{"preview:QuickRep1", "print:QuickRep1x3 all:3,3,3"}));
        // Preview and print do not rewrite the template.
        QCOMPARE(page(QStringLiteral("QuickRep1")).text(columnCells(1).upper), upper);
    }

    void printCopies_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("job");
        QTest::newRow("seven column sheets")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama"} << "7" << "QuickRep1";
        QTest::newRow("forty long-division sheets")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)"} << "40" << "QuickRep2";
        QTest::newRow("one row sheet")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Kısa yoldan çarpma"} << "1" << "QuickRepYanyana";
    }

    // One job holding N copies; every template falls back to one copy, so a
    // second print reads the list again.
    void printCopies()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, copies);
        QFETCH(QString, job);
        QVERIFY(steps(actions + QStringList{"click:ButtonHazirla", "ComboBox5=" + copies, "click:ButtonYazdir"})
                    .isEmpty());
        // arg(job, copies) fills %1 with the template and each %2 with the count, giving for
        // example "print:QuickRep2x40 all:40,40,40".
        const QString expected = QStringLiteral("print:%1x%2 all:%2,%2,%2").arg(job, copies);
        QCOMPARE(m_output->jobs, QStringList{expected});
        // After the job every template is back to one copy.
        for (const char *n : kTemplates)
            QCOMPARE(page(QString::fromLatin1(n)).copies(), 1);

        // A second print with no new choice repeats the same count, so the count is read from the
        // list on each print, not kept in the templates.
        QVERIFY(steps({"click:ButtonYazdir"}).isEmpty());
        QCOMPARE(m_output->jobs, (QStringList{expected, expected}));
        // A new choice in the copies list is used by the next print.
        QVERIFY(steps({"ComboBox5=2", "click:ButtonYazdir"}).isEmpty());
        QCOMPARE(m_output->jobs.last(), QStringLiteral("print:%1x2 all:2,2,2").arg(job));
    }
};

// QTEST_MAIN creates the application object and runs every private slot with its data rows.
QTEST_MAIN(TestDortIslemRequest)
#include "tst_dortislem_window_request.moc"
