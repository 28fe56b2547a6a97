/*
 * Tests the pick controller through PickDriver and Rig. A random pick counts up on the Count
 * timer, slides the number on Slide, flashes the background on Flash, then reveals number and name
 * and brings back the pick button. Single picks check captions, timer ticks, colours, positions
 * and history, and a roster removed before the reveal must end the program with one dialog.
 * Listeners must be told only once the name is on screen. GroupRig, a seven-student class with
 * absences and earlier picks, is used to check group turns, rounds, saved turns, member
 * replacement and closing the group.
 */
#include "PickDriver.h"
#include "SeededSource.h"

#include "pick/Texts.h"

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
    void groupPick_data();
    void groupPick();
    void groupMemberReplaced_data();
    void groupMemberReplaced();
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
    // The drawn number enters the history at the click, before any count tick: 10 steps from the
    // start land on 11.
    QCOMPARE(driver.history(), QList<int>{11});

    driver.rig.clock.runUntil([&] { return view.pickButtonVisible; });
    // drawnSteps + 1 advances, the finish on the next tick; 27 slide ticks; 7 flash ticks.
    QCOMPARE(clock.ticksOf(TimerId::Count), 12);
    QCOMPARE(view.numberCaptions, numbers(1, 11));
    QCOMPARE(clock.ticksOf(TimerId::Slide), 27);
    QCOMPARE(clock.ticksOf(TimerId::Flash), 7);
    // Seven Flash ticks record six background changes, alternating and ending on white.
    QCOMPARE(view.backgroundHistory,
             (QList<Colour>{Colours::black, Colours::white, Colours::black, Colours::white,
                            Colours::black, Colours::white}));
    QVERIFY(!clock.anyEnabled());

    QCOMPARE(view.backgroundColour, Colours::white);
    QCOMPARE(view.numberColour, Colours::resultRed);
    // The slide has moved the number from 1900 to 600 twips.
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
    // 49 steps make 50 advances from the start, landing on 10 in a class of 40.
    driver.pickWithSteps(49);
    // The tick that brought the button back found the name already there.
    QCOMPARE(driver.rig.view.nameCaption, ClassFolder::nameOf(10));
    QVERIFY(!driver.rig.clock.anyEnabled());
}

void TestPick::countContinuesFromTheLastNumberAndWraps()
{
    PickDriver driver(5);
    // Four steps make five advances, 1 to 5, ending on 5.
    driver.pickWithSteps(4);
    QCOMPARE(driver.rig.view.numberCaptions, numbers(1, 5));

    driver.rig.view.numberCaptions.clear();
    // From 5, three advances wrap round to show 1, 2 and 3.
    driver.pickWithSteps(2);
    QCOMPARE(driver.rig.view.numberCaptions, (QStringList{"1", "2", "3"}));
    QCOMPARE(driver.rig.view.nameCaption, ClassFolder::nameOf(3));
    QCOMPARE(driver.history(), (QList<int>{5, 3}));
}

