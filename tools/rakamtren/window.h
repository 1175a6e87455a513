#pragma once

#include "core/window.h"
#include "tools/rakamtren/sayac.h"

#include <QFont>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace rakamtren {
class FullScreen;
}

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
    // "Tam ekran" (or F11): the number alone on the whole screen, its digits
    // as large as the screen allows, for a projector; Esc or F11 there
    // comes back. The arrow keys step as "İleri" and "Geri" do.
    void ButtonTamEkranClick();
    // The full-screen display; nullptr before it was first shown.
    QWidget *fullScreen() const;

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
    rakamtren::FullScreen *m_fullScreen = nullptr;
};

// Height in pixels of the display's digits: 107, or less for a number that
// would not fit `width` pixels in `font`.
constexpr int kDigitSize = 107;
int digitSize(QFont font, const QString &number, int width);
// Pixel size of the font whose digits are as large as `room` allows: the
// number's width and the digits' ink height within it.
int fillingDigitSize(QFont font, const QString &number, QSize room);

// The "Hakkında" message.
QString aboutText();
