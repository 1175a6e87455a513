/*
 * Implements the scripted driver's services, which all share one JsonOut. JsonOut writes one
 * compact JSON object per line and flushes it, until stop writes a final "stopped" line; after
 * that every line is dropped. ScriptDialogs takes answers from the shared queue and stops the run
 * when one is missing. ScriptOutput and ScriptShell report previews, prints and open requests as
 * lines; when a print directory is set, prints are also written as PDF files.
 */
#include "app/scriptplatform.h"

#include "core/pageoutput.h"

#include <QDir>
#include <QJsonDocument>

void JsonOut::stop(const QString &why)
{
    // Only the first reason is written; later calls keep it.
    if (m_stopped)
        return;
    // Written before the flag is set, because putLine drops everything once stopped.
    putLine({{"stopped", why}});
    m_stopped = true;
}

void JsonOut::putLine(const QJsonObject &o)
{
    if (m_stopped)
        return;
    const QByteArray line = QJsonDocument(o).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, size_t(line.size()), m_file);
    std::fputc('\n', m_file);
    // Flushed after each line, so a reader sees each event as soon as it happens.
    std::fflush(m_file);
}

bool ScriptDialogs::question(const QString &, const QString &text)
{
    const std::optional<QString> a = take();
    if (!a)
        return false;
    // Any answer other than "yes", such as "cancel", counts as no.
    const bool yes = *a == QStringLiteral("yes");
    m_out.putLine({{"dialog", "question"}, {"text", text}, {"answer", yes ? "yes" : "no"}});
    return yes;
}

QString ScriptDialogs::input(const QString &, const QString &prompt, const QString &proposed)
{
    const std::optional<QString> a = take();
    // With no answer, the proposed text is kept, as a cancelled box would keep it.
    if (!a)
        return proposed;
    const QString result = *a == QStringLiteral("cancel") ? proposed : *a;
    m_out.putLine({{"dialog", "input"}, {"prompt", prompt}, {"proposed", proposed}, {"answer", result}});
    return result;
}

std::optional<QString> ScriptDialogs::checkedInput(const QString &, const QString &prompt, const QString &proposed,
                                                   const InputCheck &check)
{
    std::optional<QString> a = take();
    while (a) {
        if (*a == QStringLiteral("cancel")) {
            m_out.putLine({{"dialog", "input"}, {"prompt", prompt}, {"proposed", proposed}, {"cancelled", true}});
            return std::nullopt;
        }
        m_out.putLine({{"dialog", "input"}, {"prompt", prompt}, {"proposed", proposed}, {"answer", *a}});
        // Each answer is logged before it is checked, so a refused answer still appears in the
        // output.
        const std::optional<InputRefusal> refused = check(*a);
        if (!refused)
            return a;
        m_out.putLine({{"dialog", "error"},
                       {"text", refused->message},
                       {"selected", a->mid(refused->selectStart, refused->selectLength)}});
        a.reset();
        // The next answer is taken directly, not through take(). Running out here cancels the box
        // without stopping the run.
        if (!m_answers.empty() && !m_out.stopped()) {
            a = m_answers.front();
            m_answers.pop_front();
        }
    }
    return std::nullopt;
}

void ScriptDialogs::notice(const QString &, const QString &text)
{
    m_out.putLine({{"dialog", "notice"}, {"text", text}});
}

void ScriptDialogs::error(const QString &text)
{
    m_out.putLine({{"dialog", "error"}, {"text", text}});
}

std::optional<QString> ScriptDialogs::take()
{
    if (m_out.stopped())
        return std::nullopt;
    if (m_answers.empty()) {
        m_out.stop(QStringLiteral("a dialog needs an answer and none is queued"));
        return std::nullopt;
    }
    QString a = m_answers.front();
    m_answers.pop_front();
    return a;
}

void ScriptOutput::preview(const PageTemplate &page)
{
    m_out.putLine({{"preview", page.name()}});
}

bool ScriptOutput::print(const PageTemplate &page)
{
    // After a stop, a print fails and writes nothing.
    if (m_out.stopped())
        return false;
    m_out.putLine({{"print", page.name()}, {"copies", page.copies()}});
    if (m_dir.isEmpty())
        return true;
    ++m_jobs;
    // Jobs are numbered from 1 with a counter shared with printDocument. For example, the third
    // job is "job-003.pdf".
    const QString path = QDir(m_dir).filePath(QString::asprintf("job-%03d.pdf", m_jobs));
    if (const SaveResult saved = writePagePdf(page, path, page.copies()); !saved) {
        // The failure is reported through whichever dialogs the platform has installed.
        platform().dialogs().error(saved.message());
        return false;
    }
    return true;
}

bool ScriptOutput::printDocument(const std::vector<PageTemplate> &pages, const QString &name)
{
    // An empty document writes nothing and reports failure.
    if (m_out.stopped() || pages.empty())
        return false;
    m_out.putLine({{"print", name}, {"pages", int(pages.size())}});
    if (m_dir.isEmpty())
        return true;
    ++m_jobs;
    const QString path = QDir(m_dir).filePath(QString::asprintf("job-%03d.pdf", m_jobs));
    if (const SaveResult saved = writeDocumentPdf(pages, path); !saved) {
        platform().dialogs().error(saved.message());
        return false;
    }
    return true;
}

bool ScriptShell::openFile(const QString &path)
{
    m_out.putLine({{"open", path}});
    return true;
}
