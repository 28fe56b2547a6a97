#include "PickDriver.h"

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPick : public QObject
{
    Q_OBJECT

private slots:
    void randomPickCountsThenReveals();
    void nameIsOnScreenBeforeTheButtonReturns();
    void countContinuesFromTheLastNumberAndWraps();
    void classOfOneAlwaysShowsOne();
    void rosterGoneAtRevealShowsOneDialog();
    void pickTellsWhatTheClassSees_data();
    void pickTellsWhatTheClassSees();
};

void TestPick::randomPickCountsThenReveals()
{
    PickDriver driver(40);
    const VirtualClock &clock = driver.rig.clock;
    const FakeView &view = driver.rig.view;
    driver.scriptSteps(10);
    driver.rig.controller.pickButtonClicked();
    QCOMPARE(view.pickButtonVisible, false);
    QCOMPARE(view.pickButtonEnabled, false);
    QCOMPARE(view.numberLeftTwips, 1900);
    QCOMPARE(view.numberColour, Colours::countingGrey);
    QCOMPARE(view.headingCaption, QStringLiteral("The Lucky Number is:"));
    QCOMPARE(view.nameCaption, QString());
    QVERIFY(clock.isEnabled(TimerId::Count));
    QCOMPARE(driver.history(), QList<int>{11});

    driver.rig.clock.runUntil([&] { return view.pickButtonVisible; });
    // drawnSteps + 1 advances, the finish on the next tick; 27 slide ticks; 7 flash ticks.
    QCOMPARE(clock.ticksOf(TimerId::Count), 12);
    QCOMPARE(view.numberCaptions, numbers(1, 11));
    QCOMPARE(clock.ticksOf(TimerId::Slide), 27);
    QCOMPARE(clock.ticksOf(TimerId::Flash), 7);
    QCOMPARE(view.backgroundHistory,
             (QList<Colour>{Colours::black, Colours::white, Colours::black, Colours::white,
                            Colours::black, Colours::white}));
    QVERIFY(!clock.anyEnabled());

    QCOMPARE(view.backgroundColour, Colours::white);
    QCOMPARE(view.numberColour, Colours::resultRed);
    QCOMPARE(view.numberLeftTwips, 600);
    QCOMPARE(view.numberCaption, QStringLiteral("11"));
    QCOMPARE(view.headingCaption, QStringLiteral("The Lucky Student is:"));
    QCOMPARE(view.nameCaption, ClassFolder::nameOf(11));
    QVERIFY(view.pickButtonVisible);
    QVERIFY(view.pickButtonEnabled);
    QCOMPARE(driver.rig.controller.state().blackBackground, false);
    QCOMPARE(driver.rig.dialog.texts, QStringList());
}

void TestPick::nameIsOnScreenBeforeTheButtonReturns()
{
    PickDriver driver(40);
    driver.pickWithSteps(49);
    // The tick that brought the button back found the name already there.
    QCOMPARE(driver.rig.view.nameCaption, ClassFolder::nameOf(10));
    QVERIFY(!driver.rig.clock.anyEnabled());
}

void TestPick::countContinuesFromTheLastNumberAndWraps()
{
    PickDriver driver(5);
    driver.pickWithSteps(4);
    QCOMPARE(driver.rig.view.numberCaptions, numbers(1, 5));

    driver.rig.view.numberCaptions.clear();
    driver.pickWithSteps(2);
    QCOMPARE(driver.rig.view.numberCaptions, (QStringList{"1", "2", "3"}));
    QCOMPARE(driver.rig.view.nameCaption, ClassFolder::nameOf(3));
    QCOMPARE(driver.history(), (QList<int>{5, 3}));
}

void TestPick::classOfOneAlwaysShowsOne()
{
    PickDriver driver(1);
    for (int steps : {1, 0, 1}) {
        driver.rig.view.numberCaptions.clear();
        driver.rig.clock.clearLog();
        driver.pickWithSteps(steps);
        QCOMPARE(driver.rig.view.numberCaptions, QStringList(steps + 1, QStringLiteral("1")));
        QCOMPARE(driver.rig.clock.ticksOf(TimerId::Count), steps + 2);
        QCOMPARE(driver.rig.view.nameCaption, ClassFolder::nameOf(1));
        QCOMPARE(driver.history(), QList<int>{1});
    }
}

void TestPick::rosterGoneAtRevealShowsOneDialog()
{
    PickDriver driver(40);
    driver.pickWithSteps(10);
    QVERIFY(driver.folder.removeRoster());

    driver.pickWithSteps(12);
    auto &rig = driver.rig;
    QCOMPARE(rig.dialog.texts.size(), 1);
    QVERIFY(rig.dialog.texts.first().contains(QStringLiteral("(Function GetStudentInfo)")));
    QCOMPARE(rig.dialog.endRequests, 1);
    QCOMPARE(rig.dialog.lastStatus, 1);
    QVERIFY(rig.controller.ended());
    QVERIFY(!rig.clock.anyEnabled());

    // Nothing runs after the end: not the button, not a stray tick.
    rig.controller.pickButtonClicked();
    rig.controller.timerTicked(TimerId::Flash);
    QVERIFY(!rig.view.pickButtonVisible);
    QCOMPARE(rig.dialog.texts.size(), 1);
}

void TestPick::pickTellsWhatTheClassSees_data()
{
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("tookTurn");

    const QStringList roster{u"1\t甲"_s, u"2\t乙\t注音"_s, u"3\t丙"_s};
    QTest::newRow("a random pick takes a turn and tells the whole roster line")
        << roster << QString() << 2 << QStringList{u"2"_s, u"乙"_s, u"注音"_s} << true;
    QTest::newRow("a chosen number tells its name yet takes no turn")
        << roster << u"3"_s << 3 << QStringList{u"3"_s, u"丙"_s} << false;
    QTest::newRow("a number the roster lacks tells no name and shows none, not the last one")
        << QStringList{u"1\t甲"_s, u"3\t丙"_s, u"4\t丁"_s} << QString() << 2 << QStringList()
        << true;
}

void TestPick::pickTellsWhatTheClassSees()
{
    QFETCH(QStringList, roster);
    QFETCH(QString, chosen);
    QFETCH(int, number);
    QFETCH(QStringList, fields);
    QFETCH(bool, tookTurn);

    PickDriver driver(3, roster);
    QList<PickedStudent> told;
    QStringList shownWhenTold;
    driver.rig.controller.addPickListener([&](const PickedStudent &picked) {
        told.append(picked);
        shownWhenTold.append(driver.rig.view.nameCaption);
    });
    driver.rig.view.nameCaption = u"earlier name"_s;
    driver.rig.view.chosenNumber = chosen;
    driver.scriptSteps(1);
    driver.rig.controller.pickButtonClicked();
    QVERIFY(driver.rig.controller.picking());
    driver.rig.clock.runUntil([&] { return driver.rig.view.pickButtonVisible; });
    QVERIFY(!driver.rig.controller.picking());

    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].number, number);
    QCOMPARE(told[0].fields, fields);
    QCOMPARE(told[0].name, fields.value(1));
    QCOMPARE(told[0].tookTurn, tookTurn);
    // Told once the class sees the name, never before.
    QCOMPARE(shownWhenTold, QStringList{fields.value(1)});
}

QTEST_GUILESS_MAIN(TestPick)
#include "tst_pick.moc"
