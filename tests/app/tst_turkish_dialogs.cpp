/*
 * Shows the application's dialogs and standard widgets while the default locale is German, and
 * checks that their buttons and menu entries read in Turkish. withModalDialog schedules a callback
 * on the event loop before opening a modal dialog. The callback then finds that dialog as the
 * active modal widget, inspects it or presses its buttons through clickButton, and rejects it if
 * it is left open. initTestCase installs the translations once for the whole run. contextMenus
 * removes the catalogue for one row, and a scope guard puts it back.
 */
#include "core/desktop.h"
#include "core/translation.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// A button's text as the user reads it: without the mnemonic's "&".
QString shown(const QString &text)
{
    QString t = text;
    // Every '&' is removed, so "&Evet" reads "Evet".
    return t.remove(QLatin1Char('&'));
}

QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    // Only visible buttons count, and the list is sorted, so comparisons ignore the button order a
    // style may choose.
    for (const QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible())
            texts << shown(b->text());
    texts.sort();
    return texts;
}

// The entries of a context menu, without separators and shortcuts.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            texts << shown(a->text().section(QLatin1Char('\t'), 0, 0));
    return texts;
}

// Runs `open`, which shows a modal dialog, and `act` on that dialog once it
// is up. A dialog that `act` leaves open is rejected so the test never hangs.
void withModalDialog(const std::function<void()> &open, const std::function<void(QDialog *)> &act)
{
    // The timer is set before open() because open() blocks until the dialog closes. A zero-delay
    // timer fires on the next turn of the event loop, which happens inside the dialog's own loop
    // once it is shown.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // When no modal dialog is up, the failure is recorded and the lambda returns without
        // calling act.
        QVERIFY2(dialog, "no modal dialog open");
        act(dialog);
        // Rejecting a dialog that act left open ends its loop, so open() returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
}

void clickButton(QDialog *dialog, const QString &text)
{
    // The first button whose shown text matches is clicked. When none matches, the current test
    // fails.
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (shown(b->text()) == text) {
            b->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button \"%1\"").arg(text)));
}

} // namespace

class TestTurkishDialogs : public QObject
{
    Q_OBJECT
private:
    // Holds what installTurkishTranslation returned. It is checked in qtCatalogueIsLoaded, so only
    // that test fails when the catalogue was not found.
    bool m_catalogueFound = false;

    // Leaves only the application's own Turkish texts installed.
    QTranslator *qtCatalogue() const
    {
        // The first translator child of the application that was loaded from a file is taken as
        // the catalogue. A translator with no file path is passed over, and null comes back when
        // there is none.
        for (QTranslator *t : qApp->findChildren<QTranslator *>())
            if (!t->filePath().isEmpty())
                return t;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // The texts are Turkish whatever the system's language is.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_catalogueFound = installTurkishTranslation(*qApp);
    }

    void qtCatalogueIsLoaded()
    {
        QVERIFY2(m_catalogueFound, "qtbase_tr.qm not found: install qt6-translations-l10n");
        QVERIFY(qtCatalogue());
        QCOMPARE(qtCatalogue()->language(), QStringLiteral("tr_TR"));
    }

    void numberFormatsStay()
    {
        // Only texts change: the locale, and with it number formatting, stays.
        QCOMPARE(QLocale().language(), QLocale::German);
        // German groups thousands with '.' and marks decimals with ',', so 1234.5 with one decimal
        // prints as 1.234,5.
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    }

