#pragma once

#include <QString>
#include <QStringList>

namespace rakamtren {

// The speed list's items, fastest first, and the timer interval each sets.
QStringList hizSecenekleri();
// Milliseconds between two ticks at this speed; 0 for a text that is no speed.
int hizAraligi(const QString &hiz);

// What a step did to the display.
enum class CountStep {
    Yok,         // nothing happened (a tick while stopped)
    Gosterildi,  // the next number is on display
    // The next number would leave the 32-bit range (above or below it):
    // counting stops, the number and the step count stay as they were.
    CokBuyuk,
    CokKucuk
};

// The counting display without its widgets: the start value and the step as
// last read, the number of steps taken, the number on display and whether
// the timer runs. The shown number is always step × steps + start; a step
// that would take it out of the 32-bit range is not taken.
class Counter
{
public:
    static constexpr int kIlkAralik = 100;

    qint32 ilkSayi() const { return m_ilkSayi; }
    qint32 artmaMiktari() const { return m_artmaMiktari; }
    qint32 adimSayisi() const { return m_adimSayisi; }
    qint32 gosterilenSayi() const { return m_gosterilenSayi; }
    // The text on the display; empty until the first number is shown.
    const QString &ekran() const { return m_ekran; }
    bool sayiyor() const { return m_sayiyor; }
    // The timer interval in milliseconds.
    int aralik() const { return m_aralik; }

    // "Say": reads start and step (a bad step after a good start keeps the
    // start) and starts counting. Raises ConversionError on a bad text.
    void say(const QString &ilk, const QString &artma);
    // One timer tick at the speed now chosen in the list.
    CountStep tik(const QString &hiz);
    // "Dur".
    void dur() { m_sayiyor = false; }
    // "İleri" and "Geri": read start and step, take one step, stop counting.
    CountStep ileri(const QString &ilk, const QString &artma);
    CountStep geri(const QString &ilk, const QString &artma);
    // "Sıfırla": back to step 0 showing "0", counting or not as found.
    void sifirla();

private:
    void oku(const QString &ilk, const QString &artma);
    CountStep adimAt(int yon);

    qint32 m_ilkSayi = 0;
    qint32 m_artmaMiktari = 0;
    qint32 m_adimSayisi = 0;
    qint32 m_gosterilenSayi = 0;
    QString m_ekran;
    bool m_sayiyor = false;
    int m_aralik = kIlkAralik;
};

// The short notice shown when counting stops at the edge of the range; empty
// for the other outcomes.
QString sinirMesaji(CountStep adim);

} // namespace rakamtren
