/*
 * Runs the arithmetic game window. Choosing an operation refills the kinds list, choosing a kind
 * enables the start button, and starting draws fifty questions into m_gameQuestions and resets
 * m_counters. Each press of OK, or Enter in the answer field, scores the typed answer against the
 * table, rewrites the counter labels and shows the next question until the chosen count is passed;
 * it then clears the question and shows the final score. FormCreate must run after the
 * constructor, since only it sets the between-games state and starts the one-second timer that
 * drains the reserve. Labels whose text changes go through FittedLabel so they keep their designed
 * place.
 */
#include "tools/bilyaris/window.h"

#include "core/handlers.h"
#include "core/platform.h"
#include "core/random.h"
#include "tools/bilyaris/generators.h"
#include "tools/bilyaris/kinds.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace bilyaris;

namespace bilyaris {

FittedLabel::FittedLabel(QLabel *label, const QRect &box)
    : m_label(label)
    , m_box(box)
{
    // Setting empty text at once moves the label into its designed box before any game text
    // arrives.
    setText(QString());
}

void FittedLabel::setText(const QString &text)
{
    m_label->setText(text);
    const QFontMetrics fm = m_label->fontMetrics();
    // The box widens to fit the text but never narrows below its design, and a zero-height box
    // takes the font's height.
    const int width = qMax(m_box.width(), fm.horizontalAdvance(text));
    const int height = m_box.height() > 0 ? m_box.height() : fm.height();
    // A right-aligned label grows to the left so its right edge stays put: LabelSoruNo's box
    // starts at 178 with width 0, so text 40 pixels wide is placed at 138.
    const int left = (m_label->alignment() & Qt::AlignRight) ? m_box.x() + m_box.width() - width : m_box.x();
    m_label->setGeometry(left, m_box.y(), width, height);
}

} // namespace bilyaris

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QString kComic = QStringLiteral("Comic Sans MS");
const QString kVerdana = QStringLiteral("Verdana");
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The 13-point Comic Sans used by the buttons and the counter labels.
ControlRow comic(ControlRow row)
{
    return row.withFont(kComic, 13, true);
}

