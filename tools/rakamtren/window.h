#pragma once

#include "core/window.h"
#include "tools/rakamtren/sayac.h"

#include <QFont>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

// The counting display: one number in very large digits, counted from a start
// value by a step, on `Timer1` ("Say", "Dur") or by hand ("İleri", "Geri").
class TFormRakamtren : public SorulikWindow
{
    Q_OBJECT
public:
    TFormRakamtren();

    void FormCreate() override;

    void ButtonBaslatClick();
    void ButtonBitirClick();
    void ButtonIleriClick();
    void ButtonGeriClick();
    void ButtonSifirlaClick();
    void ButtonHakkindaClick();
    void Timer1Timer();

    const rakamtren::Counter &counter() const { return m_counter; }
    QTimer *timer() const { return m_timer1; }

private:
    // Shows the counter's number and brings the timer in line with it.
    void refresh(rakamtren::CountStep step);

    rakamtren::Counter m_counter;
    QLabel *m_panel1 = nullptr;
    QLineEdit *m_edit1 = nullptr;
    QLineEdit *m_edit2 = nullptr;
    QComboBox *m_comboBox1 = nullptr;
    QTimer *m_timer1 = nullptr;
};

// Height in pixels of the display's digits: 107, or less for a number that
// would not fit `width` pixels in `font`.
constexpr int kDigitSize = 107;
int digitSize(QFont font, const QString &number, int width);

// The "Hakkında" message.
QString aboutText();
