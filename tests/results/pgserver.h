#pragma once

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUrl>

#include <cstdlib>

// The PostgreSQL server of the results book's tests: the one scripts/test.sh
// started (its socket folder in SORULIK_PG_SOCKET), else one started for this
// test program alone with scripts/postgres-test.sh and stopped at its end.
// A test never skips for want of a server: it fails saying why.
class TestPostgres
{
public:
    static TestPostgres &instance()
    {
        static TestPostgres server;
        return server;
    }

    // Why there is no server; empty when there is one.
    QString problem() const { return m_problem; }
    QString socket() const { return m_socket; }

    // A new, empty database of that name (dropped first if a run left it);
    // its address for the results book, or empty with problem() set.
    QString freshDatabase(const QString &name)
    {
        if (!m_problem.isEmpty())
            return QString();
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pg-admin"));
            db.setHostName(m_socket);
            db.setUserName(QStringLiteral("sorulik"));
            db.setDatabaseName(QStringLiteral("postgres"));
            ok = db.open();
            QSqlQuery q(db);
            // The name is the test's own, never a value typed by a user.
            ok = ok && q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            ok = ok && q.exec(QStringLiteral("CREATE DATABASE %1").arg(name));
            if (!ok)
                m_problem = QStringLiteral("no database %1: %2 %3").arg(name, db.lastError().text(), q.lastError().text());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pg-admin"));
        if (!ok)
            return QString();
        return QStringLiteral("postgresql://sorulik@%1/%2")
            .arg(QString::fromUtf8(QUrl::toPercentEncoding(m_socket)), name);
    }

private:
    TestPostgres()
    {
        m_socket = qEnvironmentVariable("SORULIK_PG_SOCKET");
        if (!m_socket.isEmpty())
            return;
        QProcess start;
        start.start(QStringLiteral("bash"), {QStringLiteral(SORULIK_SOURCE_DIR "/scripts/postgres-test.sh"),
                                             QStringLiteral("start")});
        if (!start.waitForFinished(120000) || start.exitCode() != 0) {
            m_problem = QStringLiteral("no PostgreSQL server could be started: %1")
                            .arg(QString::fromLocal8Bit(start.readAllStandardError()));
            return;
        }
        m_socket = QString::fromLocal8Bit(start.readAllStandardOutput()).trimmed();
        m_own = true;
    }
    ~TestPostgres()
    {
        if (!m_own)
            return;
        // After the application is gone: no QProcess then.
        const QByteArray command = "bash '" SORULIK_SOURCE_DIR "/scripts/postgres-test.sh' stop '" +
                                   QFile::encodeName(m_socket) + "'";
        [[maybe_unused]] const int stopped = std::system(command.constData());
    }

    QString m_socket;
    QString m_problem;
    bool m_own = false;
};
