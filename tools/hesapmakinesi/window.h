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
    hesapmakinesi::Screen ekran() const;

private:
    void girdiKurali();
    void calistir(hesapmakinesi::Islem (*islem)(const QString &, const QString &));
    void goster(const hesapmakinesi::Screen &e);

    QLineEdit *m_editSayi1 = nullptr;
    QLineEdit *m_editSayi2 = nullptr;
    QPushButton *m_dugmeler[4] = {};

    hesapmakinesi::MethodLine *m_labelSayi1 = nullptr;
    hesapmakinesi::MethodLine *m_labelSayi2 = nullptr;
    hesapmakinesi::MethodLine *m_labelisaret = nullptr;
    hesapmakinesi::MethodLine *m_labelSonuc = nullptr;
    hesapmakinesi::MethodLine *m_labelS[7] = {};
    hesapmakinesi::MethodLine *m_labelis[6] = {};
    QWidget *m_shape[9] = {};
    QLabel *m_labelBolen = nullptr;
    QLabel *m_labelBolum = nullptr;
};
