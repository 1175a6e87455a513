#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// What saving a file came to: done, or a Turkish message for the teacher
// naming the file and why it was not written.
class [[nodiscard]] SaveResult
{
public:
    SaveResult() = default;
    static SaveResult failed(const QString &path, const QString &reason);

    explicit operator bool() const { return m_message.isEmpty(); }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Puts the whole content of a file into the device it is given (a buffer in
// memory); false when the content could not be made.
using ContentWriter = std::function<bool(QIODevice &device)>;

// The one way the program writes a file. The content is made in memory, then
// written to a temporary file beside the target that replaces it only once
// every write and the close succeeded, so a full disk or a size limit never
// leaves half a file and an earlier file of that name stays as it was. A
// target that is no plain file (a device) is written in place, never replaced.
SaveResult saveFile(const QString &path, const ContentWriter &write);
SaveResult saveFile(const QString &path, const QByteArray &content);
