/*
 * Renders the column-form sheet of one window for an addition, a subtraction and a multiplication
 * kind. On four slots it checks that the operator sign's dark rows match those the same text gets
 * inside the lower number's cell, shifted by the layout offset between the two boxes, and that
 * they end no lower than the rule's top row. initTestCase must run first: it installs the test
 * platform, stops its timers and creates every window that the test later finds by class name.
 */
#include "app/windowset.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/platform.h"
#include "core/window.h"
#include "windowtest.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Rows of dark pixels inside an area given in page coordinates.
struct InkRows
{
    // Both stay -1 when no pixel of the area is dark.
    int top = -1;
    int bottom = -1;
};

// Scans the area top to bottom in page coordinates and reads each pixel shifted by the printable
// offset, so the rows it returns are page coordinates too; a pixel counts as ink when its grey
// level is below 128.
InkRows inkRows(const QImage &img, const PageTemplate &page, const QRect &area)
{
    const QPoint off = printableOffsetPixels(page);
    InkRows rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x + off.x(), y + off.y())) < 128) {
                if (rows.top < 0)
                    rows.top = y;
                rows.bottom = y;
                // Only whether a row holds any ink matters, so the row is left at its first dark
                // pixel.
                break;
            }
    return rows;
}

} // namespace

// In the column form the operator sign stands on the lower number's line:
// drawn as the number cells draw their line, clear of the rule below.
class TestColumnSigns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installTestPlatform(std::nullopt);
        platform().setTimersRun(false);
        m_windows.createAll();
    }

    void signSitsOnTheLowerNumbersLine_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::newRow("addition") << "Toplama" << "Eldeli Toplama";
        QTest::newRow("subtraction") << "Çıkarma" << "Onluk Bozarak Çıkarma";
        QTest::newRow("multiplication") << "Çarpma" << "Çok basamaklı sayılarla eldeli";
    }
    void signSitsOnTheLowerNumbersLine()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        SorulikWindow *w = m_windows.find(QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        QVERIFY(w);
        for (const auto &[list, item] : {std::pair{QStringLiteral("ComboBox1"), operation},
                                         std::pair{QStringLiteral("ComboBox2"), kind}}) {
            auto *c = w->findChild<QComboBox *>(list);
            const int index = c->findText(item);
            QVERIFY2(index >= 0, qPrintable(item));
            c->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt raises only for a user's choice,
            // so the signal is emitted by hand to make the selection look like one made in the
            // list.
            emit c->activated(index);
        }
        w->findChild<QPushButton *>(QStringLiteral("ButtonHazirla"))->click();
        const PageTemplate &page = *w->pageTemplate(QStringLiteral("QuickRep1"));
        const QImage img = renderPageImage(page);
        for (int slot : {1, 7, 26, 50}) {
            const QRect sign = page.effectiveBox(page.element(QStringLiteral("QRLabel%1").arg(slot)));
            const QRect lower = page.element(QStringLiteral("QRRichText%1").arg(2 * slot)).box;
            const QRect rule = page.element(QStringLiteral("QRShape%1").arg(slot)).box;
            const QString where = QStringLiteral("slot %1").arg(slot);
            // The sign's ink, and the ink of the same sign written into the
            // lower number's cell: the label gets the cell's vertical
            // treatment, shifted only by the layout's offset between them.
            const InkRows s = inkRows(img, page, QRect(sign.left(), lower.top() - 2, sign.width(), 21));
            const QString label = QStringLiteral("QRLabel%1").arg(slot);
            // The probe is a copy, so the rendered page is left as it was. Emptying the upper
            // number's cell keeps its ink out of the band probed just above the lower cell, and
            // hiding the label leaves only the cell's copy of the sign.
            PageTemplate probe = page;
            probe.setText(QStringLiteral("QRRichText%1").arg(2 * slot - 1), QString());
            probe.setText(QStringLiteral("QRRichText%1").arg(2 * slot), page.text(label));
            probe.setVisible(label, false);
            const InkRows c =
                inkRows(renderPageImage(probe), probe, QRect(lower.left(), lower.top() - 4, lower.width(), 23));
            // Example: a sign box at 140 over a lower cell at 138 gives offset 2, so cell ink on
            // rows 141..150 requires sign ink on rows 143..152.
            const int offset = sign.top() - lower.top();
            // Both searches must find ink; otherwise -1 on both sides would satisfy the equality
            // below.
            QVERIFY2(s.top >= 0 && c.top >= 0, qPrintable(where));
            QVERIFY2(s.top == c.top + offset && s.bottom == c.bottom + offset,
                     qPrintable(QStringLiteral("%1: sign %2..%3, in the cell %4..%5, offset %6")
                                    .arg(where).arg(s.top).arg(s.bottom).arg(c.top).arg(c.bottom).arg(offset)));
            // The sign's last dark row may reach the rule's top row but not pass below it.
            QVERIFY2(s.bottom < rule.top() + 1, qPrintable(where));
        }
    }

private:
    // Holds every window created in initTestCase; the test looks its window up here by class name.
    WindowSet m_windows;
};

QTEST_MAIN(TestColumnSigns)
#include "tst_column_signs.moc"
