#pragma once

#include "core/questiontable.h"
#include "core/sheet/questions.h"

#include <QString>

// What a generator returns: the question table (`SoruMetinleri`) and the
// instruction line printed above the exercises (empty where the page has none),
// and the questions as values where the topic records them.
struct Sheet
{
    QuestionTable SoruMetinleri;
    QString instruction;
    QuestionValues questions = {};
};
