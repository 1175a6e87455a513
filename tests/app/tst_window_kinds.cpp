#include "app/windowset.h"
#include "core/platform.h"
#include "core/window.h"
#include "windowtest.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <algorithm>

namespace {

// Qt's own parts of a control (a memo's viewport, a menu bar's extension
// button) carry names of Qt's making.
bool madeByQt(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A widget inside a control is part of it, not a control of its own.
bool insideControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (!SorulikWindow::controlKind(p).isEmpty())
            return true;
    return false;
}

// An area holding controls (a client area below a menu bar) is no control.
bool holdsControls(const QWidget *w)
{
    const auto children = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
                       [](const QWidget *c) { return !SorulikWindow::controlKind(c).isEmpty(); });
}

} // namespace

// The scripted driver and the tests reach a control by its name and know it
// by its kind: a named widget of a window without a kind cannot be driven,
// and two controls under one name leave the second out of reach.
class TestWindowKinds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installTestPlatform(std::nullopt);
        platform().setTimersRun(false);
        m_windows.createAll();
        QVERIFY(m_windows.windows().size() >= 2);
    }

    void everyControlHasAKindAndItsOwnName_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto &w : m_windows.windows())
            QTest::newRow(qPrintable(w->objectName())) << w->objectName();
    }
    void everyControlHasAKindAndItsOwnName()
    {
        QFETCH(QString, name);
        const SorulikWindow *window = m_windows.find(name);
        QVERIFY(window);
        QStringList faults;
        QSet<QString> names;
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            const QString control = w->objectName();
            if (control.isEmpty() || madeByQt(w) || insideControl(w, window))
                continue;
            if (SorulikWindow::controlKind(w).isEmpty()) {
                // Menus are driven by their items.
                if (!qobject_cast<const QMenuBar *>(w) && !qobject_cast<const QMenu *>(w) && !holdsControls(w))
                    faults << QStringLiteral("%1 has no kind").arg(control);
                continue;
            }
            if (names.contains(control))
                faults << QStringLiteral("two controls named %1").arg(control);
            names.insert(control);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    WindowSet m_windows;
};

QTEST_MAIN(TestWindowKinds)
#include "tst_window_kinds.moc"
