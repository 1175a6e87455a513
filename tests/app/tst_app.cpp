/*
 * Qt Test cases for the application's windows: the update reminder's day rule and text, the main
 * menu's buttons, how menu buttons reuse and re-show one window, creation order, the release notes
 * and how the memo lays them out, and which installed families substituted font names resolve to.
 * Most tests build a fresh WindowSet with createAll and find windows by object name. The reminder
 * is logged during createAll, so a test that sets the clock's date must do it before that call.
 */
#include "app/mainwindow.h"
#include "app/windowset.h"
#include "app/yenilik.h"
#include "core/brand.h"
#include "core/fonts.h"
#include "core/platform.h"
#include "core/window.h"
#include "windowtest.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTextBlock>
#include <QWindow>
#include <QtTest>

class TestApp : public QObject
{
    Q_OBJECT
private:
    // Set by init from the test platform installed for the current test; null before the first
    // init.
    ScriptedDialogs *m_dialogs = nullptr;
    FixedClock *m_clock = nullptr;

private slots:
    void init()
    {
        // QtTest calls init before every test function and every data row, so each row reads the
        // dialogs and clock of its own platform.
        const TestPlatform p = installTestPlatform(std::nullopt);
        m_dialogs = p.dialogs;
        m_clock = p.clock;
    }

