#include "core/desktop.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/preview.h"
#include "core/window.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QTemporaryDir>
#include <QtTest>

class TestPreview : public QObject
{
    Q_OBJECT
private:
    static PageTemplate page(const QString &text)
    {
        PageTemplate p(QStringLiteral("QuickRep1"), MarginSet::Narrow);
        addHeader(p, HeaderPlacement::A);
        FontSpec f;
        f.pixelSize = 19;
        p.addRichText(QStringLiteral("QRRichText1"), QRect(100, 200, 200, 30), f).text = text;
        addFooter(p, HeaderPlacement::A);
        return p;
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // The preview opens without blocking, maximised at 100 %, and keeps the
    // sheet it was opened with even when the template changes afterwards.
    void previewIsNonModalAndKeepsItsSheet()
    {
        QWidget mainWindow;
        SorulikWindow::setMainWindow(&mainWindow);
        PageTemplate p = page(QStringLiteral("birinci"));
        WidgetPageOutput output;
        output.preview(p); // returns at once
        p.setText(QStringLiteral("QRRichText1"), QStringLiteral("ikinci"));

        PreviewWindow *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *pw = qobject_cast<PreviewWindow *>(w))
                window = pw;
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(!window->isModal());
        // It belongs to the main window: no task-bar entry of its own.
        QCOMPARE(window->windowHandle()->transientParent(), mainWindow.windowHandle());
        // Even unmaximised (a desktop that ignores the request) it fills the screen.
        QCOMPARE(window->normalGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
        auto *view = window->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        QCOMPARE(view->zoomFactor(), 1.0);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("onizleme.pdf"));
        window->savePdf(path);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("birinci")), qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("ikinci")));
        window->close();
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
