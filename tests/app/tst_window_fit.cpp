#include "app/windowset.h"
#include "core/platform.h"
#include "core/window.h"
#include "windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

// The room a closed list has for its chosen item.
int listTextRoom(const QComboBox *list)
{
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = false;
    opt.frame = list->hasFrame();
    opt.rect = list->rect();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
    return field.width() - 2; // the label keeps a pixel off each side
}

// The room a push button has for its caption inside its bevel and margins.
int buttonTextRoom(const QPushButton *button)
{
    const QStyle *style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return button->width() - margin - 2 * frame;
}

// How far a caption's ink reaches from where it starts: what must fit for no
// letter to be cut.
int advance(const QWidget *w, const QString &text)
{
    const QString shown = QString(text).remove(QLatin1Char('&'));
    if (shown.isEmpty())
        return 0;
    return qCeil(QFontMetricsF(w->font()).tightBoundingRect(shown).right());
}

} // namespace

// Every caption and every list item of every window fits its control at the
// window's fixed size, in the fonts the application maps its families to.
class TestWindowFit : public QObject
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

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("window");
        for (const auto &w : m_windows.windows())
            QTest::newRow(qPrintable(w->objectName())) << w->objectName();
    }
    void everyTextFits()
    {
        QFETCH(QString, window);
        SorulikWindow *w = m_windows.find(window);
        QVERIFY(w);
        m_faults.clear();
        measure(w);
        // Lists filled by a choice in another list are walked too, a few
        // levels down the cascade.
        for (QComboBox *list : w->findChildren<QComboBox *>())
            explore(w, list, 0);
        QStringList faults(m_faults.begin(), m_faults.end());
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The window font resolves to the narrow stand-in, bold included (the
    // main menu's buttons).
    void windowFontIsTheNarrowStandIn()
    {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(11);
        QCOMPARE(QFontInfo(f).family(), kStandIn);
        f.setBold(true);
        QCOMPARE(QFontInfo(f).family(), kStandIn);
    }

private:
    static QStringList items(const QComboBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }

    void explore(SorulikWindow *w, QComboBox *list, int depth)
    {
        if (!list->isEnabled() || !list->isVisibleTo(w) || SorulikWindow::controlKind(list).isEmpty())
            return;
        const auto lists = w->findChildren<QComboBox *>();
        for (int i = 0; i < list->count(); ++i) {
            QHash<QComboBox *, QStringList> before;
            for (QComboBox *other : lists)
                before.insert(other, items(other));
            list->setCurrentIndex(i);
            emit list->activated(i);
            measure(w);
            if (depth >= 3)
                continue;
            for (QComboBox *other : lists)
                if (other != list && items(other) != before.value(other))
                    explore(w, other, depth + 1);
        }
    }

    void measure(SorulikWindow *w)
    {
        const auto controls = w->findChildren<QWidget *>();
        for (QWidget *c : controls) {
            const QString kind = SorulikWindow::controlKind(c);
            if (kind.isEmpty())
                continue;
            const QString name = c->objectName();
            const QRect at(c->mapTo(w, QPoint(0, 0)), c->size());
            if (!QRect(QPoint(0, 0), w->size()).contains(at))
                m_faults.insert(QStringLiteral("%1 lies outside the window").arg(name));
            auto fault = [&](const QString &text, int need, int room) {
                if (need > room)
                    m_faults.insert(QStringLiteral("%1 \"%2\": %3 px in %4").arg(name, text).arg(need).arg(room));
            };
            if (auto *list = qobject_cast<QComboBox *>(c)) {
                for (int i = 0; i < list->count(); ++i)
                    fault(list->itemText(i), advance(list, list->itemText(i)), listTextRoom(list));
            } else if (auto *button = qobject_cast<QPushButton *>(c)) {
                fault(button->text(), advance(button, button->text()), buttonTextRoom(button));
            } else if (auto *check = qobject_cast<QCheckBox *>(c)) {
                fault(check->text(), check->sizeHint().width(), check->width());
            } else if (auto *label = qobject_cast<QLabel *>(c)) {
                // An empty label has nothing to cut.
                if (label->wordWrap() || !c->isVisibleTo(w) || label->text().isEmpty())
                    continue;
                // A label is laid out by its advance widths, as its size hint.
                fault(label->text(), label->sizeHint().width(), label->width());
            }
        }
    }

    QSet<QString> m_faults;
    const QString kStandIn = QStringLiteral("Liberation Sans Narrow");
    WindowSet m_windows;
};

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
