#pragma once

#include "core/worksheetwindow.h"

// Settings window of the measure conversion sheets: the measure, its level,
// one or two columns and the number of printed copies.
class TFormSorulikOlculer : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikOlculer();

    void ComboBox1Change();
    void ComboBox5Change();
    void ComboBox2Change();

protected:
    void createTopic() override;
    SheetMaker sheetMaker() const override;
};
