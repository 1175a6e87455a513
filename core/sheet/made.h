#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/sheet/questions.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

// What every worksheet reads from its common fields, as typed.
struct SheetCommon
{
    QString teacher; // Edit1
    QString date;    // Edit2
};

// A sheet as one press of "Yeni Hazırla" makes it: its question table and its
// filled page, footer included. A topic's `make` returns it; the window only
// shows it.
struct MadeSheet
{
    QuestionTable table;
    PageTemplate page;
    // The window's other pages as the press leaves them, where a press writes
    // more than the page it fills (the footer of every template, say).
    std::vector<PageTemplate> otherPages = {};
    // False where the settings refused the sheet (a message said why): the
    // window shows it, but preview and print stay off.
    bool printable = true;
    // Lists the window shows chosen afterwards (list name, item), e.g. the one
    // column that long number words take.
    std::vector<std::pair<QString, QString>> selections = {};
    // The questions as values, as the generator recorded them (a topic's
    // `answers` reads them; keys are those answers painted).
    QuestionValues questions = {};
};

// Day/month/year with two-digit day and month, e.g. 05/03/2011.
QString dateText(const QDate &date);
// The teacher line of a sheet: empty, or "Hazırlayan: " and the name as typed.
QString teacherLine(const QString &name);
// Writes the teacher and date lines of a page's footer.
void writeFooterLines(PageTemplate &page, const SheetCommon &common,
                      const QString &teacherLabel = QStringLiteral("QRLabel53"),
                      const QString &dateLabel = QStringLiteral("QRLabel54"));
