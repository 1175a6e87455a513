/*
 * Shows the written method of the four operations for two entered numbers. Each operation function
 * returns an Operator whose Screen holds every row's text, the signs' visibility and which rules
 * show. showScreen copies a Screen onto the MethodLine rows, the Shape rules and the divisor and
 * quotient labels, and display reads the same fields back. The buttons are disabled at start and
 * follow whether both edits hold text; run clears the screen before each operation.
 */
#include "tools/hesapmakinesi/window.h"

#include "core/handlers.h"
#include "core/platform.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace hesapmakinesi {

// A row of the written method, right-aligned at a fixed right edge. Trailing
// blanks count: a partial product followed by blanks moves to the left. A
// sign stands on the baseline of the numbers in its row (`base` pixels
// below the top), whatever its own font's ascent.
class MethodLine : public QLabel
{
public:
    // rightEdge and upper fix the row's right edge and its top. base is the baseline offset used
    // by sign rows; -1 means the row's own font ascent.
    MethodLine(QWidget *parent, int rightEdge, int upper, int base = -1)
        : QLabel(parent)
        , m_rightEdge(rightEdge)
        , m_ust(upper)
        , m_base(base)
    {
        // Empty text gives a zero-width box at the right edge, so an unused row takes no room.
        putText(QString());
    }

    void putText(const QString &metin)
    {
        setText(metin);
        const QFontMetrics fm(font());
        const int width = fm.horizontalAdvance(metin);
        // The left edge moves so the right stays at m_rightEdge: a 30-pixel text with right edge
        // 132 starts at x 102. horizontalAdvance counts trailing spaces, which is what shifts a
        // padded partial product left.
        setGeometry(m_rightEdge - width, m_ust, width, fm.height());
    }

protected:
    // The row's box follows its font.
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        // A font change re-puts the current text, so a font set after construction still gets a
        // box that fits it.
        if (event->type() == QEvent::FontChange)
            putText(text());
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // The text is drawn by hand at the baseline. A sign row passes the number font's ascent,
        // so Comic Sans and Verdana glyphs share a baseline even though each box is as tall as its
        // own font.
        p.drawText(0, m_base < 0 ? QFontMetrics(font()).ascent() : m_base, text());
    }

private:
    int m_rightEdge;
    int m_ust;
    int m_base;
};

} // namespace hesapmakinesi

using namespace hesapmakinesi;

