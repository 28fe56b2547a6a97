/*
 * Tests the draw in its parts: drawSteps turns two values from a source into a number of steps,
 * redrawUntilNew moves a landing on past numbers already in the history, and drawPick with a
 * ClockSeededSource runs whole rounds. ScriptedSource gives exact floats and counts reseeds, draws
 * and underruns, so each case shows that a draw took just its own values. The last test asks the
 * clock-seeded source itself for fresh values when reseeded faster than its clock changes.
 */
#include "DrawPick.h"
#include "Listing.h"
#include "ScriptedSource.h"

#include "draw/ClockSeededSource.h"
#include "draw/Draw.h"

#include <QSet>
#include <QTest>

class TestDraw : public QObject
{
    Q_OBJECT

private slots:
    void stepsForScriptedValues_data();
    void stepsForScriptedValues();
    void eachDrawReseedsFirst();
    void repeatAvoidance_data();
    void repeatAvoidance();
    void landingOverflowIsAFailure();
    void everyNumberOnceBeforeAnyRepeat();
    void clockSourceNeverRepeatsOnAStillClock();
};

void TestDraw::stepsForScriptedValues_data()
{
    QTest::addColumn<int>("maxClassNo");
    QTest::addColumn<float>("u1");
    QTest::addColumn<float>("u2");
    QTest::addColumn<double>("steps");

    QTest::newRow("class 40, factor 1.1: spread 44, base 10") << 40 << 0.0f << 0.5f << 32.0;
    // 0.99999994f is the largest float below 1, the top of what a source in [0, 1) can give.
    QTest::newRow("class 40, factor 1.0 at the top of both draws")
        << 40 << 0.99999994f << 0.99999994f << 49.0;
    QTest::newRow("product in single precision reaches the next index")
        << 40 << 0.6363636255264282f << 0.5f << 22.0;
    // Several rows put a spread or a base on exactly a half, so the expected steps show rounding
    // half to even, not half up.
    QTest::newRow("class 1, factor 1.5: spread rounds to 2, base to 0")
        << 1 << 0.72727275f << 0.75f << 1.0;
    QTest::newRow("class 1, factor 0.5: spread rounds to even 0") << 1 << 0.82f << 0.99f << 0.0;
    QTest::newRow("class 2, base 0.5 rounds to even 0") << 2 << 0.95f << 0.25f << 0.0;
    QTest::newRow("class 2, factor 1.2: spread 2") << 2 << 0.19f << 0.9f << 1.0;
    QTest::newRow("class 10, base 2.5 rounds to even 2") << 10 << 0.0f << 0.5f << 7.0;
    QTest::newRow("class 6, base 1.5 rounds to even 2") << 6 << 0.82f << 0.99f << 4.0;
    QTest::newRow("class 99, factor 1.5: largest reach") << 99 << 0.8f << 0.99999994f << 172.0;
}

void TestDraw::stepsForScriptedValues()
{
    QFETCH(int, maxClassNo);
    QFETCH(float, u1);
    QFETCH(float, u2);
    QFETCH(double, steps);

    ScriptedSource source;
    source.push({u1, u2});
    QCOMPARE(drawSteps(Int16(qint16(maxClassNo)), source), steps);
    // The two scripted values were enough; drawSteps never asked for a third.
    QCOMPARE(source.underruns, 0);
}

void TestDraw::eachDrawReseedsFirst()
{
    ScriptedSource source;
    source.push({0.5f, 0.5f});
    drawSteps(Int16(40), source);
    // One drawSteps call reseeds twice and draws twice, once for each of its two values.
    QCOMPARE(source.reseeds, 2);
    QCOMPARE(source.draws, 2);
}

