#pragma once

#include "core/questiontable.h"

#include <QString>

// What a generator returns: the question table (`SoruMetinleri`) and the
// instruction line printed above the exercises (empty where the page has none).
struct Sheet
{
    QuestionTable SoruMetinleri;
    QString instruction;
};
