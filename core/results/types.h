#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The values the results book keeps and answers with. Plain values: the
// windows, the solving window, the game and the driver build and read them.
namespace results {

enum class Source { Screen, Paper, Game };
enum class Verdict { Right, Wrong, Empty };

// Open: read and written; ReadOnly: read, results wait in memory;
// MemoryOnly: nothing read, results wait in memory (or, for a book opened on
// nothing, are not kept).
enum class BookState { Open, ReadOnly, MemoryOnly };

// Written: in the book; Waiting: kept in memory, written at the next chance;
// Refused: not well formed, not kept.
enum class Recorded { Written, Waiting, Refused };

// The words kept in the book and printed by the driver.
QString sourceName(Source s);   // "screen", "paper", "game"
QString verdictName(Verdict v); // "right", "wrong", "empty"
std::optional<Source> sourceFromName(const QString &name);
std::optional<Verdict> verdictFromName(const QString &name);

// A pupil as a class list gives them. A pupil named without a class belongs
// to the class with the empty name.
struct ClassPupil
{
    QString name;
    QString schoolNumber; // e-Okul "Okul No"; empty when the list had none
    bool operator==(const ClassPupil &o) const { return name == o.name && schoolNumber == o.schoolNumber; }
};

struct ClassList
{
    QString name; // e.g. "4-A"
    std::vector<ClassPupil> pupils;
};

// A sheet as its code rebuilds it.
struct SheetFacts
{
    QString code;
    QString topic;     // the topic's window caption
    QString kind;      // the kind chosen, as the window's lists show it
    QDate madeOn;
    int questionCount = 0;
    bool operator==(const SheetFacts &o) const
    {
        return code == o.code && topic == o.topic && kind == o.kind && madeOn == o.madeOn &&
               questionCount == o.questionCount;
    }
};

// A class set: one sheet per pupil of a class, made together.
struct ClassSet
{
    QString className;
    QDate madeOn;
    struct Sheet
    {
        QString pupil;
        SheetFacts sheet;
    };
    std::vector<Sheet> sheets;
};

// One question's answer as typed on screen or marked from paper (a paper
// mark has no text).
struct Answer
{
    int number = 0; // 1 for the first question
    QString text;
    Verdict verdict = Verdict::Right;
    int seconds = -1; // -1: not measured
    bool operator==(const Answer &o) const
    {
        return number == o.number && text == o.text && verdict == o.verdict && seconds == o.seconds;
    }
};

// One pupil's work on one sheet.
struct Result
{
    QString className; // empty: the pupil's only class, else the unnamed one
    QString pupil;
    SheetFacts sheet;
    Source source = Source::Paper;
    qint64 takenAt = 0; // seconds since 1970, UTC
    int seconds = -1;   // on the whole sheet; -1: not measured
    int points = 0;     // the game's points
    // One per question, numbered 1 to sheet.questionCount in order.
    std::vector<Answer> answers;

    int rightCount() const;
    // Right answers in percent of the questions.
    double score() const;
    // Empty when well formed, else why not.
    QString fault() const;
};

// A paper sheet marked: every question right but the wrong and empty ones.
Result paperResult(const QString &className, const QString &pupil, const SheetFacts &sheet, const QList<int> &wrong,
                   const QList<int> &empty, qint64 takenAt);

// The class table: pupils in list order × the sheets any of them did.
struct ClassTable
{
    QString className;
    std::vector<SheetFacts> sheets; // by date made, then as first kept
    struct Row
    {
        ClassPupil pupil;
        // One per sheet: the latest result's score in percent; none where
        // the pupil has no result on it.
        std::vector<std::optional<double>> scores;
        // The mean score of the pupil's results per topic, topics in the
        // order of `topics`; none where the pupil has no result of it.
        std::vector<std::optional<double>> topicAverages;
    };
    QStringList topics; // of the sheets, in order of first appearance
    std::vector<Row> rows;
};

// One result in a pupil's series.
struct PupilPoint
{
    qint64 takenAt = 0;
    SheetFacts sheet;
    Source source = Source::Paper;
    int rightCount = 0;
    int seconds = -1;
    int points = 0;
    double score = 0; // percent
};

struct PupilSeries
{
    QString className;
    ClassPupil pupil;
    std::vector<PupilPoint> points; // oldest first
    QStringList topics;             // in order of first appearance
    // The points of one topic, oldest first.
    std::vector<PupilPoint> ofTopic(const QString &topic) const;
};

// How a sheet's questions went over every result kept for it.
struct SheetStats
{
    SheetFacts sheet;
    int resultCount = 0;
    struct Question
    {
        int number = 0;
        int right = 0;
        int wrong = 0;
        int empty = 0;
    };
    std::vector<Question> questions; // 1 to questionCount
    // Question numbers missed (wrong or empty) by at least one pupil, the
    // most missed first (ties by number).
    QList<int> mostMissed() const;
};

} // namespace results
