#include "core/classlist.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace classlist {

namespace {

using Row = QStringList;

// A cell as compared with headings: Turkish small letters, dots, dashes and
// underscores as blanks, one blank between words.
QString headingKey(QString cell)
{
    for (QChar c : {QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('_'), QLatin1Char(':')})
        cell.replace(c, QLatin1Char(' '));
    return QLocale(QLocale::Turkish).toLower(cell.simplified());
}

bool isFullNameHeading(const QString &key)
{
    return key.contains(QStringLiteral("adı soyadı")) || key.contains(QLatin1String("ad soyad"))
        || key == QStringLiteral("adı soyad") || key == QLatin1String("isim soyisim");
}

bool isFirstNameHeading(const QString &key)
{
    return key == QStringLiteral("adı") || key == QLatin1String("ad") || key == QStringLiteral("öğrencinin adı")
        || key == QStringLiteral("öğrenci adı") || key == QLatin1String("isim");
}

bool isLastNameHeading(const QString &key)
{
    return key == QStringLiteral("soyadı") || key == QLatin1String("soyad") || key == QStringLiteral("öğrencinin soyadı")
        || key == QStringLiteral("öğrenci soyadı") || key == QLatin1String("soyisim");
}

// Headings of the columns a class list from a school's system has beside the names.
bool isOtherHeading(const QString &key)
{
    static const QStringList words{
        QStringLiteral("sıra"),       QStringLiteral("sıra no"),      QStringLiteral("s no"),
        QStringLiteral("no"),         QStringLiteral("nu"),           QStringLiteral("numara"),
        QStringLiteral("numarası"),   QStringLiteral("okul no"),      QStringLiteral("okul numarası"),
        QStringLiteral("öğrenci no"), QStringLiteral("öğrenci numarası"), QStringLiteral("öğrenci"),
        QStringLiteral("öğrenciler"), QStringLiteral("sınıf"),        QStringLiteral("sınıfı"),
        QStringLiteral("şube"),       QStringLiteral("şubesi"),       QStringLiteral("cinsiyet"),
        QStringLiteral("cinsiyeti"),  QStringLiteral("tc kimlik no"), QStringLiteral("t c kimlik no"),
        QStringLiteral("veli"),       QStringLiteral("veli adı"),     QStringLiteral("telefon"),
        QStringLiteral("doğum tarihi"),
    };
    return words.contains(key);
}

bool isNameHeading(const QString &cell)
{
    const QString key = headingKey(cell);
    return isFullNameHeading(key) || isFirstNameHeading(key) || isLastNameHeading(key);
}

bool isHeading(const QString &cell)
{
    return isNameHeading(cell) || isOtherHeading(headingKey(cell));
}

bool isNumber(const QString &cell)
{
    static const QRegularExpression number(QStringLiteral("^[0-9][0-9 .,/)-]*$"));
    return number.match(cell).hasMatch();
}

QChar separatorOf(const QString &text)
{
    for (QChar c : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')})
        if (text.contains(c))
            return c;
    return {};
}

// One line split at the separator; a cell in double quotes may hold the
// separator, and "" inside it stands for one quote.
Row splitRow(const QString &line, QChar separator)
{
    Row cells;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && cell.trimmed().isEmpty()) {
            cell.clear();
            quoted = true;
        } else if (!separator.isNull() && c == separator) {
            cells << cell.simplified();
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell.simplified();
    return cells;
}

struct NameColumns
{
    int full = -1;
    int first = -1;
    int last = -1;
};

std::optional<NameColumns> nameColumns(const Row &row)
{
    NameColumns c;
    for (int i = 0; i < row.size(); ++i) {
        const QString key = headingKey(row.at(i));
        if (c.full < 0 && isFullNameHeading(key))
            c.full = i;
        else if (c.first < 0 && isFirstNameHeading(key))
            c.first = i;
        else if (c.last < 0 && isLastNameHeading(key))
            c.last = i;
    }
    if (c.full >= 0 || c.first >= 0)
        return c;
    return std::nullopt;
}

// A heading row: the row the name's column is found in, or a row of two
// cells or more that are all known headings. A lone cell is a heading only
// when it heads the names: "Veli" (guardian) heads a column of an export,
// and is a pupil's name too.
bool isHeadingRow(const Row &row)
{
    if (nameColumns(row))
        return true;
    int headings = 0;
    for (const QString &cell : row) {
        if (cell.isEmpty())
            continue;
        if (!isHeading(cell))
            return false;
        ++headings;
    }
    return headings > 1;
}

// Names typed one per line as "Yılmaz, Ayşe": the comma is part of a name
// when no row has more than two cells nor a digit, as a table's rows have
// (a pupil's number, a class "5-A").
bool commaIsInNames(const std::vector<Row> &rows)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    for (const Row &row : rows) {
        if (row.size() > 2)
            return false;
        for (const QString &cell : row)
            if (cell.contains(digit))
                return false;
    }
    return true;
}

// A line's cells as one name: "Yılmaz, Ayşe".
QString wholeLine(const Row &row)
{
    QStringList cells;
    for (const QString &cell : row)
        if (!cell.isEmpty())
            cells << cell;
    return cells.join(QStringLiteral(", "));
}

QString cellAt(const Row &row, int i)
{
    return i >= 0 && i < row.size() ? row.at(i) : QString();
}

QString nameByHeading(const Row &row, const NameColumns &c)
{
    if (c.full >= 0)
        return cellAt(row, c.full);
    return (cellAt(row, c.first) + QLatin1Char(' ') + cellAt(row, c.last)).simplified();
}

QString firstNameCell(const Row &row)
{
    for (const QString &cell : row)
        if (!cell.isEmpty() && !isNumber(cell))
            return cell;
    return {};
}

// Files that are not text whatever their bytes: zip (a spreadsheet or
// document of today's office programs), the older office format, PDF.
enum class Kind { Text, Office, Other };

Kind signatureKind(const QByteArray &bytes)
{
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06")
        || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return Kind::Office;
    if (bytes.startsWith("%PDF"))
        return Kind::Other;
    return Kind::Text;
}

// Text holds no control character but the line and column breaks, and no
// character an encoding had no letter for.
bool isText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v') || (u >= 0x7F && u < 0xA0)
            || u == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

List notText(const QString &file, Kind kind)
{
    List list;
    const QString what = file.isEmpty() ? QStringLiteral("seçilen dosya") : file;
    list.error = (kind == Kind::Office
                      ? QStringLiteral("Sınıf listesi okunamadı: %1 bir Excel ya da başka bir ofis programının dosyası; "
                                       "sınıf listesi metin ya da CSV dosyası olmalı. ")
                      : QStringLiteral("Sınıf listesi okunamadı: %1 bir metin ya da CSV dosyası değil. "))
                     .arg(what)
                 + QStringLiteral("Excel dosyasını CSV olarak kaydedip onu seçiniz (Dosya > Farklı Kaydet > CSV).");
    return list;
}

List fromFileBytes(const QByteArray &bytes, const QString &file)
{
    const Kind kind = signatureKind(bytes);
    if (kind != Kind::Text)
        return notText(file, kind);
    QString text = decode(bytes);
    // An end-of-file mark as old DOS editors wrote it.
    if (text.endsWith(QChar(0x1A)))
        text.chop(1);
    if (!isText(text))
        return notText(file, Kind::Other);
    return fromText(text);
}

} // namespace

