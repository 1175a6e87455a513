/*
 * Qt Test runner for the random source; its only test always passes.
 */
#include "core/random.h"

#include <QtTest>

class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
