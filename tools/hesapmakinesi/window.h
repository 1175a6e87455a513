#pragma once

#include "core/window.h"
#include "tools/hesapmakinesi/yazili.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hesapmakinesi {
class MethodLine;
}

// The pupil's calculator: two numbers of up to five characters, worked in
// the written method on a fixed set of labels and rules.
class TFormHesapMakinesi : public SorulikWindow
{
    Q_OBJECT
public:
    TFormHesapMakinesi();

    void FormCreate() override;

    void EditSayi1Change();
    void EditSayi2Change();
    void ButtonToplaClick();
    void ButtonCikarClick();
    void ButtonCarpClick();
    void ButtonBolClick();

    // The display as it stands, read back from the labels.
    hesapmakinesi::Screen display() const;

private:
    void entryRule();
    void run(hesapmakinesi::Operator (*operation)(const QString &, const QString &));
    void showScreen(const hesapmakinesi::Screen &e);

    QLineEdit *m_editNumber1 = nullptr;
    QLineEdit *m_editNumber2 = nullptr;
    QPushButton *m_buttons[4] = {};

    hesapmakinesi::MethodLine *m_labelNumber1 = nullptr;
    hesapmakinesi::MethodLine *m_labelNumber2 = nullptr;
    hesapmakinesi::MethodLine *m_labelSign = nullptr;
    hesapmakinesi::MethodLine *m_labelResult = nullptr;
    hesapmakinesi::MethodLine *m_labelS[7] = {};
    hesapmakinesi::MethodLine *m_labelOperator[6] = {};
    QWidget *m_shape[9] = {};
    QLabel *m_labelDivisor = nullptr;
    QLabel *m_labelQuotient = nullptr;
};
