#include "core/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

// The toolkit texts of the question box, the input box, the notice and error
// boxes and the edit fields' context menus, for a machine without Qt's
// Turkish catalogue. Qt's catalogue, where present, is asked first.
class FallbackTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        struct Entry
        {
            const char *context;
            const char *source;
            const char *turkish;
        };
        static const Entry entries[] = {
            {"QPlatformTheme", "&Yes", "&Evet"},
            {"QPlatformTheme", "&No", "&Hayır"},
            {"QPlatformTheme", "OK", "Tamam"},
            {"QPlatformTheme", "Cancel", "İptal"},
            {"QGnomeTheme", "&OK", "&Tamam"},
            {"QGnomeTheme", "&Cancel", "&İptal"},
            {"QLineEdit", "&Undo", "&Geri al"},
            {"QLineEdit", "&Redo", "&Yinele"},
            {"QLineEdit", "Cu&t", "Ke&s"},
            {"QLineEdit", "&Copy", "&Kopyala"},
            {"QLineEdit", "&Paste", "Ya&pıştır"},
            {"QLineEdit", "Delete", "Sil"},
            {"QLineEdit", "Select All", "Tümünü Seç"},
            {"QWidgetTextControl", "&Copy", "&Kopyala"},
            {"QWidgetTextControl", "Select All", "Tümünü Seç"},
        };
        if (!context || !sourceText)
            return {};
        for (const Entry &e : entries) {
            if (std::strcmp(e.context, context) == 0 && std::strcmp(e.source, sourceText) == 0)
                return QString::fromUtf8(e.turkish);
        }
        return {};
    }
};

} // namespace

bool installTurkishTranslation(QCoreApplication &app)
{
    // The translator installed last is asked first: Qt's catalogue goes on
    // top of the fallback.
    app.installTranslator(new FallbackTranslator(&app));
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    qt->setParent(&app);
    app.installTranslator(qt.release());
    return true;
}

void useTurkishLocale()
{
    // Qt's system locale comes from LC_ALL (before the other variables) on
    // its first use; the variable is put back at once, so the C library and
    // the programs started later see the system's own.
    const QByteArray before = qgetenv("LC_ALL");
    const bool wasSet = qEnvironmentVariableIsSet("LC_ALL");
    qputenv("LC_ALL", "tr_TR.UTF-8");
    const QLocale system = QLocale::system();
    if (wasSet)
        qputenv("LC_ALL", before);
    else
        qunsetenv("LC_ALL");
    Q_UNUSED(system);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}
