#pragma once

// Shared by the four operations window tests: the common window fixture
// (windowtest.h) on this window, and a page snapshot.

#include "core/fonts.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "windowtest.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/page.h"
#include "topics/dortislem/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace dortislemtest {

inline const char *const kTemplates[] = {"QuickRep1", "QuickRep2", "QuickRepYanyana"};

// Every element's text and printable mark, footer lines aside.
inline QStringList snapshot(const PageTemplate &page)
{
    const FooterNames footer = dortislem::footerNames(page);
    QStringList out;
    for (const auto &e : page.elements())
        if (e.name != footer.teacher && e.name != footer.date)
            out << QStringLiteral("%1=%2%3").arg(e.name, e.text, e.visible ? QString() : QStringLiteral(" (hidden)"));
    return out;
}

// A window created on 5 March 2011 with a seeded random source; each print
// job also records the copy count every template holds while it runs.
class FourOperationsFixture : public WindowFixture<TFormSorulikAltAltaTamSayfa>
{
protected:
    void setUp()
    {
        randomSource().seed(20110308);
        setUpWindow(QDate(2011, 3, 5));
        TFormSorulikAltAltaTamSayfa *window = m_window.get();
        m_output->note = [window](const PageTemplate &) {
            QStringList counts;
            for (const char *name : kTemplates)
                counts << QString::number(window->pageTemplate(QString::fromLatin1(name))->copies());
            return QStringLiteral("all:") + counts.join(u',');
        };
    }
};

} // namespace dortislemtest
