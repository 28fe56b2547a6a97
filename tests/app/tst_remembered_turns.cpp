// Turns kept in the class folder between runs: the round goes on after a restart, a turn is the
// student shown, every student shown is a row of the history, which is only ever added to, and
// nothing is written for a class that does not ask.
#include "Listing.h"
#include "RememberedClass.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRememberedTurns : public QObject
{
    Q_OBJECT

private slots:
    void roundGoesOnAfterARestart();
    void turnIsTheStudentShown_data();
    void turnIsTheStudentShown();
    void withoutRememberNothingIsWritten_data();
    void withoutRememberNothingIsWritten();
    void smallerClassKeepsTheOthersTurns();
    void savedTurnsAfterTwoPicks_data();
    void savedTurnsAfterTwoPicks();
    void absentMarksKeptForTheirDay();
    void everyStudentShownIsARow_data();
    void everyStudentShownIsARow();
};

// Five picks, a restart, then the rest of the class: everyone once before anyone twice.
void TestRememberedTurns::roundGoesOnAfterARestart()
{
    RememberedClass cls;
    QList<int> firstRun;
    {
        SeededRig rig(1u);
        start(rig, cls);
        for (int i = 0; i < 5; ++i)
            pick(rig);
        firstRun = historyOf(rig.controller.state());
        QCOMPARE(savedTurns(cls), firstRun);
    }
    QVERIFY(!QFile::exists(cls.lockPath()));

    SeededRig rig(2u);
    start(rig, cls);
    QVERIFY(!rig.controller.ended());
    QCOMPARE(historyOf(rig.controller.state()), firstRun);
    QSet<int> picked(firstRun.begin(), firstRun.end());
    for (int i = 0; i < 35; ++i) {
        pick(rig);
        picked.insert(rig.controller.state().currentNumber.value());
    }
    QCOMPARE(picked.size(), 40);
    QCOMPARE(savedTurns(cls).size(), 40);
}

void TestRememberedTurns::turnIsTheStudentShown_data()
{
    QTest::addColumn<QString>("chosen"); // cleared after the ticks, if any
    QTest::addColumn<int>("countTicks"); // 0: until the flash; then the window closes
    QTest::newRow("window closed during the count: no turn") << QString() << 3;
    QTest::newRow("window closed in the flash before the name: no turn") << QString() << 0;
    QTest::newRow("digits cleared during the count: the number shown is the turn") << u"99"_s << 3;
}

// A student has had a turn when the class has seen the name, and it is the student shown.
void TestRememberedTurns::turnIsTheStudentShown()
{
    QFETCH(QString, chosen);
    QFETCH(int, countTicks);
    RememberedClass cls;
    SeededRig rig;
    start(rig, cls);
    pick(rig);
    const QList<int> before = savedTurns(cls);
    rig.view.chosenNumber = chosen;
    rig.clock.clearLog();
    rig.controller.pickButtonClicked();
    rig.clock.runUntil([&] {
        return countTicks ? rig.clock.ticksOf(TimerId::Count) == countTicks
                          : rig.clock.isEnabled(TimerId::Flash);
    });
    QCOMPARE(savedTurns(cls), before);
    if (chosen.isEmpty())
        return;
    rig.view.chosenNumber.clear();
    rig.clock.runUntil([&] { return rig.view.pickButtonVisible; });
    const int shown = rig.controller.state().currentNumber.value();
    QCOMPARE(rig.view.numberCaption, QString::number(shown));
    QCOMPARE(savedTurns(cls), before + QList<int>{shown});
    QCOMPARE(historyOf(rig.controller.state()), savedTurns(cls));
}

void TestRememberedTurns::withoutRememberNothingIsWritten_data()
{
    QTest::addColumn<QByteArray>("remember");
    QTest::newRow("no Remember line") << QByteArray();
    QTest::newRow("Remember=0") << QByteArray("Remember=0\r\n");
    QTest::newRow("Remember after the roster and class size only")
        << QByteArray("; Remember=1 is not a key\r\n");
}

void TestRememberedTurns::withoutRememberNothingIsWritten()
{
    QFETCH(QByteArray, remember);
    RememberedClass cls(remember);
    const QStringList before = cls.files();
    SeededRig rig;
    start(rig, cls);
    for (int i = 0; i < 3; ++i)
        pick(rig);
    rig.controller.toggleAbsent(4);
    QVERIFY(!rig.controller.ended());
    QVERIFY(!rig.controller.remembersTurns());
    QCOMPARE(cls.files(), before);
}