void TestPick::classOfOneAlwaysShowsOne()
{
    PickDriver driver(1);
    // Each pick shows steps + 1 captions, all 1, and takes steps + 2 Count ticks, the last one
    // finishing; with 0 steps that is one caption and two ticks. Each press wipes the full
    // history, so it holds only 1.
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
    // The roster file goes between picks, so the second reveal cannot read the name.
    QVERIFY(driver.folder.removeRoster());

    driver.pickWithSteps(12);
    auto &rig = driver.rig;
    QCOMPARE(rig.dialog.texts.size(), 1);
    QVERIFY(rig.dialog.texts.first().contains(QStringLiteral("(Function GetStudentInfo)")));
    QCOMPARE(rig.dialog.endRequests, 1);
    // Exactly one end request is made, with status 1, and every timer is stopped.
    QCOMPARE(rig.dialog.lastStatus, 1);
    QVERIFY(rig.controller.ended());
    QVERIFY(!rig.clock.anyEnabled());

    // Nothing runs after the end: not the button, not a stray tick.
    rig.controller.pickButtonClicked();
    // Neither a click nor a late Flash tick after the end shows the button or adds a dialog.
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

    // Roster lines are tab-separated; the second line's third field is told back as the third
    // entry of fields.
    const QStringList roster{u"1\t甲"_s, u"2\t乙\t注音"_s, u"3\t丙"_s};
    // One scripted step makes two advances from the start and lands on 2.
    QTest::newRow("a random pick takes a turn and tells the whole roster line")
        << roster << QString() << 2 << QStringList{u"2"_s, u"乙"_s, u"注音"_s} << true;
    QTest::newRow("a chosen number tells its name yet takes no turn")
        << roster << u"3"_s << 3 << QStringList{u"3"_s, u"丙"_s} << false;
    // Number 2 is missing from this roster, so fields is empty and the caption set to earlier name
    // is cleared rather than kept.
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
    // The listener records the name caption at the moment it is called, which shows whether the
    // name was displayed first.
    driver.rig.controller.addPickListener([&](const PickedStudents &picked) {
        told.append(picked);
        shownWhenTold.append(driver.rig.view.nameCaption);
    });
    driver.rig.view.nameCaption = u"earlier name"_s;
    driver.rig.view.chosenNumber = chosen;
    driver.scriptSteps(1);
    driver.rig.controller.pickButtonClicked();
    QVERIFY(driver.rig.controller.picking());
    driver.rig.clock.runUntil([&] { return driver.rig.view.pickButtonVisible; });
    // picking() holds from the click until the button returns.
    QVERIFY(!driver.rig.controller.picking());

    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].number, number);
    QCOMPARE(told[0].fields, fields);
    QCOMPARE(told[0].name, fields.value(1));
    QCOMPARE(told[0].tookTurn, tookTurn);
    // Told once the class sees the name, never before.
    QCOMPARE(shownWhenTold, QStringList{fields.value(1)});
}

// A class of seven, some absent, after some single picks: a group picked on a seeded source.
struct GroupRig
{
    // Settings are loaded first, then absences are toggled, then single picks are made, so the
    // picks already skip absent students.
    GroupRig(const QList<int> &absent, int singlePicks) : folder(7), rig(quint32(20261213))
    {
        // Turns kept, so that each group's are seen saved at once.
        folder.writeSettings("File=" + folder.rosterPath().toUtf8()
                             + "\r\nMaxClassNo=7\r\nRemember=1\r\n");
        rig.controller.load(folder.settingsPath());
        for (int number : absent)
            rig.controller.toggleAbsent(number);
        for (int i = 0; i < singlePicks; ++i)
            pick(rig);
    }
    ClassFolder folder;
    Rig<SeededSource> rig;
};

void TestPick::groupPick_data()
{
    QTest::addColumn<QList<int>>("absent");
    QTest::addColumn<int>("singlePicks");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("kept"); // members, from the last, whose turns the new round holds

    QTest::newRow("three different students, each a turn") << QList<int>{} << 0 << QString() << 3;
    QTest::newRow("the round runs out inside the group: the rest from a new round, none twice")
        << QList<int>{} << 6 << QString() << 2;
    QTest::newRow("absent students are never drawn")
        << QList<int>{2, 3, 4, 5} << 0 << QString() << 3;
    QTest::newRow("typed digits make the first member, who takes no turn")
        << QList<int>{} << 2 << u"5"_s << 2;
}