// The game's settings; the question below them, its operands right-aligned
// at 88 and the division bracket to their right; the answer; beside them the
// question number, the time, the counts and the score.
std::vector<ControlRow> controlTable()
{
    std::vector<ControlRow> t = {
        sitePanel(QStringLiteral("Panel1"), QRect(8, 8, 233, 25)),
        ControlRow{QStringLiteral("Label1"), ControlKind::Label, QRect(8, 48, 0, 0), QStringLiteral("İşlem :")}
            .withRightLimit(47),
        {QStringLiteral("ComboBox1"), ControlKind::List, QRect(48, 40, 193, 21), {}, operationItems()},
        ControlRow{QStringLiteral("Label2"), ControlKind::Label, QRect(8, 72, 0, 0), QStringLiteral("Özellik :")}
            .withRightLimit(47),
        {QStringLiteral("ComboBox2"), ControlKind::List, QRect(48, 64, 193, 21)},
        ControlRow{QStringLiteral("Label4"), ControlKind::Label, QRect(8, 96, 0, 0), QStringLiteral("Sorular :")}
            .withRightLimit(47),
        {QStringLiteral("ComboBox3"), ControlKind::List, QRect(48, 88, 89, 21), {}, questionCountItems(),
         int(questionCountItems().indexOf(QStringLiteral("10 Soru")))},
        {QStringLiteral("ComboBox4"), ControlKind::List, QRect(152, 88, 89, 21), {}, difficultyItems(),
         int(difficultyItems().indexOf(QStringLiteral("Kolay")))},
        comic({QStringLiteral("ButtonHazirla"), ControlKind::Button, QRect(56, 116, 153, 25),
               QStringLiteral("Yeni Oyun Başlat")}),
        {QStringLiteral("Bevel1"), ControlKind::Bevel, QRect(8, 150, 129, 83)},
    };
    const struct
    {
        const char *name;
        QRect box;
        Qt::Alignment align;
    } question[] = {
        {"LabelUst", QRect(33, 158, 55, 18), kRight},  {"LabelOrta", QRect(33, 178, 55, 18), kRight},
        {"Labelis", QRect(20, 176, 13, 18), kRight},   {"LabelAlt", QRect(33, 200, 55, 18), kRight},
        {"LabelBolen", QRect(98, 158, 33, 18), kLeft}, {"LabelBolum", QRect(98, 180, 33, 18), kLeft},
    };
    for (const auto &s : question)
        t.push_back(ControlRow{QString::fromLatin1(s.name), ControlKind::Label, s.box}
                        .withFont(kVerdana, 16, true)
                        .withColour(kBlue)
                        .withAlignment(s.align));
    // Shape1 is the line under the stacked operands; Shape2 and Shape3 form the division bracket
    // between dividend and divisor.
    t.insert(t.end(), {
        ControlRow{QStringLiteral("Shape1"), ControlKind::Shape, QRect(24, 196, 73, 3)}.withColour(kBlue),
        ControlRow{QStringLiteral("Shape2"), ControlKind::Shape, QRect(92, 158, 3, 42)}.withColour(kBlue),
        ControlRow{QStringLiteral("Shape3"), ControlKind::Shape, QRect(92, 176, 35, 3)}.withColour(kBlue),

        {QStringLiteral("Bevel4"), ControlKind::Bevel, QRect(8, 246, 129, 75)},
        // Never coloured: it is disabled between games and must look it.
        comic({QStringLiteral("Label10"), ControlKind::Label, QRect(16, 256, 0, 0), QStringLiteral("Cevap:")})
            .withRightLimit(55),
        ControlRow{QStringLiteral("EditSonuc"), ControlKind::Edit, QRect(56, 256, 70, 21)}.withFont(kVerdana, 11, true),
        comic({QStringLiteral("ButtonTamam"), ControlKind::Button, QRect(16, 288, 110, 21), QStringLiteral("Tamam")}),

        {QStringLiteral("Bevel3"), ControlKind::Bevel, QRect(152, 152, 89, 25)},
        comic({QStringLiteral("LabelSoruNo"), ControlKind::Label, QRect(178, 155, 0, 0)})
            .withColour(Qt::black)
            .withAlignment(kRight),
        comic({QStringLiteral("Label9"), ControlKind::Label, QRect(178, 155, 0, 0), QStringLiteral(". Soru")})
            .withColour(Qt::black),
        {QStringLiteral("Bevel6"), ControlKind::Bevel, QRect(152, 182, 89, 25)},
        {QStringLiteral("Bevel2"), ControlKind::Bevel, QRect(152, 213, 89, 76)},
        {QStringLiteral("Bevel5"), ControlKind::Bevel, QRect(152, 294, 89, 25)},
    });
    // Each line a caption at 160 and its number ending at 228.
    const struct
    {
        const char *caption;
        const char *text;
        int top;
        const char *number;
        QColor captionColour;
        QColor numberColour;
    } rows[] = {
        {"Label3", "Zaman:", 184, "LabelZaman", Qt::black, kGreen},
        {"Label5", "Doğru:", 216, "LabelDogru", Qt::black, Qt::black},
        {"Label6", "Yanlış:", 240, "LabelYanlis", Qt::black, Qt::black},
        {"Label7", "Boş:", 264, "LabelBos", Qt::black, Qt::black},
        {"Label8", "Puan:", 296, "LabelPuan", kRed, kRed},
    };
    for (const auto &s : rows) {
        t.push_back(comic({QString::fromLatin1(s.caption), ControlKind::Label, QRect(160, s.top, 0, 0),
                           QString::fromUtf8(s.text)})
                        .withColour(s.captionColour));
        // Width 0 with right alignment lets FittedLabel end each number at 228, whatever its
        // length.
        t.push_back(comic({QString::fromLatin1(s.number), ControlKind::Label, QRect(228, s.top, 0, 0)})
                        .withColour(s.numberColour)
                        .withAlignment(kRight));
    }
    t.push_back({QStringLiteral("Panel2"), ControlKind::Panel, QRect(8, 328, 233, 17),
                 QStringLiteral("Yapım tarihi: 28/04/2009")});
    return t;
}

void refill(QComboBox *list, const QStringList &items)
{
    // The selection is cleared to index -1 after refilling, so no item stands chosen until the
    // user picks one.
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

} // namespace

