/*
 * Builds the application's windows from a fixed table that pairs each class name with a factory.
 * WindowSet::createAll creates them in table order, makes the first one the main window, and runs
 * each window's FormCreate right after creating it. find then looks windows up by object name.
 */
#include "app/windowset.h"

#include "app/mainwindow.h"
#include "app/opencode.h"
#include "app/yenilik.h"
#include "core/window.h"
#include "tools/bilyaris/window.h"
#include "tools/eski/window.h"
#include "tools/hesapmakinesi/window.h"
#include "tools/rakamtren/window.h"
#include "topics/dortislem/window.h"
#include "topics/kesir/window.h"
#include "topics/kesiralistirma/window.h"
#include "topics/olculer/window.h"
#include "topics/ondalik/window.h"
#include "topics/ritmik/window.h"
#include "topics/romen/window.h"
#include "topics/saat/window.h"
#include "topics/sayilar/window.h"

namespace {

// A topic's window, from the topic's record.
WindowEntry topicEntry(const TopicInfo &topic)
{
    // The factory keeps a reference to the topic record, so the record must outlive the table.
    return {topic.className(), [&topic](WindowSet &) { return std::unique_ptr<SorulikWindow>(topic.window()); }};
}

template <class W>
WindowEntry entry(const char *className)
{
    return {QString::fromLatin1(className), [](WindowSet &) { return std::unique_ptr<SorulikWindow>(new W); }};
}

// An empty window that takes part in start-up and is never shown.
class TForm1 : public SorulikWindow
{
    Q_OBJECT
public:
    TForm1()
        : SorulikWindow(QStringLiteral("TForm1"), QStringLiteral("Form1"), QSize(300, 200))
    {
    }
};

} // namespace

const std::vector<WindowEntry> &windowEntries()
{
    static const std::vector<WindowEntry> entries = {
        {QStringLiteral("TFormSorulikAna"),
         [](WindowSet &set) {
             // The code opener searches the set's windows at the time of each call, so it also
             // finds windows created after the main menu.
             auto openCode = [&set](const QString &code, QString &refusal) -> SorulikWindow * {
                 return openSheetCode(set.windows(), code, refusal);
             };
             return std::unique_ptr<SorulikWindow>(new TFormSorulikAna(set, openCode));
         }},
        topicEntry(dortislem::topicInfo()),
        topicEntry(ritmik::topicInfo()),
        entry<TFormSorulikEski>("TFormSorulikEski"),
        topicEntry(saat::topicInfo()),
        entry<TForm1>("TForm1"),
        topicEntry(sayilar::topicInfo()),
        topicEntry(kesir::topicInfo()),
        topicEntry(kesiralistirma::topicInfo()),
        topicEntry(ondalik::topicInfo()),
        topicEntry(olculer::topicInfo()),
        entry<TBilyaris>("TBilyaris"),
        entry<TFormRakamtren>("TFormRakamtren"),
        entry<TFormHesapMakinesi>("TFormHesapMakinesi"),
        entry<TFormYenilik>("TFormYenilik"),
        topicEntry(romen::topicInfo()),
    };
    return entries;
}

WindowSet::WindowSet() = default;
WindowSet::~WindowSet() = default;

void WindowSet::createAll()
{
    // Each FormCreate runs before the next window exists, so during it the set holds only the
    // windows created so far.
    for (const auto &e : windowEntries()) {
        m_windows.push_back(e.create(*this));
        // Created first, the main menu is the application's main window.
        if (m_windows.size() == 1)
            SorulikWindow::setMainWindow(m_windows.front().get());
        m_windows.back()->FormCreate();
    }
}

// Linear search by object name, giving the first match, or nullptr when no window has that name.
SorulikWindow *WindowSet::find(const QString &className) const
{
    for (const auto &w : m_windows)
        if (w->objectName() == className)
            return w.get();
    return nullptr;
}

#include "windowset.moc"
