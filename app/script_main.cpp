/*
 * Entry point of sorulik-script. It forces the offscreen platform, makes sure a private runtime
 * directory exists, then passes the arguments after the program name to completion or to the
 * scripted run.
 */
#include "app/application.h"
#include "app/script.h"
#include "app/script_complete.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    // The driver never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without XDG_RUNTIME_DIR, a per-user directory under the temp directory, open only to its
    // owner, is made and set before the application object exists.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("sorulik-runtime-%1").arg(getuid()));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    SorulikApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    // Asked by the shell's completion, never by a user.
    if (arguments.value(0) == QLatin1String("--complete"))
        return runScriptCompletion(arguments.mid(1), stdout, stderr);
    return runScript(arguments, stdout, stderr);
}
