#include "core/desktop.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/platform.h"
#include "testsupport.h"

#include <QPrinterInfo>
#include <QtTest>

// With no print spooler to reach there is no default printer: printing says
// so in a clear message and reports failure instead of a silent success.
class TestPrintNoPrinter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("CUPS_SERVER", QByteArrayLiteral("/nonexistent/sorulik-no-cups.sock"));
        qputenv("PRINTER", QByteArray());
        qputenv("LPDEST", QByteArray());
    }

    void printWithoutPrinterTellsTheUser()
    {
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        auto d = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs *dialogs = d.get();
        platform().setDialogs(std::move(d));
        PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Standard);
        addHeader(page, HeaderPlacement::C);
        TestShell shell;
        WidgetPageOutput output(*dialogs, shell);
        QVERIFY(!output.print(page));
        QCOMPARE(dialogs->log.size(), 1);
        QVERIFY(dialogs->log.first().startsWith(QStringLiteral("error:Yazdırılamadı")));
    }
};

QTEST_MAIN(TestPrintNoPrinter)
#include "tst_print_noprinter.moc"