namespace {

const QString kVerdana = QStringLiteral("Verdana");

// The numbers in Verdana, the signs beside them in Comic Sans MS standing on
// the numbers' baseline, and the rules of the method in blue.
std::vector<ControlRow> controlTable()
{
    // The baseline of the 16-pixel Verdana numbers, given to every sign row.
    const int base = [] {
        QFont f(kVerdana);
        f.setPixelSize(16);
        return QFontMetrics(f).ascent();
    }();
    auto number = [](const QString &name, int rightEdge, int upper) {
        return ControlRow{name, ControlKind::Label, QRect()}
            .withFont(kVerdana, 16)
            .withColour(Qt::blue)
            .withWidget([=](QWidget *parent) { return new MethodLine(parent, rightEdge, upper); });
    };
    auto sign = [base](const QString &name, int rightEdge, int upper) {
        return ControlRow{name, ControlKind::Label, QRect()}
            .withFont(QStringLiteral("Comic Sans MS"), 16, true)
            .withColour(Qt::blue)
            .withWidget([=](QWidget *parent) { return new MethodLine(parent, rightEdge, upper, base); });
    };
    // Titles sit at top 48 in fixed 40 by 13 boxes, centred and underlined.
    auto title = [](const char *name, const char *caption, int left) {
        return ControlRow{QString::fromLatin1(name), ControlKind::Label, QRect(left, 48, 40, 13),
                          QString::fromUtf8(caption), {}, -1, true}
            .withUnderline()
            .withAlignment(Qt::AlignHCenter | Qt::AlignTop);
    };

    std::vector<ControlRow> t = {
        sitePanel(QStringLiteral("Panel1"), QRect(8, 8, 193, 25)),
        {QStringLiteral("Bevel1"), ControlKind::Bevel, QRect(8, 40, 193, 81)},
        title("Label5", "1. Sayı", 48),
        title("Label6", "2. Sayı", 105),
        ControlRow{QStringLiteral("EditSayi1"), ControlKind::Edit, QRect(48, 64, 42, 21)}.withMaxLength(kLongest),
        ControlRow{QStringLiteral("EditSayi2"), ControlKind::Edit, QRect(104, 64, 42, 21)}.withMaxLength(kLongest),
        {QStringLiteral("ButtonTopla"), ControlKind::Button, QRect(24, 88, 40, 25), QStringLiteral("Topla")},
        {QStringLiteral("ButtonCikar"), ControlKind::Button, QRect(64, 88, 40, 25), QStringLiteral("Çıkar")},
        {QStringLiteral("ButtonCarp"), ControlKind::Button, QRect(104, 88, 40, 25), QStringLiteral("Çarp")},
        {QStringLiteral("ButtonBol"), ControlKind::Button, QRect(144, 88, 40, 25), QStringLiteral("Böl")},
        {QStringLiteral("Bevel2"), ControlKind::Bevel, QRect(8, 128, 193, 201)},
        number(QStringLiteral("LabelSayi1"), 132, 140),
        number(QStringLiteral("LabelSayi2"), 132, 160),
        sign(QStringLiteral("Labelisaret"), 76, 160),
        number(QStringLiteral("LabelSonuc"), 132, 184),
    };
    // Each partial row below the first rule, with the sign to its left.
    const int signEdge[6] = {0, 0, 54, 44, 32, 20};
    // Partial rows step down 24 pixels from 208; for example, i = 4 gives top 256. Only rows 2 to
    // 5 get a sign, and its edge in signEdge moves left as the rows widen.
    for (int i = 2; i <= 6; ++i) {
        const int upper = 208 + 24 * (i - 2);
        t.push_back(number(QStringLiteral("LabelS%1").arg(i), 132, upper));
        if (i <= 5)
            t.push_back(sign(QStringLiteral("Labelis%1").arg(i), signEdge[i], upper));
    }
    // Entries 0 and 6 are null and make no Shape. Shapes 1 to 5 are rules under the numbers and
    // partial rows, each reaching further left. Shape7 is the vertical line left of the divisor,
    // and Shape8 the line under it.
    const QRect rules[9] = {{},
                               {64, 180, 73, 3},
                               {48, 228, 89, 3},
                               {40, 252, 97, 3},
                               {24, 276, 113, 3},
                               {8, 300, 129, 3},
                               {},
                               {132, 142, 3, 42},
                               {132, 160, 53, 3}};
    for (int i = 1; i <= 8; ++i)
        if (!rules[i].isNull())
            t.push_back(
                ControlRow{QStringLiteral("Shape%1").arg(i), ControlKind::Shape, rules[i]}.withColour(Qt::blue));
    // The divisor and quotient are plain labels placed by their left edge, right of Shape7; they
    // grow rightwards through adjustSize in showScreen.
    t.insert(t.end(), {
        ControlRow{QStringLiteral("LabelBolen"), ControlKind::Label, QRect(138, 140, 0, 0)}
            .withFont(kVerdana, 16)
            .withColour(Qt::blue),
        ControlRow{QStringLiteral("LabelBolum"), ControlKind::Label, QRect(138, 164, 0, 0)}
            .withFont(kVerdana, 16)
            .withColour(Qt::blue),
        {QStringLiteral("Label1"), ControlKind::Label, QRect(40, 336, 0, 0),
         QStringLiteral("Öğrencilerin kullanımı içindir.")},
        {QStringLiteral("Panel2"), ControlKind::Panel, QRect(8, 352, 193, 17),
         QStringLiteral("Yayın tarihi: 03/04/2009")},
    });
    return t;
}

} // namespace

TFormHesapMakinesi::TFormHesapMakinesi()
    : SorulikWindow(QStringLiteral("TFormHesapMakinesi"), QStringLiteral("Hesap Makinesi"), QSize(205, 375))
{
    makeControls(controlTable());
    m_editNumber1 = edit(QStringLiteral("EditSayi1"));
    m_editNumber2 = edit(QStringLiteral("EditSayi2"));
    connect(m_editNumber1, &QLineEdit::textChanged, this, [this] { runHandler([this] { EditSayi1Change(); }); });
    connect(m_editNumber2, &QLineEdit::textChanged, this, [this] { runHandler([this] { EditSayi2Change(); }); });

    const std::pair<const char *, void (TFormHesapMakinesi::*)()> buttons[] = {
        {"ButtonTopla", &TFormHesapMakinesi::ButtonToplaClick},
        {"ButtonCikar", &TFormHesapMakinesi::ButtonCikarClick},
        {"ButtonCarp", &TFormHesapMakinesi::ButtonCarpClick},
        {"ButtonBol", &TFormHesapMakinesi::ButtonBolClick},
    };
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = button(QString::fromLatin1(buttons[i].first));
        // The member pointer is captured by value, so each button calls its own handler; m_buttons
        // keeps the table's order.
        onClick(m_buttons[i], this, [this, h = buttons[i].second] { (this->*h)(); });
    }

    // These rows were made as MethodLine through withWidget, so the cast matches what control
    // returns for these names.
    auto row = [this](const QString &name) { return static_cast<MethodLine *>(control(name)); };
    m_labelNumber1 = row(QStringLiteral("LabelSayi1"));
    m_labelNumber2 = row(QStringLiteral("LabelSayi2"));
    m_labelSign = row(QStringLiteral("Labelisaret"));
    m_labelResult = row(QStringLiteral("LabelSonuc"));
    for (int i = 2; i <= 6; ++i) {
        m_labelS[i] = row(QStringLiteral("LabelS%1").arg(i));
        if (i <= 5)
            m_labelOperator[i] = row(QStringLiteral("Labelis%1").arg(i));
    }
    // m_shape[6] stays null, as the table builds no Shape6; showScreen and display skip null
    // entries.
    for (int i = 1; i <= 8; ++i)
        if (i != 6)
            m_shape[i] = control(QStringLiteral("Shape%1").arg(i));
    m_labelDivisor = label(QStringLiteral("LabelBolen"));
    m_labelQuotient = label(QStringLiteral("LabelBolum"));
}

