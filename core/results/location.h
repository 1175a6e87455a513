#pragma once

#include <QString>

#include <optional>

// Where the results book lives: an SQLite file, or a database on a
// PostgreSQL server (a host name, or the folder of the server's socket).
namespace results {

struct Location
{
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString file;     // SQLite
    QString host;     // PostgreSQL: a name, or a socket folder ("/run/postgresql")
    int port = -1;    // -1: the server's default
    QString user;
    QString database;

    // `sonuclar.sqlite` in the user's data folder (made on first use).
    static Location defaultFile();
    // A file path, or postgresql://user@host[:port]/database (the host may
    // be a socket folder, written %2F-encoded or as ?host=/folder). A
    // password in the address is refused: it would stay in plain text.
    static std::optional<Location> parse(const QString &text, QString &error);
    // As the teacher reads it in messages: the file, or user@host/database.
    QString display() const;
};

} // namespace results
