// Costs of the worksheet windows, for bench/bench.sh.
//   sorulik-bench clicks TOPIC N   N presses of "Yeni Hazırla" after choosing a kind;
//                                  prints the time per press
//   sorulik-bench topics           the topics it knows
//   sorulik-bench screens DIR      every window as it opens: DIR/CLASS.png its
//                                  picture, DIR/CLASS.txt each widget's class,
//                                  name, geometry and font, to compare two
//                                  builds where only speed should differ
#include "app/scriptplatform.h"
#include "app/windowset.h"
#include "core/fonts.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>

namespace {


// A benchmark case: the topic name given on the command line, the object name of the window class
// to find, the object name of the button to press, and the combo box choices made first, each as a
// combo box object name and the item text to pick.
struct Topic
{
    const char *name;
    const char *window;
    const char *button;
    std::vector<std::pair<const char *, const char *>> choices;
};

const std::vector<Topic> &topics()
{
    // Built once on first call; topics are matched by exact name and listed in this order.
    static const std::vector<Topic> all = {
        {"dortislem-altalta", "TFormSorulikAltAltaTamSayfa", "ButtonHazirla",
         {{"ComboBox1", "Toplama"}, {"ComboBox2", "Eldeli Toplama"}}},
        {"dortislem-bolme", "TFormSorulikAltAltaTamSayfa", "ButtonHazirla",
         {{"ComboBox1", "Bölme"}, {"ComboBox2", "Temel bölme (2-3. sınıf)"}}},
        {"dortislem-yanyana", "TFormSorulikAltAltaTamSayfa", "ButtonHazirla",
         {{"ComboBox1", "Çıkarma"}, {"ComboBox2", "Verilmeyenli Çıkarma"}, {"ComboBox6", "Yan yana işlem"}}},
        {"kesir", "TFormSorulikKesir", "ButtonKesirHazirla",
         {{"ComboBox1", "Toplama"}, {"ComboBox2", "Basit Kesir"}, {"ComboBox3", "Paydaları Eşit"}}},
        {"kesiralistirma", "TFormSorulikKesirAlistirma", "ButtonKesirHazirla",
         {{"ComboBox1", "Kesir Okuma"}, {"ComboBox2", "Basit Kesir"}}},
        {"ondalik", "TFormSorulikOndalik", "ButtonKesirHazirla", {{"ComboBox1", "Ondalık Sayılarla Toplama"}}},
    };
    return all;
}

// Prints the message to stderr and gives exit status 2, which every error path returns directly.
int fail(const char *what)
{
    std::fprintf(stderr, "sorulik-bench: %s\n", what);
    return 2;
}

// A fixed clock, quiet dialogs and stopped timers keep time, pop-ups and timer callbacks out of
// the runs. It must run before the windows are created.
void setUp()
{
    installFontSubstitutions();
    auto clock = std::make_unique<FixedClock>();
    clock->seconds = 1700000000;
    clock->date = QDate(2009, 3, 8);
    platform().setClock(std::move(clock));
    platform().setDialogs(std::make_unique<QuietDialogs>());
    platform().setTimersRun(false);
}

// One line per widget, indented two spaces per level of depth: class, object name, position, size,
// " hidden" when not visible within its window, and the font key. Child widgets follow in
// children() order, so two builds with the same layout give the same text.
void describe(QTextStream &out, const QWidget *w, int depth)
{
    const QRect g = w->geometry();
    out << QString(depth * 2, QLatin1Char(' ')) << w->metaObject()->className() << ' ' << w->objectName() << ' '
        << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height() << (w->isVisibleTo(w->window()) ? "" : " hidden")
        << ' ' << w->font().key() << '\n';
    // Only widget children are walked; other QObjects such as layouts and actions are skipped.
    for (const QObject *child : w->children())
        if (child->isWidgetType())
            describe(out, static_cast<const QWidget *>(child), depth + 1);
}

int screens(const QString &dir)
{
    // mkpath also makes missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        return fail("cannot make the folder");
    setUp();
    WindowSet windows;
    // Every window is created before any is pictured, as the application would do.
    windows.createAll();
    for (const auto &w : windows.windows()) {
        const QString base = QDir(dir).filePath(w->objectName());
        // grab() renders the window through the offscreen platform. The first write that fails
        // stops the run, leaving the files of the earlier windows.
        if (!w->grab().save(base + QStringLiteral(".png")))
            return fail("cannot write a picture");
        QFile file(base + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly))
            return fail("cannot write a description");
        QTextStream out(&file);
        describe(out, w.get(), 0);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication exists, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // "topics" is accepted whatever follows it.
    if (args.value(0) == QLatin1String("topics")) {
        for (const Topic &t : topics())
            std::printf("%s\n", t.name);
        return 0;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("screens"))
        return screens(args.at(1));
    if (args.size() != 3 || args.at(0) != QLatin1String("clicks"))
        return fail("usage: sorulik-bench clicks TOPIC N | sorulik-bench topics | sorulik-bench screens DIR");

    setUp();
    WindowSet windows;
    windows.createAll();

    const Topic *topic = nullptr;
    for (const Topic &t : topics())
        if (args.at(1) == QLatin1String(t.name))
            topic = &t;
    if (!topic)
        return fail("unknown topic");
    SorulikWindow *w = windows.find(QString::fromLatin1(topic->window));
    if (!w)
        return fail("no such window");
    // Choices are made in their listed order, and each combo box is looked up only after the
    // previous choice's handlers have run. Any item list they refill is therefore the one
    // searched.
    for (const auto &[list, item] : topic->choices) {
        auto *c = w->findChild<QComboBox *>(QString::fromLatin1(list));
        const int index = c ? c->findText(QString::fromUtf8(item)) : -1;
        if (index < 0)
            return fail("a choice is missing");
        // setCurrentIndex alone does not emit activated(), which Qt sends only for a user's
        // choice. Emitting it runs the handlers a user's pick would run.
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    auto *button = w->findChild<QAbstractButton *>(QString::fromLatin1(topic->button));
    if (!button || !button->isEnabled())
        return fail("the button cannot be pressed");

    // A non-number gives 0, so no clicks are timed and the per-click time is printed as 0.
    const int n = args.at(2).toInt();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        button->click();
    const qint64 ns = timer.nsecsElapsed();
    // Nanoseconds to milliseconds, then divided by the count: 50 clicks in 200,000,000 ns print
    // 4.000 ms per click.
    std::printf("%s %d clicks %.3f ms per click\n", topic->name, n, n ? ns / 1e6 / n : 0.0);
    return 0;
}
