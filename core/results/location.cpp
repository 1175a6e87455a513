#include "core/results/location.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace results {

// The folder comes from QStandardPaths and is not created here; kind is set explicitly even though
// Sqlite is already the default.
Location Location::defaultFile()
{
    Location l;
    l.kind = Kind::Sqlite;
    l.file = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                 .filePath(QStringLiteral("sonuclar.sqlite"));
    return l;
}

std::optional<Location> Location::parse(const QString &text, QString &error)
{
    // Surrounding spaces are dropped first, so a text of spaces alone counts as empty and is
    // refused.
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        error = QStringLiteral("Sonuç defterinin yeri boş.");
        return std::nullopt;
    }
    if (!t.startsWith(QLatin1String("postgresql://")) && !t.startsWith(QLatin1String("postgres://"))) {
        Location l;
        // A relative path is resolved against the current working folder and cleaned, e.g.
        // "../b.sqlite" from /home/t/a becomes /home/t/b.sqlite; the Location keeps the default
        // Sqlite kind.
        l.file = QDir::cleanPath(QDir::current().absoluteFilePath(t));
        return l;
    }
    // scheme://[user[:password]@][host][:port]/database[?host=/folder]
    QString rest = t.mid(t.indexOf(QLatin1String("://")) + 3);
    QString query;
    // Everything after the first '?' is the query and is cut off before the path is read, so
    // "h/db?host=%2Frun" leaves rest as "h/db".
    if (const int q = rest.indexOf(QLatin1Char('?')); q >= 0) {
        query = rest.mid(q + 1);
        rest.truncate(q);
    }
    const int slash = rest.indexOf(QLatin1Char('/'));
    const QString authority = slash < 0 ? rest : rest.left(slash);
    Location l;
    l.kind = Kind::Postgres;
    // The database is everything after the first slash, percent-decoded; with no slash it stays
    // empty and is refused below.
    l.database = slash < 0 ? QString() : QUrl::fromPercentEncoding(rest.mid(slash + 1).toUtf8());
    QString hostPort = authority;
    // Taking the last '@' lets a user name itself contain '@'; any ':' before that '@' is read as
    // a password and refused.
    if (const int at = authority.lastIndexOf(QLatin1Char('@')); at >= 0) {
        const QString userInfo = authority.left(at);
        hostPort = authority.mid(at + 1);
        if (userInfo.contains(QLatin1Char(':'))) {
            error = QStringLiteral("PostgreSQL adresinde parola yazılmamalı (açık metin olarak kalırdı); parolayı "
                                   "~/.pgpass dosyasına yazın ya da sorulduğunda girin.");
            return std::nullopt;
        }
        l.user = QUrl::fromPercentEncoding(userInfo.toUtf8());
    }
    // The port follows the last ':', unless the text ends in ']' as a bracketed IPv6 address such
    // as [::1] does; "host:5433" gives port 5433 and host "host", while 0, anything above 65535 or
    // non-digits are refused.
    if (const int colon = hostPort.lastIndexOf(QLatin1Char(':')); colon >= 0 && !hostPort.endsWith(QLatin1Char(']'))) {
        bool ok = false;
        l.port = hostPort.mid(colon + 1).toInt(&ok);
        if (!ok || l.port <= 0 || l.port > 65535) {
            error = QStringLiteral("PostgreSQL adresindeki kapı numarası okunamadı: %1").arg(t);
            return std::nullopt;
        }
        hostPort.truncate(colon);
    }
    // A socket folder is written %2F-encoded, as libpq reads it.
    l.host = QUrl::fromPercentEncoding(hostPort.toUtf8());
    // A later host= item wins over an earlier one and over the host written in the authority.
    for (const QString &item : query.split(QLatin1Char('&'), Qt::SkipEmptyParts))
        if (item.startsWith(QLatin1String("host=")))
            l.host = QUrl::fromPercentEncoding(item.mid(5).toUtf8());
    if (l.database.isEmpty() || l.database.contains(QLatin1Char('/'))) {
        error = QStringLiteral("PostgreSQL adresinde veritabanının adı yok: %1 (örnek: postgresql://ogretmen@sunucu/sonuclar)")
                    .arg(t);
        return std::nullopt;
    }
    return l;
}

QString Location::display() const
{
    if (kind == Kind::Sqlite)
        return file;
    // An empty host is shown as localhost and a port of -1 is left out, e.g.
    // "teacher@localhost/results".
    QString where = host.isEmpty() ? QStringLiteral("localhost") : host;
    if (port >= 0)
        where += QLatin1Char(':') + QString::number(port);
    return QStringLiteral("%1@%2/%3").arg(user, where, database);
}

} // namespace results