void TestDraw::repeatAvoidance_data()
{
    QTest::addColumn<int>("maxClassNo");
    QTest::addColumn<int>("curNo");
    QTest::addColumn<int>("randSteps");
    QTest::addColumn<QList<int>>("historyBefore");
    QTest::addColumn<QList<double>>("redraws");
    QTest::addColumn<QList<int>>("historyAfter");
    QTest::addColumn<int>("finalSteps");

    // All rows fit a landing of (curNo + steps) mod classSize + 1: 39 + 0 lands on 40, and in the
    // next row 2 + 7 = 9 lands on 1.
    QTest::newRow("landing on the class size stays, not 0")
        << 40 << 39 << 0 << QList<int>{} << QList<double>{} << QList<int>{40} << 0;
    QTest::newRow("landing wraps more than once round a small class")
        << 3 << 2 << 7 << QList<int>{} << QList<double>{} << QList<int>{1} << 7;
    QTest::newRow("class of 1: full history wipes and records 1 again")
        << 1 << 1 << 3 << QList<int>{1} << QList<double>{} << QList<int>{1} << 3;
    // 3 + 1 lands on 2, taken; the redraw 2 gives 3 + 2, landing on 3, taken; the redraw 0 lands
    // on 1, which is recorded, and 0 stays as the final steps.
    QTest::newRow("class of 3 with 2 and 3 taken: redraws until 1")
        << 3 << 3 << 1 << QList<int>{2, 3} << QList<double>{2, 0} << QList<int>{2, 3, 1} << 0;
    // The full history is wiped first, so 3 + 1 landing on 2 is recorded alone.
    QTest::newRow("whole class picked: wipe, then any number")
        << 3 << 3 << 1 << QList<int>{1, 2, 3} << QList<double>{} << QList<int>{2} << 1;
    QTest::newRow("fresh number needs no redraw")
        << 40 << 10 << 4 << QList<int>{10, 20} << QList<double>{} << QList<int>{10, 20, 15} << 4;
}

void TestDraw::repeatAvoidance()
{
    QFETCH(int, maxClassNo);
    QFETCH(int, curNo);
    QFETCH(int, randSteps);
    QFETCH(QList<int>, historyBefore);
    QFETCH(QList<double>, redraws);
    QFETCH(QList<int>, historyAfter);
    QFETCH(int, finalSteps);

    DrawState state;
    state.classSize = qint16(maxClassNo);
    state.currentNumber = curNo;
    state.drawnSteps = qint16(randSteps);
    for (int n : historyBefore)
        state.history.numbers[state.history.count.value()] = qint16(n), state.history.count += 1;

    qsizetype drawn = 0;
    // The lambda hands out the scripted redraw values in order and stops the run at once if more
    // are asked for than scripted.
    redrawUntilNew(state, [&] {
        if (drawn >= redraws.size())
            qFatal("more redraws than scripted");
        return redraws[drawn++];
    });
    QCOMPARE(drawn, redraws.size());
    QCOMPARE(historyOf(state), historyAfter);
    QCOMPARE(state.drawnSteps.value(), finalSteps);
    // The slot just past the history must read 0, so a wipe, as in the whole-class row, clears old
    // entries and does not only lower the count.
    QCOMPARE(state.history.numbers[state.history.count].value(), 0);
}

void TestDraw::landingOverflowIsAFailure()
{
    DrawState state;
    state.classSize = 40;
    // 32767 is the top of 16 bits, so a landing worked out from this many steps cannot fit.
    state.drawnSteps = 32767;
    try {
        redrawUntilNew(state, [] { return 0.0; });
        QFAIL("a landing number beyond 16 bits must fail");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), Failure::Overflow);
    }
}

// A class over 99 starts its round over after 99 all the same.
void TestDraw::everyNumberOnceBeforeAnyRepeat()
{
    ClockSeededSource source;
    for (int classSize = 1; classSize <= 150; ++classSize) {
        DrawState state;
        state.classSize = qint16(classSize);
        // A class over 99 has rounds of 99, so 150 is cut to 99 while 40 stays 40.
        const int roundLength = qMin(classSize, 99);
        int redraws = 0;
        QSet<int> seen;
        for (int i = 0; i < roundLength; ++i)
            seen.insert(drawPick(state, source, redraws));
        QCOMPARE(seen.size(), roundLength);
        QCOMPARE(state.history.count.value(), roundLength);

        // The pick after a full round wipes the history and records only its own landing.
        drawPick(state, source, redraws);
        QCOMPARE(state.history.count.value(), 1);
    }
}

void TestDraw::clockSourceNeverRepeatsOnAStillClock()
{
    // Back-to-back draws happen within the clock's resolution; each must still be fresh.
    ClockSeededSource source;
    // -1 lies outside [0, 1), so the first value can never count as a repeat.
    float previous = -1.0f;
    int repeats = 0;
    for (int i = 0; i < 100'000; ++i) {
        // Each value is taken right after a reseed, as every draw does, so a reseed within one
        // clock tick must not start the same sequence again.
        source.reseed();
        const float value = source.next();
        QVERIFY(value >= 0.0f && value < 1.0f);
        if (value == previous)
            ++repeats;
        previous = value;
    }
    // A stuck generator repeats every time; chance alone repeats about once in 170 runs of this.
    QVERIFY2(repeats < 5, qPrintable(QString::number(repeats)));
}

QTEST_APPLESS_MAIN(TestDraw)
#include "tst_draw.moc"