QString decode(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder turkish("windows-1254");
    if (turkish.isValid())
        return turkish.decode(bytes);
    return QString::fromLatin1(bytes);
}

List fromText(const QString &text)
{
    const QChar separator = separatorOf(text);
    std::vector<Row> rows;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        Row row = splitRow(line, separator);
        bool blank = true;
        for (const QString &cell : row)
            blank = blank && cell.isEmpty();
        if (!blank)
            rows.push_back(row);
    }

    // A heading naming the name's columns: the rows above it are titles.
    size_t start = 0;
    std::optional<NameColumns> columns;
    for (size_t r = 0; r < rows.size() && !columns; ++r) {
        columns = nameColumns(rows[r]);
        if (columns)
            start = r + 1;
    }

    std::vector<Row> pupils;
    for (size_t r = start; r < rows.size(); ++r) {
        // Heading rows (repeated on every page of an export) are no pupils.
        if (!isHeadingRow(rows[r]))
            pupils.push_back(rows[r]);
    }
    const bool wholeLines = !columns && separator == QLatin1Char(',') && commaIsInNames(pupils);

    List list;
    for (const Row &row : pupils) {
        QString name;
        if (wholeLines)
            name = wholeLine(row);
        else
            name = columns ? nameByHeading(row, *columns) : firstNameCell(row);
        if (name.isEmpty() || isNameHeading(name))
            continue;
        list.names << name;
    }
    if (list.names.isEmpty())
        list.error = QStringLiteral("Sınıf listesinde hiç ad bulunamadı. Her satıra bir öğrencinin adını yazınız.");
    else if (list.names.size() > kMaxNames)
        list.error = QStringLiteral("Sınıf listesinde %1 ad var; bir sınıf seti en çok %2 öğrenci içindir. "
                                    "Listeyi ikiye bölünüz.")
                         .arg(list.names.size())
                         .arg(kMaxNames);
    return list;
}

List fromBytes(const QByteArray &bytes)
{
    return fromFileBytes(bytes, QString());
}

List fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        List list;
        list.error = QStringLiteral("Sınıf listesi okunamadı: %1 (%2)").arg(path, file.errorString());
        return list;
    }
    // A class list is a few kilobytes; anything far larger is not one.
    constexpr qint64 kLargest = 1 << 20;
    if (file.size() > kLargest) {
        List list;
        list.error = QStringLiteral("Sınıf listesi okunamadı: %1 bir sınıf listesi olamayacak kadar büyük.").arg(path);
        return list;
    }
    return fromFileBytes(file.readAll(), path);
}

} // namespace classlist