void TFormHesapMakinesi::FormCreate()
{
    showScreen(Screen{});
    for (QPushButton *b : m_buttons)
        b->setEnabled(false);
}

void TFormHesapMakinesi::EditSayi1Change()
{
    entryRule();
}

void TFormHesapMakinesi::EditSayi2Change()
{
    entryRule();
}

void TFormHesapMakinesi::entryRule()
{
    // Any text counts, even text that is not a number; reading and reporting a bad number is left
    // to the operation.
    const bool bothFilled = !m_editNumber1->text().isEmpty() && !m_editNumber2->text().isEmpty();
    for (QPushButton *b : m_buttons)
        b->setEnabled(bothFilled);
}

void TFormHesapMakinesi::ButtonToplaClick()
{
    run(&add);
}

void TFormHesapMakinesi::ButtonCikarClick()
{
    run(&subtract);
}

void TFormHesapMakinesi::ButtonCarpClick()
{
    run(&multiply);
}

void TFormHesapMakinesi::ButtonBolClick()
{
    run(&bol);
}

void TFormHesapMakinesi::run(Operator (*operation)(const QString &, const QString &))
{
    // The display is empty before the numbers are read, so a number that
    // cannot be read leaves nothing of the last operation behind.
    showScreen(Screen{});
    // The operation's display is shown before its messages, even when it carries an error. A
    // warning is shown separately as a notice and can accompany a result.
    const Operator r = operation(m_editNumber1->text(), m_editNumber2->text());
    showScreen(r.display);
    if (!r.error.isEmpty())
        platform().dialogs().error(r.error);
    if (!r.warning.isEmpty())
        platform().dialogs().notice(windowTitle(), r.warning);
}

void TFormHesapMakinesi::showScreen(const Screen &e)
{
    m_labelNumber1->putText(e.number1);
    m_labelNumber2->putText(e.number2);
    m_labelSign->putText(e.sign);
    m_labelResult->putText(e.result);
    for (int i = 2; i <= 6; ++i)
        m_labelS[i]->putText(e.s[i]);
    for (int i = 2; i <= 5; ++i) {
        m_labelOperator[i]->putText(e.is[i]);
        m_labelOperator[i]->setVisible(e.shown[i]);
    }
    for (int i = 1; i <= 8; ++i)
        if (m_shape[i])
            m_shape[i]->setVisible(e.shape[i]);
    // These are plain labels, so their size is refreshed by hand after each text change.
    m_labelDivisor->setText(e.divisor);
    m_labelDivisor->adjustSize();
    m_labelQuotient->setText(e.quotient);
    m_labelQuotient->adjustSize();
}

// Reads back what showScreen wrote, so showScreen(display()) leaves the screen as it is.
// Visibility is taken relative to the window, so rows report correctly while the window itself is
// hidden.
Screen TFormHesapMakinesi::display() const
{
    Screen e;
    e.number1 = m_labelNumber1->text();
    e.number2 = m_labelNumber2->text();
    e.sign = m_labelSign->text();
    e.result = m_labelResult->text();
    for (int i = 2; i <= 6; ++i)
        e.s[i] = m_labelS[i]->text();
    for (int i = 2; i <= 5; ++i) {
        e.is[i] = m_labelOperator[i]->text();
        e.shown[i] = m_labelOperator[i]->isVisibleTo(this);
    }
    for (int i = 1; i <= 8; ++i)
        if (m_shape[i])
            e.shape[i] = m_shape[i]->isVisibleTo(this);
    e.divisor = m_labelDivisor->text();
    e.quotient = m_labelQuotient->text();
    return e;
}