TBilyaris::TBilyaris()
    : SorulikWindow(QStringLiteral("TBilyaris"), QStringLiteral("Bilyaris"), QSize(258, 369))
    , m_gameQuestions(emptyTable())
{
    // The table is kept so that each fitted label below can take its designed box from its own
    // row.
    const std::vector<ControlRow> table = controlTable();
    makeControls(table);
    m_comboBox1 = list(QStringLiteral("ComboBox1"));
    m_comboBox2 = list(QStringLiteral("ComboBox2"));
    m_comboBox3 = list(QStringLiteral("ComboBox3"));
    m_comboBox4 = list(QStringLiteral("ComboBox4"));
    m_buttonPrepare = button(QStringLiteral("ButtonHazirla"));
    m_shape1 = control(QStringLiteral("Shape1"));
    m_shape2 = control(QStringLiteral("Shape2"));
    m_shape3 = control(QStringLiteral("Shape3"));
    m_label10 = label(QStringLiteral("Label10"));
    m_editResult = edit(QStringLiteral("EditSonuc"));
    m_buttonOk = button(QStringLiteral("ButtonTamam"));
    // The labels whose text changes keep their designed box.
    const std::pair<const char *, FittedLabel TBilyaris::*> fitted[] = {
        {"LabelUst", &TBilyaris::m_labelUst},       {"LabelOrta", &TBilyaris::m_labelOrta},
        {"Labelis", &TBilyaris::m_labelOperator},         {"LabelAlt", &TBilyaris::m_labelAlt},
        {"LabelBolen", &TBilyaris::m_labelDivisor},   {"LabelBolum", &TBilyaris::m_labelQuotient},
        {"LabelSoruNo", &TBilyaris::m_labelQuestionNo}, {"LabelZaman", &TBilyaris::m_labelZaman},
        {"LabelDogru", &TBilyaris::m_labelCorrect},   {"LabelYanlis", &TBilyaris::m_labelWrong},
        {"LabelBos", &TBilyaris::m_labelEmpty},       {"LabelPuan", &TBilyaris::m_labelScore},
    };
    // Each row's name is matched against the pairs, and the matching member is bound through its
    // pointer to member; only names found among the rows are bound.
    for (const ControlRow &row : table)
        for (const auto &[name, member] : fitted)
            if (row.name == QLatin1String(name))
                this->*member = FittedLabel(label(row.name), row.geometry);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Each timeout runs Timer1Timer inside runHandler.
    m_timer1->setInterval(1000);

    onChoose(m_comboBox1, this, [this] { ComboBox1Change(); });
    onChoose(m_comboBox2, this, [this] { ComboBox2Change(); });
    onClick(m_buttonPrepare, this, [this] { ButtonHazirlaClick(); });
    onClick(m_buttonOk, this, [this] { ButtonTamamClick(); });
    // Enter in the answer field presses "Tamam", as the default button would.
    connect(m_editResult, &QLineEdit::returnPressed, this, [this] {
        // Enter does nothing while OK is disabled, that is, before the first game and after the
        // last answer.
        if (m_buttonOk->isEnabled())
            m_buttonOk->click();
    });
    // The filter lets focus on the answer field make OK the default button.
    m_editResult->installEventFilter(this);
    connect(m_timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });
}

bool TBilyaris::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editResult && event->type() == QEvent::FocusIn)
        runHandler([this] { EditSonucEnter(); });
    // Every event, the focus event included, still goes on to the base filter.
    return SorulikWindow::eventFilter(watched, event);
}

// Between games the start button waits for a kind, OK and the answer field are disabled, the
// question labels are empty and the counters read 0.
void TBilyaris::FormCreate()
{
    m_buttonPrepare->setEnabled(false);
    m_buttonOk->setEnabled(false);
    for (FittedLabel *l : {&m_labelUst, &m_labelOrta, &m_labelAlt, &m_labelOperator, &m_labelDivisor, &m_labelQuotient})
        l->setText(QString());
    for (FittedLabel *l : {&m_labelCorrect, &m_labelWrong, &m_labelEmpty, &m_labelScore, &m_labelQuestionNo})
        l->setText(QStringLiteral("0"));
    m_labelZaman.setText(QStringLiteral("0"));
    m_editResult->clear();
    m_editResult->setEnabled(false);
    m_label10->setEnabled(false);
    m_shape1->hide();
    m_shape2->hide();
    m_shape3->hide();
    // The clock runs from now on and is never stopped.
    if (platform().timersRun())
        m_timer1->start();
}

void TBilyaris::ComboBox1Change()
{
    // A new operation refills the kinds with none selected and disables start again, so a game
    // cannot start with a kind from the previous operation.
    refill(m_comboBox2, kindItems(m_comboBox1->currentText()));
    m_buttonPrepare->setEnabled(false);
}

void TBilyaris::ComboBox2Change()
{
    // Any choice of kind enables start; the choices are checked only when the game starts.
    m_buttonPrepare->setEnabled(true);
}

void TBilyaris::ButtonHazirlaClick()
{
    m_gameQuestions.clear();
    m_shape1->hide();
    m_shape2->hide();
    m_shape3->hide();
    // The question count list plays no part in the drawing; all fifty questions are made, and only
    // ButtonTamamClick reads the count.
    const Options o{m_comboBox1->currentText(), m_comboBox2->currentText(), m_comboBox4->currentText()};
    const Kind *kind = findKind(o.operation, o.kindName);
    // generate looks the kind up again; kind is kept here for its operation, which picks the
    // layout and the sign.
    std::optional<QuestionTable> questions = generate(randomSource(), o);
    if (!kind || !questions)
        return;
    m_gameQuestions = std::move(*questions);
    // showOpening reads question 1 from the table, so the new table must be moved in first.
    showOpening(kind->op);
    m_labelOperator.setText(sign(kind->op));

    m_buttonOk->setEnabled(true);
    m_editResult->setEnabled(true);
    m_editResult->setFocus();
    m_label10->setEnabled(true);
    // The time label is shown again because finishGame hid it.
    m_labelZaman.label()->show();
}

