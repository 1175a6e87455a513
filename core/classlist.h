#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A class list: the pupils' names for a class set, one sheet each, in order.
namespace classlist {

// The most names a list may hold (as many as a class set has sheets).
inline constexpr int kMaxNames = 60;

struct List
{
    QStringList names;
    QString error; // why the list cannot be used; empty when it can
    bool ok() const { return error.isEmpty(); }
};

// Names pasted or typed, one per line, or a CSV file's rows (commas or
// semicolons). The name is taken from a column headed "Adı Soyadı" or
// "Ad Soyad", or from the columns "Adı" and "Soyadı" together; without such a
// heading, from each row's first cell that is not a number. Blank lines,
// heading rows and the rows above a heading are skipped; a heading row is the
// one that names the name's column, or one of two cells or more that are all
// known headings, never a lone name ("Veli"). Names typed "Yılmaz, Ayşe", one
// per line with no digit, stay whole. A list with no name, or with more than
// kMaxNames, is refused.
List fromText(const QString &text);
// A file's bytes: UTF-8 with or without its byte-order mark, UTF-16 with
// one, else Windows-1254 (Turkish). Bytes that are no text (a spreadsheet,
// NUL or control bytes, bytes no accepted encoding has a letter for) are
// refused with what to do instead.
List fromBytes(const QByteArray &bytes);
// A text or CSV file; a refusal names it.
List fromFile(const QString &path);

// The bytes as text, in the encodings fromBytes reads.
QString decode(const QByteArray &bytes);

} // namespace classlist
