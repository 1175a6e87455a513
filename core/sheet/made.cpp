/*
 * Formats the footer texts and writes them to a page: the teacher line stays empty without a name,
 * and the date line is written as typed.
 */
#include "core/sheet/made.h"

QString dateText(const QDate &date)
{
    return QString::asprintf("%02d/%02d/%d", date.day(), date.month(), date.year());
}

QString teacherLine(const QString &name)
{
    return name.isEmpty() ? QString() : QStringLiteral("Hazırlayan: ") + name;
}

void writeFooterLines(PageTemplate &page, const SheetCommon &common, const QString &teacherLabel,
                      const QString &dateLabel)
{
    page.setText(teacherLabel, teacherLine(common.teacher));
    page.setText(dateLabel, common.date);
}
