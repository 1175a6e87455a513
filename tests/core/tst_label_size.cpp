/*
 * Checks that a label built from a control-table row without a size ends up exactly as large as a
 * QLabel that Qt sizes itself. LabelWindow builds a window with one label through makeControls.
 * qtSize builds a reference label apart from it, inside a bare QWidget that has the same window
 * font, with the row's font, alignment and text format. Each data row changes the caption, family,
 * pixel size, bold, alignment or plain-text mode. For each row the window is built twice and the
 * label's position and size are compared each time.
 */
#include "core/fonts.h"
#include "core/window.h"

#include <QLabel>
#include <QtTest>

namespace {

// A window of one label, built from its control-table row.
class LabelWindow : public SorulikWindow
{
public:
    explicit LabelWindow(const ControlRow &row)
        : SorulikWindow(QStringLiteral("TLabelWindow"), QStringLiteral("Etiket"), QSize(400, 200))
    {
        makeControls({row});
    }
    // Finds the label by the object name "Label1", so the row's name must be the same.
    QLabel *only() const { return findChild<QLabel *>(QStringLiteral("Label1")); }
};

// The size Qt's own sizing gives the same label: created in the window's
// font, given the row's font and alignment, then sized to its caption.
QSize qtSize(const ControlRow &row, const QFont &windowFont)
{
    // The label is parented to a widget that carries windowFont, so it inherits that font. The
    // row's family, pixel size and bold then override it. An empty family or a pixel size of 0
    // keeps the inherited value.
    QWidget window;
    window.setFont(windowFont);
    auto *label = new QLabel(row.caption, &window);
    if (row.plainText)
        label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    if (!row.fontFamily.isEmpty())
        f.setFamily(row.fontFamily);
    if (row.fontPixels > 0)
        f.setPixelSize(row.fontPixels);
    if (row.bold)
        f.setBold(true);
    label->setFont(f);
    if (row.alignment)
        label->setAlignment(row.alignment);
    // adjustSize resizes the label to fit its caption, and that size becomes the reference.
    label->adjustSize();
    return label->size();
}

} // namespace

// A label without a size takes exactly the size Qt's own sizing gives its
// caption, however it is measured.
class TestLabelSize : public QObject
{
    Q_OBJECT
private slots:
    // Installed once before every row, so both labels are measured with the same substitutions in
    // place.
    void initTestCase() { installFontSubstitutions(); }

    void labelTakesQtsSizeForItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("plainText");
        // A zero alignment means the row leaves the label's default alignment alone.
        const int none = 0;
        QTest::newRow("window font") << QStringLiteral("İşlem :") << QString() << 0 << false << none << false;
        QTest::newRow("bold") << QStringLiteral("Özellik") << QString() << 0 << true << none << false;
        QTest::newRow("own family and size") << QStringLiteral("Cevap:") << QStringLiteral("Comic Sans MS") << 13
                                             << true << none << false;
        QTest::newRow("right aligned") << QStringLiteral("Soru 1:") << QString() << 0 << false
                                       << int(Qt::AlignRight | Qt::AlignVCenter) << false;
        QTest::newRow("centred") << QStringLiteral("Sıra Nu.") << QStringLiteral("Verdana") << 11 << true
                                 << int(Qt::AlignCenter) << false;
        QTest::newRow("trailing blanks") << QStringLiteral("Sütun   ") << QString() << 0 << false << none << false;
        QTest::newRow("ampersand") << QStringLiteral("Ali & Veli") << QString() << 0 << false << none << false;
        // Markup is rendered, so the width is measured on the formatted text. In the next row
        // plain-text mode shows the tags and they count toward the width.
        QTest::newRow("rich text") << QStringLiteral("<b>Kalın</b> yazı") << QString() << 0 << false << none
                                   << false;
        QTest::newRow("tag shown as text") << QStringLiteral("a <b> b") << QString() << 0 << false << none << true;
        QTest::newRow("two lines") << QStringLiteral("Bir\nİki satır") << QString() << 0 << false << none << false;
    }
    void labelTakesQtsSizeForItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(bool, plainText);
        // A width and height of 0 mark the row as having no size. Only the top-left point (10, 20)
        // is expected to survive.
        ControlRow row{QStringLiteral("Label1"), ControlKind::Label, QRect(10, 20, 0, 0), caption};
        if (!family.isEmpty())
            row.withFont(family, pixels, bold);
        row.bold = bold;
        if (alignment)
            row.withAlignment(Qt::Alignment(alignment));
        if (plainText)
            row.withPlainText();
        // Twice: the second label's size comes from what the first measured.
        for (int i = 0; i < 2; ++i) {
            LabelWindow window(row);
            QVERIFY(window.only());
            QCOMPARE(window.only()->pos(), QPoint(10, 20));
            // The reference is built from the window's own font, so both labels start from the
            // same inherited font.
            QCOMPARE(window.only()->size(), qtSize(row, window.font()));
        }
    }
};

// QTEST_MAIN creates an application object, which widgets need.
QTEST_MAIN(TestLabelSize)
#include "tst_label_size.moc"
