// Class lists as teachers have them: pasted names, text files and CSV files
// from a school's system, in UTF-8 or the Turkish Windows code page.

#include "core/classlist.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Encodes text in the Windows-1254 code page, so a row can give fromBytes the bytes of a list
// saved that way. That code page has one byte per Turkish letter such as ş or İ, where UTF-8 needs
// two.
QByteArray cp1254(const QString &text)
{
    // The codec is looked up by name because QStringConverter's Encoding enum has no entry for
    // Windows-1254.
    QStringEncoder encoder("windows-1254");
    return encoder.encode(text);
}

// UTF-16 with its byte-order mark, as Windows' Notepad writes "Unicode".
QByteArray utf16(const QString &text)
{
    // WriteBom puts the little-endian byte-order mark before the text. The row that uses this
    // checks that fromBytes tells UTF-16 apart from the one-byte encodings by that mark.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

// Each data function pairs raw input with an expected outcome, and its slot passes the input to
// classlist::fromBytes. The other slots go through fromText, which takes text that is already
// decoded, and through fromFile.
class TestClassList : public QObject
{
    Q_OBJECT

private slots:
    void namesAreFound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        // Most rows expect exactly these three strings in this order. So extra blanks, other
        // columns, headings and the encoding must all vanish, whatever the layout.
        const QStringList three{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Çağrı Öztürk"),
                                QStringLiteral("İlker Güneş")};
        QTest::newRow("one per line") << QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\nİlker Güneş\n").toUtf8() << three;
        // Blank lines are dropped, and runs of blanks or tabs become one space, so "  Ayşe
        // Yılmaz " turns into "Ayşe Yılmaz". Each CR before LF is removed, and a last line without
        // a line break still counts.
        QTest::newRow("blank lines, blanks and CR LF")
            << QStringLiteral("\r\n  Ayşe   Yılmaz \r\n\r\n\tÇağrı Öztürk\r\nİlker Güneş").toUtf8() << three;
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\nİlker Güneş").toUtf8() << three;
        QTest::newRow("Windows-1254") << cp1254(QStringLiteral("Ayşe Yılmaz\r\nÇağrı Öztürk\r\nİlker Güneş\r\n"))
                                      << three;
        // The heading "Adı Soyadı" picks the third of the semicolon-separated columns. The row
        // numbers and school numbers beside it are dropped.
        QTest::newRow("semicolons, heading Adı Soyadı")
            << cp1254(QStringLiteral("Sıra;Okul No;Adı Soyadı\n1;101;Ayşe Yılmaz\n2;102;Çağrı Öztürk\n3;103;İlker Güneş\n"))
            << three;
        // The last cell "iyi, çok iyi" holds a comma inside quotes. Quotes must be honoured, or
        // that row would gain a column. The quotes around the name are removed.
        QTest::newRow("commas, heading Ad Soyad, quotes")
            << QStringLiteral("No,Ad Soyad,Not\n1,\"Ayşe Yılmaz\",\"iyi, çok iyi\"\n2,Çağrı Öztürk,\n3,İlker Güneş,\n").toUtf8()
            << three;
        // The title line and the blank line above the heading are skipped. The Adı and Soyadı
        // cells are joined with one space. The heading row repeated later is taken as a heading
        // again, not as a pupil.
        QTest::newRow("Adı and Soyadı in two columns, title rows above, heading repeated")
            << QStringLiteral("5-A SINIFI ÖĞRENCİ LİSTESİ\n\nS.No;Öğrenci No;Adı;Soyadı;Cinsiyeti\n"
                              "1;101;Ayşe;Yılmaz;Kız\n2;102;Çağrı;Öztürk;Erkek\n"
                              "S.No;Öğrenci No;Adı;Soyadı;Cinsiyeti\n3;103;İlker;Güneş;Erkek\n")
                   .toUtf8()
            << three;
        // With no heading, the name column is the first cell that is not a number, and "2." still
        // counts as a number. The ";;" row has only empty cells and adds no name.
        QTest::newRow("no heading: the first cell that is not a number")
            << QStringLiteral("1;Ayşe Yılmaz;5-A\n2.;Çağrı Öztürk;5-A\n3;İlker Güneş;5-A\n;;\n").toUtf8() << three;
        // A heading row made only of unknown words is still recognised as a heading, so "Öğrenci"
        // is not taken for a pupil.
        QTest::newRow("a heading row of other words is skipped")
            << QStringLiteral("Sıra;Öğrenci\n1;Ayşe Yılmaz\n2;Çağrı Öztürk\n3;İlker Güneş\n").toUtf8() << three;
        // A heading in capitals, "ADI SOYADI", is matched against "Adı Soyadı", so heading words
        // are compared without regard to case.
        QTest::newRow("a lone heading line is skipped")
            << QStringLiteral("ADI SOYADI\nAyşe Yılmaz\nÇağrı Öztürk\nİlker Güneş\n").toUtf8() << three;
        QTest::newRow("pasted from a spreadsheet: tabs")
            << QStringLiteral("1\tAyşe Yılmaz\n2\tÇağrı Öztürk\n3\tİlker Güneş\n").toUtf8() << three;
        // The bytes start with the UTF-16 byte-order mark from the utf16 helper.
        QTest::newRow("UTF-16 with its byte-order mark")
            << utf16(QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\nİlker Güneş")) << three;
        // "Veli" (guardian) heads a column in a school's export, and is a
        // pupil's name too: a heading only in a heading row.
        QTest::newRow("Veli one per line") << QStringLiteral("Ali\nVeli\nAyşe\n").toUtf8()
                                           << QStringList{QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("Ayşe")};
        // With no heading row, the second column holds the names, so "Veli" in it is kept as a
        // pupil.
        QTest::newRow("Veli in a CSV without a heading row")
            << QStringLiteral("1;Ayşe;Yılmaz;K\n2;Veli;Yılmaz;E\n3;Çağrı;Öztürk;E\n").toUtf8()
            << QStringList{QStringLiteral("Ayşe"), QStringLiteral("Veli"), QStringLiteral("Çağrı")};
        QTest::newRow("Veli under the heading Adı")
            << QStringLiteral("No;Adı\n1;Ayşe\n2;Veli\n").toUtf8() << QStringList{QStringLiteral("Ayşe"), QStringLiteral("Veli")};
        // "Veli" heads the third column and is also a pupil's first name. The repeated heading row
        // must be skipped while "Veli Can" is kept.
        QTest::newRow("Veli as a heading and as a name, heading repeated")
            << QStringLiteral("No;Adı Soyadı;Veli\n1;Ayşe Yılmaz;Fatma Yılmaz\nNo;Adı Soyadı;Veli\n2;Veli Can;Ali Can\n")
                   .toUtf8()
            << QStringList{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Veli Can")};
        // The heading row has no name heading. The names come from the "Öğrenci" column, and the
        // "Veli" column, which holds guardians' names, is left out.
        QTest::newRow("Veli heading other headings, no name heading")
            << QStringLiteral("Sıra;Öğrenci;Veli\n1;Ayşe Yılmaz;Fatma Yılmaz\n2;Veli Demir;Ali Demir\n").toUtf8()
            << QStringList{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Veli Demir")};
        // A comma inside a name typed one per line is no column.
        QTest::newRow("surname, name one per line")
            << QStringLiteral("Yılmaz, Ayşe\nÖztürk, Çağrı\nGüneş, İlker\n").toUtf8()
            << QStringList{QStringLiteral("Yılmaz, Ayşe"), QStringLiteral("Öztürk, Çağrı"), QStringLiteral("Güneş, İlker")};
        // A comma in a plain list is kept as part of the name, and a blank is put after it:
        // "Yılmaz,Ayşe" comes out as "Yılmaz, Ayşe".
        QTest::newRow("surname, name among plain names, no blank after the comma")
            << QStringLiteral("Ali Veli\nYılmaz,Ayşe\n").toUtf8()
            << QStringList{QStringLiteral("Ali Veli"), QStringLiteral("Yılmaz, Ayşe")};
        // Here every line starts with a number cell, so the commas are read as column separators,
        // not as part of a name.
        QTest::newRow("a numbered comma-separated file stays a table")
            << QStringLiteral("1,Ayşe Yılmaz,5-A\n2,Çağrı Öztürk,5-A\n3,İlker Güneş,5-A\n").toUtf8() << three;
        // Angle brackets and & are kept as typed; the name is neither read as markup nor escaped.
        QTest::newRow("markup stays text")
            << QStringLiteral("<b>Ayşe</b> & Co\n").toUtf8() << QStringList{QStringLiteral("<b>Ayşe</b> & Co")};
    }

    void namesAreFound()
    {
        // The raw bytes go to fromBytes, so the encoding, the byte-order mark and the line endings
        // are all worked out there.
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        const classlist::List list = classlist::fromBytes(bytes);
        // QVERIFY2 prints the list's own error text if a row that should pass is refused.
        QVERIFY2(list.ok(), qPrintable(list.error));
        QCOMPARE(list.names, names);
    }

    void unusableListsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Empty input gives the same "no names found" message as a list whose lines hold no name.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("hiç ad bulunamadı");
        // A heading alone is not counted as a name.
        QTest::newRow("blank lines and a heading only")
            << QByteArray("\n \nAdı Soyadı\n\n") << QStringLiteral("hiç ad bulunamadı");
        // No cell here is anything but a number, so no column can be taken as the names.
        QTest::newRow("numbers only") << QByteArray("1;2\n3;4\n") << QStringLiteral("hiç ad bulunamadı");
        QString many;
        // This builds kMaxNames + 1 lines. The message it expects names 61 and 60, so this row
        // also pins kMaxNames at 60.
        for (int i = 1; i <= classlist::kMaxNames + 1; ++i)
            many += QStringLiteral("Öğrenci %1 Yılmaz\n").arg(i);
        QTest::newRow("one too many") << many.toUtf8() << QStringLiteral("61 ad var; bir sınıf seti en çok 60");
        QString withVeli;
        // Sixty numbered names plus a plain "Veli" line make 61 names. "Veli" on a line of its own
        // counts as a pupil, so the limit is still exceeded.
        for (int i = 1; i <= classlist::kMaxNames; ++i)
            withVeli += QStringLiteral("Öğrenci %1\n").arg(i);
        QTest::newRow("one too many, one of them Veli")
            << (withVeli + QStringLiteral("Veli\n")).toUtf8() << QStringLiteral("61 ad var; bir sınıf seti en çok 60");
        // Files that are no text: what to do instead is said.
        const QString saveAsCsv = QStringLiteral("Excel dosyasını CSV olarak kaydedip onu seçiniz");
        // The explicit size makes QByteArray keep the zero bytes inside the literal; without it,
        // the data would end at the first zero.
        QTest::newRow("an Excel file (zip)")
            << QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00xl/sharedStrings.xml", 38) << saveAsCsv;
        // The explicit size is needed for the same reason: the literal holds bytes that are not
        // text.
        QTest::newRow("an old Excel file")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" "Ali Veli", 16) << saveAsCsv;
        // The size 16 keeps the embedded zero bytes. Text with zero bytes in it is refused with
        // the advice to save as CSV.
        QTest::newRow("NUL bytes") << QByteArray("Ali\0Veli\nAy\0se\n", 16) << saveAsCsv;
        // Control bytes other than the tab, CR and LF accepted in other rows also make the input
        // count as something that is not text.
        QTest::newRow("control bytes") << QByteArray("Ali\x01\x02\x03Veli\n\x7F\x05") << saveAsCsv;
        // These bytes are neither valid UTF-8 nor letters in Windows-1254. fromBytes refuses them
        // with the CSV advice rather than guessing an encoding.
        QTest::newRow("not UTF-8 and bytes Windows-1254 has no letter for")
            << QByteArray("Ali\x81\x8D\x8E\x8F\x90\x9D\x9E Veli\n") << saveAsCsv;
    }

    void unusableListsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Only the substring is checked, so the error may carry more text, such as a file path.
        const classlist::List list = classlist::fromBytes(bytes);
        QVERIFY(!list.ok());
        QVERIFY2(list.error.contains(message), qPrintable(list.error));
    }

    // Exactly as many names as sheets a set may have is fine.
    void sixtyNamesAreAllowed()
    {
        QString text;
        // Both %1 markers take the same number, so i = 60 gives "60;Öğrenci 60". The numeric first
        // cell is dropped, and the second cell becomes the name.
        for (int i = 1; i <= classlist::kMaxNames; ++i)
            text += QStringLiteral("%1;Öğrenci %1\n").arg(i);
        // fromText takes text that is already decoded, so only the parsing and the size limit are
        // tested here.
        const classlist::List list = classlist::fromText(text);
        QVERIFY2(list.ok(), qPrintable(list.error));
        // Exactly kMaxNames names pass. Together with the 61-name row, this pins the boundary.
        QCOMPARE(list.names.size(), classlist::kMaxNames);
        // The last name shows that the order is kept and that the numeric first cell was dropped.
        QCOMPARE(list.names.last(), QStringLiteral("Öğrenci 60"));
    }

    void filesThatCannotBeReadSaySo()
    {
        // QTemporaryDir makes a fresh directory that is removed when the test ends. "yok.csv" is
        // never created, so the open fails.
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("yok.csv"));
        const classlist::List list = classlist::fromFile(missing);
        QVERIFY(!list.ok());
        // The error must say the list could not be read and must name the path, so the teacher
        // knows which file failed.
        QVERIFY2(list.error.contains(QStringLiteral("Sınıf listesi okunamadı")) && list.error.contains(missing),
                 qPrintable(list.error));
        // A directory cannot be read as a list either.
        QVERIFY(!classlist::fromFile(dir.path()).ok());
    }

    // A spreadsheet chosen instead of its CSV is refused, naming the file
    // and saying what to do.
    void aSpreadsheetFileIsRefused()
    {
        // The file starts like a spreadsheet package and then holds readable UTF-8 text. It must
        // still be refused, so the check goes by how the file begins, not by whether the rest
        // decodes.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("5-A.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00", 18));
        // The literal is split after \x9F because a hex escape would otherwise also swallow the
        // hex digit 'e' that follows.
        file.write("[Content_Types].xml xl/sharedStrings.xml Ay\xC5\x9F" "e Y\xC4\xB1lmaz");
        // Closing flushes the data to disk before fromFile opens the same path.
        file.close();
        const classlist::List list = classlist::fromFile(path);
        QVERIFY(!list.ok());
        // A refused file gives no partial list of names.
        QVERIFY(list.names.isEmpty());
        QVERIFY2(list.error.contains(path), qPrintable(list.error));
        QVERIFY2(list.error.contains(QStringLiteral("Excel dosyasını CSV olarak kaydedip onu seçiniz")), qPrintable(list.error));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since nothing here draws.
QTEST_GUILESS_MAIN(TestClassList)
#include "tst_classlist.moc"
