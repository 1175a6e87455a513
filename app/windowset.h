#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class SorulikWindow;

// Every window of the application, created once in a fixed order (the order
// in which their creation handlers run) and kept until the application ends.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();

    // Creates the windows in order, running each one's creation handler.
    void createAll();

    SorulikWindow *find(const QString &className) const;
    const std::vector<std::unique_ptr<SorulikWindow>> &windows() const { return m_windows; }

private:
    std::vector<std::unique_ptr<SorulikWindow>> m_windows;
};

struct WindowEntry
{
    QString className;
    std::function<std::unique_ptr<SorulikWindow>(WindowSet &)> create;
};

// The creation order of the application's windows.
const std::vector<WindowEntry> &windowEntries();