void TBilyaris::showOpening(Operation operation)
{
    // Division puts the dividend top left, the divisor right of the bracket and "?" for the
    // quotient under it; the other operations stack both operands, with "?" below Shape1's line.
    if (operation == Operation::Division) {
        m_labelUst.setText(m_gameQuestions(kFirst, 1));
        m_labelDivisor.setText(m_gameQuestions(kSecond, 1));
        m_labelAlt.setText(QString());
        m_labelOrta.setText(QString());
        m_labelQuotient.setText(QStringLiteral("?"));
        m_shape1->show();
        m_shape2->show();
        m_shape3->show();
    } else {
        m_labelUst.setText(m_gameQuestions(kFirst, 1));
        m_labelOrta.setText(m_gameQuestions(kSecond, 1));
        m_labelDivisor.setText(QString());
        m_labelQuotient.setText(QString());
        m_labelAlt.setText(QStringLiteral("?"));
        m_shape1->show();
    }
    // The counters go back to question 1 with a full reserve, and writeCounters shows them at
    // once.
    newGame(m_counters);
    writeCounters();
}

void TBilyaris::EditSonucEnter()
{
    m_buttonOk->setDefault(true);
}

void TBilyaris::ButtonTamamClick()
{
    // The count is read from its list at every answer, not fixed when the game starts.
    const int n = questionCountOf(m_comboBox3->currentText());
    // The expected answer is taken from slot SoruNo before answerQuestion moves SoruNo on.
    answerQuestion(m_counters, m_editResult->text(), m_gameQuestions(kAnswer, m_counters.SoruNo));
    m_editResult->clear();
    writeCounters();
    // With 10 questions, answering question 10 makes SoruNo 11, which passes the count and ends
    // the game; writeCounters has shown 11, but finishGame sets it back to 10.
    if (m_counters.SoruNo <= n)
        showQuestion(m_counters.SoruNo);
    else
        finishGame(n);
    // Focus returns to the answer field after either branch, so the next answer can be typed at
    // once.
    m_editResult->setFocus();
}

void TBilyaris::showQuestion(int question)
{
    // Only the labels of the form now chosen are written.
    m_labelUst.setText(m_gameQuestions(kFirst, question));
    // Division is recognised here by the operation list's text, while showOpening's layout was
    // chosen by the kind's operation.
    if (m_comboBox1->currentText() == QStringLiteral("Bölme")) {
        m_labelDivisor.setText(m_gameQuestions(kSecond, question));
        m_labelQuotient.setText(QStringLiteral("?"));
    } else {
        m_labelOrta.setText(m_gameQuestions(kSecond, question));
        m_labelAlt.setText(QStringLiteral("?"));
    }
}

void TBilyaris::writeCounters()
{
    m_labelCorrect.setText(QString::number(m_counters.DogruSayisi));
    m_labelWrong.setText(QString::number(m_counters.YanlisSayisi));
    m_labelEmpty.setText(QString::number(m_counters.BosSayisi));
    m_labelScore.setText(QString::number(m_counters.Puan));
    m_labelQuestionNo.setText(QString::number(m_counters.SoruNo));
}

void TBilyaris::finishGame(int n)
{
    // SoruNo and its label are held at the last question rather than the one past it.
    m_counters.SoruNo = n;
    m_labelQuestionNo.setText(QString::number(n));
    // All six question labels, the sign included, are emptied before the notice shows the score.
    for (FittedLabel *l : {&m_labelUst, &m_labelOrta, &m_labelAlt, &m_labelOperator, &m_labelDivisor, &m_labelQuotient})
        l->setText(QString());
    m_buttonOk->setEnabled(false);
    m_editResult->clear();
    m_shape1->hide();
    m_shape2->hide();
    m_shape3->hide();
    m_labelZaman.label()->hide();
    m_label10->setEnabled(false);
    // The final score is the Puan counter, which wrong answers can drive below zero.
    platform().dialogs().notice(windowTitle(), endMessage(m_counters.Puan));
}

void TBilyaris::Timer1Timer()
{
    // Every tick goes through secondPassed, between games too; the label never shows less than 0
    // because timeText clamps it.
    secondPassed(m_counters);
    m_labelZaman.setText(timeText(m_counters));
}