    void reminderDayRule_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("difference");
        QTest::addColumn<bool>("due");
        // The expected differences match counting a year as 365 days and a month as 30 against 15
        // September 2011, not calendar days. For example, 11 March 2012 gives 365 − 6×30 − 4 =
        // 181. The rows put the threshold between 180 (not due) and 181 (due).
        QTest::newRow("11 March 2012") << QDate(2012, 3, 11) << 181 << true;
        QTest::newRow("10 March 2012") << QDate(2012, 3, 10) << 180 << false;
        QTest::newRow("29 February 2012") << QDate(2012, 2, 29) << 169 << false;
        QTest::newRow("release day") << QDate(2011, 9, 15) << 0 << false;
        QTest::newRow("before release") << QDate(2010, 1, 1) << -619 << false;
        QTest::newRow("years later") << QDate(2026, 12, 12) << 5562 << true;
    }
    void reminderDayRule()
    {
        QFETCH(QDate, today);
        QFETCH(int, difference);
        QFETCH(bool, due);
        QCOMPARE(daysSinceRelease(today), difference);
        QCOMPARE(reminderDue(today), due);

        m_clock->date = today;
        WindowSet windows;
        windows.createAll();
        // Scripted dialogs log a notice as "notice:" followed by its text, so the whole reminder
        // must appear as one entry.
        const QString reminder = QStringLiteral("notice:") + reminderNotice();
        QCOMPARE(m_dialogs->log.contains(reminder), due);
        // the release-date line does not depend on today
        auto *panel = windows.find(QStringLiteral("TFormSorulikAna"))->findChild<QLabel *>(QStringLiteral("Panel2"));
        QCOMPARE(panel->text(), QStringLiteral("Son güncelleme tarihi: 15/09/2011"));
    }

    void reminderComesBeforeTheMainWindowShows()
    {
        m_clock->date = QDate(2012, 3, 11);
        WindowSet windows;
        windows.createAll();
        // Exactly one dialog, the reminder, is logged while the main window is still hidden. That
        // shows the reminder is raised before the main window is shown.
        QCOMPARE(m_dialogs->log.size(), 1);
        QVERIFY(!windows.find(QStringLiteral("TFormSorulikAna"))->isVisible());
    }

    void reminderText()
    {
        // The first line keeps its trailing space, and the site name comes from siteName, so the
        // comparison follows the brand.
        QCOMPARE(reminderNotice().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Bu programı uzun zaman önce indirmişsiniz. "),
                              QStringLiteral("Daha gelişmiş sürümünü edinmek için"),
                              siteName() + QStringLiteral(" sitesini ziyaret ederek"),
                              QStringLiteral("yeni sürümü indirebilirsiniz.")}));
    }

    void mainMenuButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        // Geometry is in pixels inside the 244×344 main window. Only the first three rows expect a
        // bold font.
        QTest::newRow("Dört İşlem") << "ButtonDort" << QRect(9, 39, 110, 25) << "Dört İşlem" << true;
        QTest::newRow("Saatler") << "ButtonSaat" << QRect(8, 288, 110, 25) << "Saatler" << true;
        QTest::newRow("Nostalji") << "ButtonEski" << QRect(124, 195, 110, 25) << "Nostalji" << true;
        QTest::newRow("Hakkında") << "ButtonHakkinda" << QRect(124, 257, 110, 25) << "Hakkında" << false;
        QTest::newRow("Tıkla!") << "Tikla" << QRect(124, 288, 110, 25) << "Tıkla!" << false;
    }
    void mainMenuButtons()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        WindowSet windows;
        windows.createAll();
        auto *main = windows.find(QStringLiteral("TFormSorulikAna"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Sorulik 3.2.0"));
        QCOMPARE(main->size(), QSize(244, 344));
        auto *b = main->findChild<QPushButton *>(name);
        QVERIFY(b);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->font().bold(), bold);
    }

    void menuButtonShowsTheSameWindowKeepingItsState()
    {
        WindowSet windows;
        windows.createAll();
        auto *main = windows.find(QStringLiteral("TFormSorulikAna"));
        auto *button = main->findChild<QPushButton *>(QStringLiteral("ButtonYenilik"));
        QVERIFY(button->isEnabled());
        // The second click must not create another window: the count taken below stays the same
        // after closing and reopening. Closing only hides the window.
        button->click();
        button->click();
        auto *news = windows.find(QStringLiteral("TFormYenilik"));
        QVERIFY(news->isVisible());
        const auto count = windows.windows().size();
        news->close();
        QVERIFY(!news->isVisible());
        button->click();
        QVERIFY(news->isVisible());
        QCOMPARE(windows.windows().size(), count);
    }

    // Only the main window stands on the task bar: a window shown from the
    // menu belongs to it. A minimised one comes back when its button is pressed.
    void shownWindowBelongsToTheMainWindow()
    {
        WindowSet windows;
        windows.createAll();
        auto *main = windows.find(QStringLiteral("TFormSorulikAna"));
        // The main window is shown first so that it becomes SorulikWindow::mainWindow before any
        // other window is shown from the menu.
        main->showWindow();
        QCOMPARE(SorulikWindow::mainWindow(), main);
        QVERIFY(!main->windowHandle()->transientParent());
        auto *button = main->findChild<QPushButton *>(QStringLiteral("ButtonYenilik"));
        button->click();
        auto *news = windows.find(QStringLiteral("TFormYenilik"));
        QCOMPARE(news->windowHandle()->transientParent(), main->windowHandle());

        news->showMinimized();
        QVERIFY(news->windowState() & Qt::WindowMinimized);
        // The same menu click that first showed the window also restores it from its minimised
        // state.
        button->click();
        QVERIFY(news->isVisible());
        QVERIFY(!(news->windowState() & Qt::WindowMinimized));
    }

    void windowsAreCreatedInOrder()
    {
        WindowSet windows;
        windows.createAll();
        QStringList names;
        for (const auto &w : windows.windows())
            names << w->objectName();
        QCOMPARE(names.first(), QStringLiteral("TFormSorulikAna"));
        // TForm1 is created before TFormYenilik, and the main window is created first of all.
        QVERIFY(names.indexOf(QStringLiteral("TForm1")) < names.indexOf(QStringLiteral("TFormYenilik")));
        QCOMPARE(windows.find(QStringLiteral("TForm1"))->windowTitle(), QStringLiteral("Form1"));
    }

    void releaseNotes()
    {
        const QStringList lines = whatsNewLines();
        QCOMPARE(lines.size(), 89);
        const QString stars(23, QLatin1Char('*'));
        QCOMPARE(lines.at(0), stars);
        QCOMPARE(lines.at(1), QStringLiteral("Sürüm: 3.2.0 (08.03.2011)"));
        QCOMPARE(lines.at(2), stars);
        QCOMPARE(lines.at(3), QString());
        QCOMPARE(lines.at(4), QStringLiteral("1- Esnek basamaktan sabit "));
        QVERIFY(lines.contains(QStringLiteral("9- Tek tek sayılamayacak bazı")));
        QVERIFY(lines.contains(QStringLiteral("için \"Yenilikler\" sayfası yapıldı.")));
        // The block before 3.1.3 ends with two blank lines (40 and 41), then the star line at 42
        // and the header at 43.
        QCOMPARE(lines.indexOf(QStringLiteral("Sürüm: 3.1.3 (01.09.2010)")), 43);
        QCOMPARE(lines.at(40), QString());
        QCOMPARE(lines.at(41), QString());
        QCOMPARE(lines.at(42), stars);
        QCOMPARE(lines.last(), QStringLiteral("ayar yapıldı."));
        // Where every block and item starts, and how many lines keep a trailing blank.
        QList<int> headers, items;
        int trailingBlanks = 0, empty = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(QStringLiteral("Sürüm: ")))
                headers << i;
            // An item is a single digit followed by "- ", so an item numbered 10 or higher would
            // not be counted here.
            if (lines.at(i).size() > 2 && lines.at(i).at(0).isDigit() && lines.at(i).mid(1, 2) == QStringLiteral("- "))
                items << i;
            // The bools add as 0 or 1, counting the lines that end in a space and the empty lines.
            trailingBlanks += lines.at(i).endsWith(QLatin1Char(' '));
            empty += lines.at(i).isEmpty();
        }
        QCOMPARE(headers, (QList<int>{1, 43, 52, 69}));
        QCOMPARE(items, (QList<int>{4, 11, 15, 19, 22, 27, 30, 33, 37, 46, 55, 58, 60, 62, 64, 72, 75, 77, 80, 84, 87}));
        QCOMPARE(trailingBlanks, 28);
        QCOMPARE(empty, 27);
    }

    // The notes come pre-wrapped: each line must show as one line of the
    // memo, not wrap again into a ragged column.
    void releaseNotesMemo()
    {
        // Substitutions are installed before the window is built, so the memo's font resolves to
        // an installed family when it is laid out.
        installFontSubstitutions();
        TFormYenilik news;
        news.showWindow();
        auto *memo = news.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->geometry(), QRect(8, 39, 228, 370));
        QCOMPARE(QFontInfo(memo->font()).pixelSize(), 13);
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), whatsNewLines());
        QTextDocument *doc = memo->document();
        QCOMPARE(doc->blockCount(), 89);
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            doc->documentLayout()->blockBoundingRect(block); // lays the block out
            // The failure message shows the text of the block that wrapped onto more than one
            // line.
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
    }

    void fontsResolveToInstalledFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        // Each row pairs a family name with the installed family that QFontInfo must report after
        // installFontSubstitutions.
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Andika";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans Narrow";
        QTest::newRow("Tahoma") << "Tahoma" << "Liberation Sans";
        QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
    }
    void fontsResolveToInstalledFamilies()
    {
        QFETCH(QString, family);
        QFETCH(QString, resolved);
        installFontSubstitutions();
        QFont f(family);
        f.setPixelSize(13);
        QCOMPARE(QFontInfo(f).family(), resolved);
        const QRawFont raw = QRawFont::fromFont(f);
        // Matching the family name alone does not prove the glyphs exist. The raw font must cover
        // every Turkish letter, upper and lower case.
        for (QChar c : QStringLiteral("ğĞıİşŞçÇöÖüÜ"))
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
    }
};

// QTEST_MAIN creates a full QApplication, which the widget tests need.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
