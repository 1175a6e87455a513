#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The question a class set asks first: how many pupils, or whose sheets. A
// class list is pasted one name per line or read from a text or CSV file;
// the last list a set was written with comes back the next time, in this run
// and the next.
class ClassSetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ClassSetDialog(QWidget *parent = nullptr);

    // The number of sheets without a class list.
    int pupils() const;
    // True when the sheets carry the names of the list.
    bool usesList() const;
    // The list as typed or read.
    QString listText() const;
    // The names of the list once accepted; empty without a list.
    QStringList names() const { return m_names; }
    void setListText(const QString &text);
    // Reads a class list file into the list; false (after telling why) when
    // it cannot be used.
    bool readListFile(const QString &path);

    // Keeps the list accepted as the one to come back next time; called once
    // a set was written with it (a cancelled or failed save keeps the earlier one).
    void keepList() const;

    // The list last used, as the user's settings keep it.
    static QString rememberedList();
    static void rememberList(const QString &text);

    void accept() override;

private:
    void updateCount();

    QSpinBox *m_pupils = nullptr;
    QCheckBox *m_useList = nullptr;
    QPlainTextEdit *m_list = nullptr;
    QPushButton *m_readFile = nullptr;
    QLabel *m_count = nullptr;
    QStringList m_names;
};
