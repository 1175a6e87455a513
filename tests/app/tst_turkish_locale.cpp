#include "core/translation.h"

#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

// Under a system set to English, the texts Qt writes from the locale (the
// sizes and dates of the file dialogs, month and day names) are Turkish, while
// the C library keeps the system's locale.
class TestTurkishLocale : public QObject
{
    Q_OBJECT
public:
    // Before the application object exists, as the program's main() does.
    static void initMain()
    {
        qputenv("LANG", "en_US.UTF-8");
        qputenv("LC_TIME", "en_US.UTF-8");
        qputenv("LC_NUMERIC", "en_US.UTF-8");
        qputenv("LC_CTYPE", "C.UTF-8");
        qunsetenv("LC_ALL");
        qunsetenv("LANGUAGE");
        useTurkishLocale();
    }

private slots:
    void qtWritesTurkish_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        const QLocale system = QLocale::system();
        QTest::newRow("bytes") << system.formattedDataSize(512) << QStringLiteral("512 bayt");
        QTest::newRow("December") << system.monthName(12) << QStringLiteral("Aralık");
        QTest::newRow("Friday") << system.dayName(5) << QStringLiteral("Cuma");
        QTest::newRow("a date in the file dialog's form")
            << system.toString(QDateTime(QDate(2026, 12, 13), QTime(9, 5)), QLocale::ShortFormat)
            << QStringLiteral("13.12.2026 09:05");
        QTest::newRow("the default locale") << QLocale().monthName(3) << QStringLiteral("Mart");
    }
    void qtWritesTurkish()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // The file dialog's list: a file's size as Turkish.
    void theFileListSaysBayt()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("ödev.pdf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(700, 'x'));
        f.close();
        QFileSystemModel model;
        const QModelIndex folder = model.setRootPath(dir.path());
        QTRY_COMPARE(model.rowCount(folder), 1);
        const QModelIndex size = model.index(0, 1, folder);
        QTRY_COMPARE(model.data(size).toString(), QStringLiteral("700 bayt"));
    }

    // Programs started later and the C library see the system's own.
    void theSystemsLocaleStays()
    {
        QVERIFY(!qEnvironmentVariableIsSet("LC_ALL"));
        QCOMPARE(qgetenv("LC_TIME"), QByteArray("en_US.UTF-8"));
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)).contains(QStringLiteral("tr")), false);
    }
};

QTEST_MAIN(TestTurkishLocale)
#include "tst_turkish_locale.moc"
