/*
 * Wraps user-interface handlers so that an exception ends in an error box rather than escaping
 * into Qt's event loop. It also connects button clicks and list choices to handlers wrapped this
 * way.
 */
#include "core/handlers.h"

#include "core/errors.h"
#include "core/platform.h"

#include <QAbstractButton>
#include <QComboBox>

bool runHandler(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const ConversionError &e) {
        // A ConversionError's own message is shown as is; any other exception gets a generic
        // prefix.
        platform().dialogs().error(e.message());
    } catch (const std::exception &e) {
        platform().dialogs().error(
            QStringLiteral("Beklenmeyen bir hata oluştu: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        // Something that is no error class at all: an error with no message.
        platform().dialogs().error(QString());
    }
    return false;
}

void onClick(QAbstractButton *button, QObject *context, std::function<void()> handler)
{
    // The handler is moved into the lambda; Qt drops the connection when context is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, context, [h = std::move(handler)] { runHandler(h); });
}

void onChoose(QComboBox *list, QObject *context, std::function<void()> handler)
{
    QObject::connect(list, &QComboBox::activated, context, [h = std::move(handler)] { runHandler(h); });
}
