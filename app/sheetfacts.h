#pragma once

#include "core/results/types.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class SorulikWindow;

// What the results book keeps of a sheet, from its code: the sheet is
// rebuilt in its window as "open a code" does, and read there. Nothing, with
// the reason in `refusal`, for a code that cannot be opened.
std::optional<results::SheetFacts> sheetFactsOfCode(const std::vector<std::unique_ptr<SorulikWindow>> &windows,
                                                    const QString &code, QString &refusal);
