#pragma once

#include "core/window.h"

#include <array>

class QMenuBar;
class QTimer;

namespace eski {
struct HelpItem;
struct Kind;
} // namespace eski

// The classic generator, the product's earliest form: a kind chosen from the
// menu bar, a count and up to two lists, and "Ödev Hazırla >>" writes the
// exercises line by line to "Sorulik.txt" and asks the desktop to open it.
class TFormSorulikEski : public SorulikWindow
{
public:
    TFormSorulikEski();

    void FormCreate() override;
    // The "&İşlemler" items: shows the kind's settings, emptied.
    void ExerciseItemClick(const eski::Kind &kind);
    // The "&Yardım" items: the help text in place of the settings.
    void HelpItemClick(const eski::HelpItem &item);
    void Button1Click();
    void Timer1Timer();

    // The code of the kind last chosen; 0 before the first choice.
    int AlistirmaTuru() const { return m_exerciseKind; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenu();
    void setCaption(QLabel *label, const QString &text);
    // The count, both lists, the check box and the button.
    std::array<QWidget *, 5> settingControls() const;

    QMenuBar *m_mainMenu1 = nullptr;
    QWidget *m_client = nullptr;
    QLabel *m_label[9] = {}; // Label1 .. Label8 by number
    QLineEdit *m_edit1 = nullptr;
    QComboBox *m_comboBox1 = nullptr;
    QComboBox *m_comboBox2 = nullptr;
    QCheckBox *m_checkBox1 = nullptr;
    QPushButton *m_button1 = nullptr;
    QTimer *m_timer1 = nullptr;
    int m_exerciseKind = 0;
};