// MaxClassNo lowered, for a student who left or by a typo: the numbers above the class are left
// out of the round, but a pick does not erase them.
void TestRememberedTurns::smallerClassKeepsTheOthersTurns()
{
    RememberedClass cls("Remember=1\r\n", 4);
    cls.writeTurns(turnsHeader + "Absent on 2026-03-09: 2 41\r\n3\r\n25\r\n37\r\n");
    SeededRig rig;
    start(rig, cls);
    QVERIFY(!rig.controller.ended());
    QCOMPARE(historyOf(rig.controller.state()), QList<int>{3});
    QCOMPARE(rig.controller.state().absent, QSet<qint16>{2});
    pick(rig);
    QCOMPARE(savedTurns(cls), (QList<int>{25, 37, 3, rig.controller.state().currentNumber.value()}));
    QVERIFY(cls.turnsBytes().contains("Absent on 2026-03-09: 2 41\r\n"));
}

void TestRememberedTurns::savedTurnsAfterTwoPicks_data()
{
    QTest::addColumn<bool>("newRound"); // else a pick of number 7, typed
    QTest::newRow("a designated pick leaves the saved turns") << false;
    QTest::newRow("a new round clears the saved turns") << true;
}

void TestRememberedTurns::savedTurnsAfterTwoPicks()
{
    QFETCH(bool, newRound);
    RememberedClass cls;
    SeededRig rig;
    start(rig, cls);
    pick(rig);
    pick(rig);
    const QList<int> before = savedTurns(cls);
    QCOMPARE(before.size(), 2);
    if (newRound) {
        rig.controller.startNewRound();
    } else {
        rig.view.chosenNumber = u"7"_s;
        pick(rig);
        QCOMPARE(rig.controller.state().currentNumber.value(), 7);
    }
    QCOMPARE(savedTurns(cls), newRound ? QList<int>{} : before);
    QCOMPARE(historyOf(rig.controller.state()), savedTurns(cls));
}

void TestRememberedTurns::absentMarksKeptForTheirDay()
{
    RememberedClass cls;
    {
        SeededRig rig;
        start(rig, cls);
        QCOMPARE(rig.controller.toggleAbsent(5), AbsentToggle::MarkedAbsent);
        QCOMPARE(rig.controller.toggleAbsent(9), AbsentToggle::MarkedAbsent);
        QVERIFY(cls.turnsBytes().contains("Absent on 2026-03-09: 5 9\r\n"));
    }
    {
        SeededRig rig;
        start(rig, cls, monday);
        QCOMPARE(rig.controller.state().absent, (QSet<qint16>{5, 9}));
        QCOMPARE(rig.controller.classList().at(4).status, TurnStatus::Absent);
    }
    SeededRig rig;
    start(rig, cls, monday.addDays(1));
    QCOMPARE(rig.controller.state().absent, QSet<qint16>{});
}

void TestRememberedTurns::everyStudentShownIsARow_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file yet
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("groupSize");   // 0: one student
    QTest::addColumn<QByteArray>("kept"); // what comes before this run's rows
    const QByteArray earlier = historyHeader + "2026-03-06,14:00,3,\"Lee, \"\"Nan\"\"\"\r\n";
    const QByteArray cutOff = earlier + "2026-03-06,14:01,1";
    QTest::newRow("a random pick after another") << QByteArray() << QString() << 0 << historyHeader;
    QTest::newRow("a typed number, though it takes no turn")
        << QByteArray() << u"7"_s << 0 << historyHeader;
    QTest::newRow("each member of a group, in order")
        << QByteArray() << QString() << 3 << historyHeader;
    QTest::newRow("earlier rows kept byte for byte, no second heading")
        << earlier << QString() << 0 << earlier;
    QTest::newRow("a row cut off by a crash: a fresh line first")
        << cutOff << QString() << 0 << cutOff + "\r\n";
}

void TestRememberedTurns::everyStudentShownIsARow()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, chosen);
    QFETCH(int, groupSize);
    QFETCH(QByteArray, kept);
    RememberedClass cls;
    if (!before.isNull())
        writeFile(cls.historyPath(), before);
    SeededRig rig;
    start(rig, cls);
    pick(rig);
    QList<int> shown{rig.controller.state().currentNumber.value()};
    rig.view.chosenNumber = chosen;
    if (groupSize) {
        pickGroup(rig, groupSize);
        shown += numbersOf(rig.controller.group());
    } else {
        pick(rig);
        shown.append(rig.controller.state().currentNumber.value());
    }
    QCOMPARE(cls.historyBytes(), kept + historyRows(shown));
    // The class list counts every row but a cut-off one, and names the latest day.
    for (const ClassListEntry &entry : rig.controller.classList()) {
        const int earlier = entry.number == 3 && !before.isNull() ? 1 : 0;
        QCOMPARE(entry.picks, int(shown.count(entry.number)) + earlier);
        QCOMPARE(entry.lastPicked,
                 shown.contains(entry.number) ? monday
                     : earlier                ? QDate(2026, 3, 6)
                                              : QDate());
    }
}

QTEST_GUILESS_MAIN(TestRememberedTurns)
#include "tst_remembered_turns.moc"
