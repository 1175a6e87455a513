// Class lists as teachers have them: pasted names, text files and CSV files
// from a school's system, in UTF-8 or the Turkish Windows code page.

#include "core/classlist.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray cp1254(const QString &text)
{
    QStringEncoder encoder("windows-1254");
    return encoder.encode(text);
}

} // namespace

class TestClassList : public QObject
{
    Q_OBJECT

private slots:
    void namesAreFound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        const QStringList three{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Çağrı Öztürk"),
                                QStringLiteral("İlker Güneş")};
        QTest::newRow("one per line") << QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\nİlker Güneş\n").toUtf8() << three;
        QTest::newRow("blank lines, blanks and CR LF")
            << QStringLiteral("\r\n  Ayşe   Yılmaz \r\n\r\n\tÇağrı Öztürk\r\nİlker Güneş").toUtf8() << three;
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\nİlker Güneş").toUtf8() << three;
        QTest::newRow("Windows-1254") << cp1254(QStringLiteral("Ayşe Yılmaz\r\nÇağrı Öztürk\r\nİlker Güneş\r\n"))
                                      << three;
        QTest::newRow("semicolons, heading Adı Soyadı")
            << cp1254(QStringLiteral("Sıra;Okul No;Adı Soyadı\n1;101;Ayşe Yılmaz\n2;102;Çağrı Öztürk\n3;103;İlker Güneş\n"))
            << three;
        QTest::newRow("commas, heading Ad Soyad, quotes")
            << QStringLiteral("No,Ad Soyad,Not\n1,\"Ayşe Yılmaz\",\"iyi, çok iyi\"\n2,Çağrı Öztürk,\n3,İlker Güneş,\n").toUtf8()
            << three;
        QTest::newRow("Adı and Soyadı in two columns, title rows above, heading repeated")
            << QStringLiteral("5-A SINIFI ÖĞRENCİ LİSTESİ\n\nS.No;Öğrenci No;Adı;Soyadı;Cinsiyeti\n"
                              "1;101;Ayşe;Yılmaz;Kız\n2;102;Çağrı;Öztürk;Erkek\n"
                              "S.No;Öğrenci No;Adı;Soyadı;Cinsiyeti\n3;103;İlker;Güneş;Erkek\n")
                   .toUtf8()
            << three;
        QTest::newRow("no heading: the first cell that is not a number")
            << QStringLiteral("1;Ayşe Yılmaz;5-A\n2.;Çağrı Öztürk;5-A\n3;İlker Güneş;5-A\n;;\n").toUtf8() << three;
        QTest::newRow("a heading row of other words is skipped")
            << QStringLiteral("Sıra;Öğrenci\n1;Ayşe Yılmaz\n2;Çağrı Öztürk\n3;İlker Güneş\n").toUtf8() << three;
        QTest::newRow("a lone heading line is skipped")
            << QStringLiteral("ADI SOYADI\nAyşe Yılmaz\nÇağrı Öztürk\nİlker Güneş\n").toUtf8() << three;
        QTest::newRow("pasted from a spreadsheet: tabs")
            << QStringLiteral("1\tAyşe Yılmaz\n2\tÇağrı Öztürk\n3\tİlker Güneş\n").toUtf8() << three;
        QTest::newRow("markup stays text")
            << QStringLiteral("<b>Ayşe</b> & Co\n").toUtf8() << QStringList{QStringLiteral("<b>Ayşe</b> & Co")};
    }

    void namesAreFound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        const classlist::List list = classlist::fromBytes(bytes);
        QVERIFY2(list.ok(), qPrintable(list.error));
        QCOMPARE(list.names, names);
    }

    void unusableListsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("hiç ad bulunamadı");
        QTest::newRow("blank lines and a heading only")
            << QByteArray("\n \nAdı Soyadı\n\n") << QStringLiteral("hiç ad bulunamadı");
        QTest::newRow("numbers only") << QByteArray("1;2\n3;4\n") << QStringLiteral("hiç ad bulunamadı");
        QString many;
        for (int i = 1; i <= classlist::kMaxNames + 1; ++i)
            many += QStringLiteral("Öğrenci %1 Yılmaz\n").arg(i);
        QTest::newRow("one too many") << many.toUtf8() << QStringLiteral("61 ad var; bir sınıf seti en çok 60");
    }

    void unusableListsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const classlist::List list = classlist::fromBytes(bytes);
        QVERIFY(!list.ok());
        QVERIFY2(list.error.contains(message), qPrintable(list.error));
    }

    // Exactly as many names as sheets a set may have is fine.
    void sixtyNamesAreAllowed()
    {
        QString text;
        for (int i = 1; i <= classlist::kMaxNames; ++i)
            text += QStringLiteral("%1;Öğrenci %1\n").arg(i);
        const classlist::List list = classlist::fromText(text);
        QVERIFY2(list.ok(), qPrintable(list.error));
        QCOMPARE(list.names.size(), classlist::kMaxNames);
        QCOMPARE(list.names.last(), QStringLiteral("Öğrenci 60"));
    }

    void filesThatCannotBeReadSaySo()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("yok.csv"));
        const classlist::List list = classlist::fromFile(missing);
        QVERIFY(!list.ok());
        QVERIFY2(list.error.contains(QStringLiteral("Sınıf listesi okunamadı")) && list.error.contains(missing),
                 qPrintable(list.error));
        QVERIFY(!classlist::fromFile(dir.path()).ok());
    }
};

QTEST_GUILESS_MAIN(TestClassList)
#include "tst_classlist.moc"
