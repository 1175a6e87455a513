#pragma once

#include "core/questiontable.h"
#include "core/window.h"
#include "tools/bilyaris/game.h"
#include "tools/bilyaris/generators.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace bilyaris {

// A label that shows its whole text: it keeps its box where the text fits and
// otherwise grows away from the edge its text is aligned to.
class FittedLabel
{
public:
    FittedLabel() = default;
    FittedLabel(QLabel *label, const QRect &box);
    void setText(const QString &text);
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label = nullptr;
    QRect m_box;
};

} // namespace bilyaris

// The question game: a pupil answers fifty drawn questions one at a time,
// in column form, against a one-second clock that shrinks the points.
class TBilyaris : public SorulikWindow
{
    Q_OBJECT
public:
    TBilyaris();

    const QuestionTable *questionTable() const override { return &m_gameQuestions; }
    const bilyaris::Counters &counters() const { return m_counters; }

    void FormCreate() override;
    void ComboBox1Change();
    void ComboBox2Change();
    void ButtonHazirlaClick();
    void EditSonucEnter();
    void ButtonTamamClick();
    void Timer1Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showOpening(bilyaris::Operation operation);
    void showQuestion(int question);
    void writeCounters();
    void finishGame(int n);

    QComboBox *m_comboBox1 = nullptr;
    QComboBox *m_comboBox2 = nullptr;
    QComboBox *m_comboBox3 = nullptr;
    QComboBox *m_comboBox4 = nullptr;
    QPushButton *m_buttonPrepare = nullptr;
    bilyaris::FittedLabel m_labelUst;
    bilyaris::FittedLabel m_labelOrta;
    bilyaris::FittedLabel m_labelOperator;
    bilyaris::FittedLabel m_labelAlt;
    bilyaris::FittedLabel m_labelDivisor;
    bilyaris::FittedLabel m_labelQuotient;
    QWidget *m_shape1 = nullptr;
    QWidget *m_shape2 = nullptr;
    QWidget *m_shape3 = nullptr;
    QLabel *m_label10 = nullptr;
    QLineEdit *m_editResult = nullptr;
    QPushButton *m_buttonOk = nullptr;
    bilyaris::FittedLabel m_labelQuestionNo;
    bilyaris::FittedLabel m_labelZaman;
    bilyaris::FittedLabel m_labelCorrect;
    bilyaris::FittedLabel m_labelWrong;
    bilyaris::FittedLabel m_labelEmpty;
    bilyaris::FittedLabel m_labelScore;
    QTimer *m_timer1 = nullptr;

    QuestionTable m_gameQuestions;
    bilyaris::Counters m_counters;
};
