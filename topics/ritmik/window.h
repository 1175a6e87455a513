#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"
#include "topics/ritmik/generators.h"

// Settings window of the rhythmic counting sheets: the allowed steps, the
// span of the numbers, the direction and the start of the sequences.
class TFormSorulikRitmik : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikRitmik();

protected:
    SheetMaker sheetMaker() const override;

private:
    ritmik::Options options() const;
};

namespace ritmik {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace ritmik
