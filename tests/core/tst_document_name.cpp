/*
 * Checks two naming helpers with table-driven rows. documentTitle joins parts with " - ", drops
 * empty parts and replaces characters a file name cannot hold. withSuffix adds an extension to a
 * typed path only when the path does not already end in that one. Each test slot only fetches its
 * row and compares the helper's result.
 */
#include "core/documentname.h"

#include <QtTest>

// The names a teacher meets outside the program: a saved file's suggested
// name and a print job's title, and the extension a typed name gets.
class TestDocumentName : public QObject
{
    Q_OBJECT
private slots:
    void title_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("title");
        // Slashes in a date become points, "13/12/2026" → "13.12.2026", and the parts are joined
        // with " - ".
        QTest::newRow("topic, kind and date")
            << QStringList{"Dört İşlem", "Eldeli Toplama", "13/12/2026"} << "Dört İşlem - Eldeli Toplama - 13.12.2026";
        // Parts that are empty or hold only blanks are left out, so no " - " is doubled.
        QTest::newRow("empty parts are left out") << QStringList{"Saatler", "", "  ", "13/12/2026"}
                                                  << "Saatler - 13.12.2026";
        // Each character a file name cannot hold becomes at most a blank. Runs of blanks collapse
        // and the ends are trimmed, so "a\\b*c|d\"e\"" → "a b c d e", and "Uzunluk: m <-> cm?" →
        // "Uzunluk m - cm".
        QTest::newRow("characters a file name cannot hold")
            << QStringList{"Ölçüler", "Uzunluk: m <-> cm?", "a\\b*c|d\"e\""} << "Ölçüler - Uzunluk m - cm - a b c d e";
        // A line break counts as a blank.
        QTest::newRow("a line break in a typed date") << QStringList{"Romen Rakamları", "13.12\n2026"}
                                                      << "Romen Rakamları - 13.12 2026";
        // A part that already holds " - " is kept as it is, and parentheses are allowed.
        QTest::newRow("a class set") << QStringList{"Dört İşlem - Eldeli Toplama - 13.12.2026", "Sınıf seti (25)"}
                                     << "Dört İşlem - Eldeli Toplama - 13.12.2026 - Sınıf seti (25)";
    }
    void title()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, title);
        QCOMPARE(documentTitle(parts), title);
    }

    void suffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "/ev/dort_islem" << ".pdf" << "/ev/dort_islem.pdf";
        QTest::newRow("its own extension") << "/ev/ödev.pdf" << ".pdf" << "/ev/ödev.pdf";
        // The extension is compared without regard to case. The typed capitals are kept, and no
        // second extension is added.
        QTest::newRow("its own extension in capitals") << "/ev/ÖDEV.PNG" << ".png" << "/ev/ÖDEV.PNG";
        // A different extension stays part of the name, and the format's own extension is appended
        // after it.
        QTest::newRow("another format's extension") << "/ev/ödev.png" << ".pdf" << "/ev/ödev.png.pdf";
        // A trailing point is reused instead of being doubled: "ödev." → "ödev.pdf".
        QTest::newRow("a point at the end") << "/ev/ödev." << ".pdf" << "/ev/ödev.pdf";
        // The text after the last point, "A sınıfı", is not ".pdf", so the extension is appended.
        QTest::newRow("a point inside the name") << "/ev/5.A sınıfı" << ".pdf" << "/ev/5.A sınıfı.pdf";
    }
    void suffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, suffix);
        QFETCH(QString, saved);
        QCOMPARE(withSuffix(typed, suffix), saved);
    }
};

QTEST_MAIN(TestDocumentName)
#include "tst_document_name.moc"
