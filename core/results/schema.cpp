/*
 * Loads the schema.sql resource once and splits it into numbered version sections of SQL
 * statements, then hands them out with the primary-key type filled in for the backend. Headings
 * "-- version N" must count up from 1 without gaps, or the program stops with qFatal. steps copies
 * the cached sections and replaces @ID@ in each statement; latest is the number of sections, which
 * is also the highest version.
 */
#include "core/results/schema.h"

#include <QFile>
#include <QRegularExpression>

// Q_INIT_RESOURCE is called outside any namespace, as Qt requires for the resource initializer it
// refers to.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(results);
}

namespace results::schema {

namespace {

// The file's sections; the statements keep @ID@.
const std::vector<QStringList> &sections()
{
    // The lambda runs once, on first use, under C++'s thread-safe static initialization; every
    // later call reuses its result.
    static const std::vector<QStringList> parsed = [] {
        initSchemaResource();
        QFile file(QStringLiteral(":/results/schema.sql"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the results book's schema is missing from the program");
        std::vector<QStringList> out;
        static const QRegularExpression heading(QStringLiteral("^-- version (\\d+)$"));
        QString statement;
        for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (const auto m = heading.match(line); m.hasMatch()) {
                // A heading must carry the next number: with two sections already read, the next
                // heading must say 3.
                if (m.captured(1).toInt() != int(out.size()) + 1)
                    qFatal("the results book's schema has its versions out of order");
                out.emplace_back();
                continue;
            }
            // Text before the first heading, blank lines and SQL comment lines are dropped.
            if (line.isEmpty() || line.startsWith(QLatin1String("--")) || out.empty())
                continue;
            // Lines are joined with single spaces until one ends in ';', which is cut off; a ';'
            // in mid-line does not end a statement.
            statement += (statement.isEmpty() ? QString() : QStringLiteral(" ")) + line;
            if (line.endsWith(QLatin1Char(';'))) {
                statement.chop(1);
                out.back() << statement;
                statement.clear();
            }
        }
        return out;
    }();
    return parsed;
}

} // namespace

std::vector<QStringList> steps(Location::Kind kind)
{
    // SQLite makes an INTEGER PRIMARY KEY an auto-numbered row id, and PostgreSQL's SERIAL does
    // the same through a sequence.
    const QString id = kind == Location::Kind::Sqlite ? QStringLiteral("INTEGER PRIMARY KEY")
                                                      : QStringLiteral("SERIAL PRIMARY KEY");
    std::vector<QStringList> out = sections();
    for (QStringList &step : out)
        for (QString &s : step)
            s.replace(QLatin1String("@ID@"), id);
    return out;
}

int latest()
{
    return int(sections().size());
}

} // namespace results::schema
