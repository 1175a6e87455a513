#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// A window's question table (`SoruMetinleri`): short texts indexed by field and
// question slot. Slot numbers index directly; slot 0 exists but topics whose
// slots start at 1 leave it empty.
class QuestionTable
{
public:
    // Not "slots": Qt defines that word away wherever QObject is included.
    QuestionTable(int fields, int slotTotal)
        : m_slots(slotTotal)
        , m_cells(size_t(fields) * size_t(slotTotal))
    {
    }

    int fieldCount() const { return int(m_cells.size() / size_t(m_slots)); }
    int slotCount() const { return m_slots; }

    QString &operator()(int field, int slot) { return m_cells.at(index(field, slot)); }
    const QString &operator()(int field, int slot) const { return m_cells.at(index(field, slot)); }

    void clear()
    {
        for (auto &c : m_cells)
            c.clear();
    }
    void clearField(int field)
    {
        for (int s = 0; s < m_slots; ++s)
            (*this)(field, s).clear();
    }

    QStringList field(int f) const
    {
        QStringList out;
        for (int s = 0; s < m_slots; ++s)
            out << (*this)(f, s);
        return out;
    }

    bool operator==(const QuestionTable &o) const { return m_slots == o.m_slots && m_cells == o.m_cells; }

private:
    size_t index(int field, int slot) const
    {
        if (slot < 0 || slot >= m_slots)
            throw std::out_of_range("question slot out of range");
        return size_t(field) * size_t(m_slots) + size_t(slot);
    }

    int m_slots;
    std::vector<QString> m_cells;
};