    void questionBox_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Evet answers yes") << QStringLiteral("Evet") << true;
        QTest::newRow("Hayır answers no") << QStringLiteral("Hayır") << false;
    }
    void questionBox()
    {
        QFETCH(QString, press);
        QFETCH(bool, answer);
        WidgetDialogs dialogs;
        QStringList texts;
        // result starts as the opposite of the expected answer, so the comparison passes only if
        // the dialog really set it.
        bool result = !answer;
        withModalDialog([&] { result = dialogs.question(QStringLiteral("Soru"), QStringLiteral("Devam edilsin mi?")); },
                        [&](QDialog *box) {
                            QVERIFY(qobject_cast<QMessageBox *>(box));
                            texts = buttonTexts(box);
                            clickButton(box, press);
                        });
        QCOMPARE(texts, (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));
        QCOMPARE(result, answer);
    }

    void inputBox_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("result");
        QTest::newRow("Tamam gives the typed text") << QStringLiteral("Tamam") << QStringLiteral("25");
        QTest::newRow("İptal keeps the proposed text") << QStringLiteral("İptal") << QStringLiteral("10");
    }
    void inputBox()
    {
        QFETCH(QString, press);
        QFETCH(QString, result);
        WidgetDialogs dialogs;
        QStringList texts;
        QString got;
        withModalDialog([&] { got = dialogs.input(QStringLiteral("Sayı"), QStringLiteral("Kaç soru?"), QStringLiteral("10")); },
                        [&](QDialog *box) {
                            QVERIFY(box->findChild<QDialogButtonBox *>());
                            texts = buttonTexts(box);
                            // "25" is typed before the press, so the two rows can tell the typed
                            // text from the proposed "10".
                            box->findChild<QLineEdit *>()->setText(QStringLiteral("25"));
                            clickButton(box, press);
                        });
        QCOMPARE(texts, (QStringList{QStringLiteral("Tamam"), QStringLiteral("İptal")}));
        QCOMPARE(got, result);
    }

    // A box that checks its text stays open after a refusal: the text as
    // typed, the reason under it, the part to mend selected; a text it takes
    // closes it.
    void checkedInputBoxStaysOpen()
    {
        WidgetDialogs dialogs;
        // The check refuses any text that contains '0' and points at the first one, with length 1.
        // "AB0C-DEF" is refused at position 2, and "AB2C-DEF" passes.
        const InputCheck check = [](const QString &typed) -> std::optional<InputRefusal> {
            const int bad = int(typed.indexOf(QLatin1Char('0')));
            if (bad < 0)
                return std::nullopt;
            return InputRefusal{QStringLiteral("Kodda 0 olmaz."), bad, 1};
        };
        QString refusal, selected, kept;
        bool stayed = false;
        std::optional<QString> got;
        withModalDialog([&] { got = dialogs.checkedInput(QStringLiteral("Kodla Hazırla"), QStringLiteral("Kod:"), QString(), check); },
                        [&](QDialog *box) {
                            QCOMPARE(box->windowTitle(), QStringLiteral("Kodla Hazırla"));
                            auto *field = box->findChild<QLineEdit *>(QStringLiteral("GirisMetni"));
                            QVERIFY(field);
                            field->setText(QStringLiteral("AB0C-DEF"));
                            clickButton(box, QStringLiteral("Tamam"));
                            // These values are read right after the refused press, while the
                            // dialog is still open.
                            stayed = box->isVisible();
                            kept = field->text();
                            selected = field->selectedText();
                            refusal = box->findChild<QLabel *>(QStringLiteral("GirisUyarisi"))->text();
                            field->setText(QStringLiteral("AB2C-DEF"));
                            clickButton(box, QStringLiteral("Tamam"));
                        });
        QVERIFY(stayed);
        QCOMPARE(kept, QStringLiteral("AB0C-DEF"));
        QCOMPARE(selected, QStringLiteral("0"));
        QCOMPARE(refusal, QStringLiteral("Kodda 0 olmaz."));
        QVERIFY(got);
        QCOMPARE(*got, QStringLiteral("AB2C-DEF"));

        // Pressing İptal in a second dialog must leave got empty.
        withModalDialog([&] { got = dialogs.checkedInput(QStringLiteral("Kodla Hazırla"), QStringLiteral("Kod:"), QString(), check); },
                        [&](QDialog *box) { clickButton(box, QStringLiteral("İptal")); });
        QVERIFY(!got);
    }

    // A notice can offer a check box ("Bir daha gösterme"); the answer is
    // whether it was ticked.
    void noticeWithOffer_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::newRow("ticked") << true;
        QTest::newRow("left as it is") << false;
    }
    void noticeWithOffer()
    {
        QFETCH(bool, tick);
        WidgetDialogs dialogs;
        QString offered;
        // got starts as the opposite of tick, so the comparison passes only if the dialog set it.
        bool got = !tick;
        withModalDialog([&] { got = dialogs.noticeWithOffer(QStringLiteral("Sorulik"), QStringLiteral("Yeni sürüm var."),
                                                            QStringLiteral("Bir daha gösterme")); },
                        [&](QDialog *box) {
                            auto *offer = box->findChild<QCheckBox *>(QStringLiteral("BirDahaGosterme"));
                            QVERIFY(offer);
                            offered = offer->text();
                            // The offer must start unticked.
                            QVERIFY(!offer->isChecked());
                            offer->setChecked(tick);
                            clickButton(box, QStringLiteral("Tamam"));
                        });
        QCOMPARE(offered, QStringLiteral("Bir daha gösterme"));
        QCOMPARE(got, tick);
    }

    void noticeAndErrorBoxes_data()
    {
        QTest::addColumn<bool>("error");
        QTest::newRow("notice") << false;
        QTest::newRow("error") << true;
    }
    void noticeAndErrorBoxes()
    {
        QFETCH(bool, error);
        WidgetDialogs dialogs;
        QStringList texts;
        withModalDialog(
            [&] {
                if (error)
                    dialogs.error(QStringLiteral("Olmadı."));
                else
                    dialogs.notice(QStringLiteral("Bilgi"), QStringLiteral("Oldu."));
            },
            [&](QDialog *box) {
                texts = buttonTexts(box);
                clickButton(box, QStringLiteral("Tamam"));
            });
        // Both a notice and an error offer a single button, "Tamam".
        QCOMPARE(texts, QStringList{QStringLiteral("Tamam")});
    }

    void contextMenus_data()
    {
        QTest::addColumn<bool>("qtCatalogue");
        QTest::newRow("with Qt's catalogue") << true;
        QTest::newRow("own texts only") << false;
    }
    void contextMenus()
    {
        QFETCH(bool, qtCatalogue);
        QTranslator *catalogue = this->qtCatalogue();
        QVERIFY(catalogue);
        // For the second row the catalogue is removed, so the Turkish texts must then come from
        // the application's own translations. The guard reinstalls it when the function leaves,
        // even after a failed check, so later tests still have it.
        if (!qtCatalogue)
            QCoreApplication::removeTranslator(catalogue);
        const auto restore = qScopeGuard([&] {
            if (!qtCatalogue)
                QCoreApplication::installTranslator(catalogue);
        });

        QLineEdit edit(QStringLiteral("Ayşe Öğretmen"));
        edit.selectAll();
        // createStandardContextMenu hands the new menu to the caller, which owns it, hence the
        // unique_ptr.
        const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
        // An editable line edit with a selection must offer all seven standard entries, in this
        // order.
        QCOMPARE(menuTexts(editMenu.get()),
                 (QStringList{QStringLiteral("Geri al"), QStringLiteral("Yinele"), QStringLiteral("Kes"),
                              QStringLiteral("Kopyala"), QStringLiteral("Yapıştır"), QStringLiteral("Sil"),
                              QStringLiteral("Tümünü Seç")}));

        QPlainTextEdit memo(QStringLiteral("Sürüm: 3.2.0"));
        // A read-only editor with a selection leaves only copy and select all.
        memo.setReadOnly(true);
        memo.selectAll();
        const std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
        QCOMPARE(menuTexts(memoMenu.get()), (QStringList{QStringLiteral("Kopyala"), QStringLiteral("Tümünü Seç")}));

        // The standard buttons too, with or without Qt's catalogue.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Soru"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(shown(box.button(QMessageBox::Yes)->text()), QStringLiteral("Evet"));
        QCOMPARE(shown(box.button(QMessageBox::No)->text()), QStringLiteral("Hayır"));
        QCOMPARE(shown(box.button(QMessageBox::Ok)->text()), QStringLiteral("Tamam"));
        QCOMPARE(shown(box.button(QMessageBox::Cancel)->text()), QStringLiteral("İptal"));
    }
};

// Widgets and dialogs need a full application object, which QTEST_MAIN creates.
QTEST_MAIN(TestTurkishDialogs)
#include "tst_turkish_dialogs.moc"
