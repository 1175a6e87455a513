/*
 * Checks that looking an element up by name gives back the very element object held in that
 * template's own element list. This holds on a fresh template, for duplicate names, for copies
 * made by construction, assignment, move or a copy of a copy, and after the original grows. The
 * numbered helper builds the templates, and pointsInto checks an address against a list's storage.
 */
#include "core/page.h"
#include "core/pagefurniture.h"

#include <QtTest>

#include <stdexcept>

namespace {

// Builds a template whose rich-text cells are named QRRichText1 up to QRRichText<cells>, each one
// pixel lower than the last, between a header and footer that add elements of their own.
PageTemplate numbered(int cells)
{
    PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::B);
    for (int n = 1; n <= cells; ++n)
        page.addRichText(QStringLiteral("QRRichText%1").arg(n), QRect(10, 40 + n, 50, 20), FontSpec{});
    addFooter(page, HeaderPlacement::B);
    return page;
}

// True only for a non-null pointer inside the contiguous range from data() to data()+size() of the
// template's list, so a pointer into another template fails.
bool pointsInto(const PageTemplate &page, const PageElement *e)
{
    const auto &all = page.elements();
    return e && e >= all.data() && e < all.data() + all.size();
}

} // namespace

// Finding an element by name: every element is found as itself, in the
// template or in any copy of it, and a copy never reaches into the original.
class TestPageIndex : public QObject
{
    Q_OBJECT
private slots:
    void everyNameFindsItsElement()
    {
        const PageTemplate page = numbered(200);
        for (const PageElement &e : page.elements()) {
            const PageElement *found = page.find(e.name);
            QVERIFY2(found == &e, qPrintable(e.name));
        }
        // Each miss gives null: one past the last cell, the name in lower case (matching is
        // case-sensitive), and an empty name.
        QVERIFY(!page.find(QStringLiteral("QRRichText201")));
        QVERIFY(!page.find(QStringLiteral("qrrichtext1")));
        QVERIFY(!page.find(QString()));
        // Unlike find, element throws std::logic_error for an absent name.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, page.element(QStringLiteral("QRRichText0")));
    }

    void firstOfTwoEqualNamesIsFound()
    {
        PageTemplate page(QStringLiteral("P"), MarginSet::Narrow);
        page.addLabel(QStringLiteral("A"), 1, 1, QStringLiteral("first"), FontSpec{});
        // With two elements of one name, lookup returns the one added first.
        page.addLabel(QStringLiteral("A"), 2, 2, QStringLiteral("second"), FontSpec{});
        QCOMPARE(page.text(QStringLiteral("A")), QStringLiteral("first"));
    }

    void copiesFindTheirOwnElements_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("copy constructed") << 0;
        QTest::newRow("copy assigned") << 1;
        QTest::newRow("moved from a copy") << 2;
        QTest::newRow("copy of a copy after the original is gone") << 3;
    }
    void copiesFindTheirOwnElements()
    {
        QFETCH(int, how);
        PageTemplate original = numbered(60);
        original.setText(QStringLiteral("QRRichText7"), QStringLiteral("12"));
        // The target starts as a different template, so assignment must replace both its contents
        // and its lookups.
        PageTemplate copy(QStringLiteral("other"), MarginSet::Narrow);
        switch (how) {
        case 0:
            copy = PageTemplate(original);
            break;
        case 1:
            copy = original;
            break;
        case 2: {
            PageTemplate temporary = original;
            copy = std::move(temporary);
            break;
        }
        default: {
            // The first copy is destroyed before the second is assigned from, so the result must
            // not rest on anything the first owned.
            auto first = std::make_unique<PageTemplate>(original);
            PageTemplate second = *first;
            first.reset();
            copy = second;
            break;
        }
        }
        QCOMPARE(copy.elements().size(), original.elements().size());
        for (const PageElement &e : copy.elements())
            QVERIFY2(copy.find(e.name) == &e, qPrintable(e.name));
        // QRLabel53 is not a rich-text name, so it comes from the header or footer; it too must
        // resolve into the copy's own list.
        QVERIFY(pointsInto(copy, copy.find(QStringLiteral("QRLabel53"))));
        QCOMPARE(copy.text(QStringLiteral("QRRichText7")), QStringLiteral("12"));
        copy.setText(QStringLiteral("QRRichText7"), QStringLiteral("99"));
        QCOMPARE(original.text(QStringLiteral("QRRichText7")), QStringLiteral("12"));
        QCOMPARE(copy.text(QStringLiteral("QRRichText7")), QStringLiteral("99"));
    }

    // Elements added after a copy was taken are the original's alone.
    void addingAfterACopy()
    {
        PageTemplate original = numbered(3);
        const PageTemplate copy = original;
        // Added after the copy was taken, so only the original's list grows, and every element
        // must still be found at its address in it.
        original.addLine(QStringLiteral("QRShape1"), QRect(0, 0, 10, 5), false);
        QVERIFY(pointsInto(original, original.find(QStringLiteral("QRShape1"))));
        QVERIFY(!copy.find(QStringLiteral("QRShape1")));
        for (const PageElement &e : original.elements())
            QVERIFY2(original.find(e.name) == &e, qPrintable(e.name));
    }
};

QTEST_GUILESS_MAIN(TestPageIndex)
#include "tst_page_index.moc"