void TestPick::groupPick()
{
    QFETCH(QList<int>, absent);
    QFETCH(int, singlePicks);
    QFETCH(QString, chosen);
    QFETCH(int, kept);

    GroupRig group(absent, singlePicks);
    Rig<SeededSource> &rig = group.rig;
    const QList<int> before = historyOf(rig.controller.state());
    rig.view.chosenNumber = chosen;
    pickGroup(rig, 3);

    const QList<int> members = numbersOf(rig.controller.group());
    QCOMPARE(rig.view.shownGroup, rig.controller.group());
    QCOMPARE(QSet<int>(members.begin(), members.end()).size(), 3);
    for (int number : members)
        QVERIFY(!absent.contains(number));
    // Without a new round, no one drawn had a turn before.
    const bool newRound = before.size() + kept > 7 - absent.size();
    // Only the kept members are checked; after a new round they may repeat earlier turns.
    for (int number : members.mid(3 - kept))
        QVERIFY(newRound || !before.contains(number));
    if (!chosen.isEmpty())
        QCOMPARE(members[0], chosen.toInt());
    // Only a typed first member takes no turn.
    QCOMPARE(rig.controller.group()[0].tookTurn, chosen.isEmpty());
    QCOMPARE(rig.view.numberCaption, QString::number(members[0]));
    QCOMPARE(rig.view.headingCaption, Texts::luckyStudents());
    // With 5 typed after two picks, the history is those two turns followed by members 1 and 2.
    QCOMPARE(historyOf(rig.controller.state()),
             (newRound ? QList<int>() : before) + members.mid(3 - kept));
    // With Remember=1 the saved turns already match the history right after the group.
    QCOMPARE(group.folder.savedTurns(), historyOf(rig.controller.state()));
}

void TestPick::groupMemberReplaced_data()
{
    QTest::addColumn<QList<int>>("absent");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("the replaced student keeps their turn; the new one takes one")
        << QList<int>{} << true;
    // With 1 to 4 absent, the group holds 5, 6 and 7, leaving no one to swap in.
    QTest::newRow("no one else present: the group stays as it is")
        << QList<int>{1, 2, 3, 4} << false;
}

void TestPick::groupMemberReplaced()
{
    QFETCH(QList<int>, absent);
    QFETCH(bool, replaced);

    GroupRig group(absent, 0);
    Rig<SeededSource> &rig = group.rig;
    pickGroup(rig, 3);
    const QList<int> before = numbersOf(rig.controller.group());
    QList<PickedStudents> told;
    rig.controller.addPickListener([&](const PickedStudents &picked) { told.append(picked); });

    // Index 1 is the middle member; the return value tells whether anyone was swapped in.
    QCOMPARE(rig.controller.replaceGroupMember(1), replaced);
    const QList<int> after = numbersOf(rig.controller.group());
    const QList<int> history = historyOf(rig.controller.state());
    if (!replaced) {
        QCOMPARE(after, before);
        QCOMPARE(history, before);
        QVERIFY(told.isEmpty());
    } else {
        QCOMPARE(after.size(), 3);
        QVERIFY(!before.contains(after[1]));
        QCOMPARE((QList<int>{after[0], after[2]}), (QList<int>{before[0], before[2]}));
        // The replaced member's turn leaves the history, and the newcomer's turn is added at the
        // end.
        QCOMPARE(history, (QList<int>{before[0], before[2], after[1]}));
        QCOMPARE(told.size(), 1);
        // Listeners are told only of the newcomer.
        QCOMPARE(numbersOf(told[0]), QList<int>{after[1]});
        QCOMPARE(rig.view.shownGroup, rig.controller.group());
    }

    // Esc: the window as after a pick of the first member, and the next count goes on from it.
    rig.controller.closeGroup();
    QVERIFY(rig.view.shownGroup.isEmpty());
    // closeGroup shows the first member as a single pick would and sets currentNumber to it, so
    // the next count starts after it.
    QCOMPARE(rig.view.numberCaption, QString::number(after[0]));
    QCOMPARE(rig.view.nameCaption, ClassFolder::nameOf(after[0]));
    QCOMPARE(rig.view.headingCaption, Texts::luckyStudent());
    QCOMPARE(rig.controller.state().currentNumber.value(), after[0]);
}

QTEST_GUILESS_MAIN(TestPick)
#include "tst_pick.moc"
