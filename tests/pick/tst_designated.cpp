/*
 * Tests a designated pick, where digits typed into the view's chosen-number field decide where the
 * count stops instead of the drawn steps. PickDriver runs the controller on a virtual clock. Each
 * test sets chosenNumber before or during a pick and checks the captions counted, the timers
 * ticked and the history kept. The last two tests cover filterNumberKey, which zeroes key codes
 * other than ASCII digits, backspace and carriage return, and keepDigits, which strips every other
 * character from text.
 */
#include "PickDriver.h"

#include "pick/NumberKeys.h"

#include <QTest>

class TestDesignated : public QObject
{
    Q_OBJECT

private slots:
    void stopsOnTheTypedNumber_data();
    void stopsOnTheTypedNumber();
    void clearingMidCountHandsBackToTheRandomLanding();
    void unreachableNumberKeepsCountingWithoutEnding_data();
    void unreachableNumberKeepsCountingWithoutEnding();
    void keyPressKeepsDigitsBackspaceAndReturn_data();
    void keyPressKeepsDigitsBackspaceAndReturn();
    void otherRoutesKeepDigitsOnly();
};

void TestDesignated::stopsOnTheTypedNumber_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QList<int>>("steps"); // of the random picks before
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("counted");
    QTest::addColumn<QList<int>>("history"); // after the designated pick

    // In a class of 40, 44 steps land on 5 and 46 on 7.
    QTest::newRow("5 to 7 shows 6 and 7")
        << 40 << QList{44} << "7" << QStringList{"6", "7"} << QList{5};
    // From 7, a typed 7 is reached only after a full round: 8 to 40, then 1 to 7, forty captions.
    QTest::newRow("7 to 7 runs once round the class")
        << 40 << QList{46} << "7" << numbers(8, 40) + numbers(1, 7) << QList{7};
    // Leading zeros vanish once the text is read as a number, so 007 stops on 7.
    QTest::newRow("leading zeros 007 stop on 7")
        << 40 << QList{44} << "007" << QStringList{"6", "7"} << QList{5};
    QTest::newRow("next number stops after one tick")
        << 40 << QList{44} << "6" << QStringList{"6"} << QList{5};
    // Three one-step picks in a class of 3 land on 2, 1 and 3 and fill the history. The press with
    // 2 typed wipes it, and the designated pick adds nothing; the count from 3 shows 1 then 2.
    QTest::newRow("a press that wiped a full history leaves it empty")
        << 3 << QList{1, 1, 1} << "2" << QStringList{"1", "2"} << QList<int>();
}

void TestDesignated::stopsOnTheTypedNumber()
{
    QFETCH(int, classSize);
    QFETCH(QList<int>, steps);
    QFETCH(QString, typed);
    QFETCH(QStringList, counted);
    QFETCH(QList<int>, history);

    PickDriver driver(classSize);
    for (int each : steps)
        driver.pickWithSteps(each);
    QCOMPARE(driver.history().size(), steps.size()); // in a class of 3, a full history

    auto &rig = driver.rig;
    // Captions and the tick log are cleared so only the designated pick's count is compared.
    rig.view.numberCaptions.clear();
    rig.clock.clearLog();
    rig.view.chosenNumber = typed;
    driver.pickWithSteps(steps.last()); // drawn, but the typed number decides

    QCOMPARE(rig.view.numberCaptions, counted);
    // There is one Count tick per caption: the count ends on the tick that shows the typed number,
    // without a random pick's extra finishing tick.
    QCOMPARE(rig.clock.ticksOf(TimerId::Count), counted.size());
    QCOMPARE(rig.view.numberColour, Colours::resultRed);
    QCOMPARE(rig.view.nameCaption, ClassFolder::nameOf(counted.last().toInt()));
    // The typed number is cleared once used.
    QCOMPARE(rig.view.chosenNumber, QString());
    // A designated pick takes no turn, so history keeps only the random picks.
    QCOMPARE(driver.history(), history);
    // The slot just past the recorded turns reads 0; after the wipe in the class-of-3 row, that is
    // slot 0.
    QCOMPARE(rig.controller.state().history.numbers[history.size()].value(), 0);
}

void TestDesignated::clearingMidCountHandsBackToTheRandomLanding()
{
    PickDriver driver(40);
    driver.pickWithSteps(44); // lands on 5
    auto &rig = driver.rig;
    rig.view.numberCaptions.clear();
    rig.view.chosenNumber = QStringLiteral("30");
    // Ten drawn steps from 5 would land on 16.
    driver.scriptSteps(10);
    rig.controller.pickButtonClicked();
    // These three ticks show 6, 7 and 8 on the way towards 30.
    for (int tick = 0; tick < 3; ++tick)
        rig.clock.step();
    rig.view.chosenNumber.clear(); // backspace

    rig.clock.runUntil([&] { return rig.view.pickButtonVisible; });
    // The count makes the random pick's eleven advances in all and lands where it was drawn.
    QCOMPARE(rig.view.numberCaptions, numbers(6, 16));
    // Once cleared, it finishes as a random pick, which takes a turn, so 16 joins 5.
    QCOMPARE(driver.history(), (QList<int>{5, 16}));
}

void TestDesignated::unreachableNumberKeepsCountingWithoutEnding_data()
{
    QTest::addColumn<QString>("typed");
    // Each value here can never appear as a caption, so the stop never comes.
    QTest::newRow("zero is never shown") << "0";
    QTest::newRow("beyond the class size") << "41";
    QTest::newRow("too many digits to convert") << QString(400, u'9');
}

void TestDesignated::unreachableNumberKeepsCountingWithoutEnding()
{
    QFETCH(QString, typed);

    PickDriver driver(40);
    auto &rig = driver.rig;
    rig.view.chosenNumber = typed;
    driver.scriptSteps(10);
    rig.controller.pickButtonClicked();
    // Well past the 32767 ticks after which a 16-bit tick counter would overflow.
    QCOMPARE(rig.clock.runUntil([] { return false; }, 40'000), 40'000);
    // An unreachable number is no error: the pick does not end and no dialog appears.
    QVERIFY(!rig.controller.ended());
    QCOMPARE(rig.dialog.texts, QStringList());
    QVERIFY(rig.clock.isEnabled(TimerId::Count));

    // Clearing falls back to the drawn steps, long since passed, so the next tick finishes without
    // advancing and hands over to Flash.
    rig.view.chosenNumber.clear();
    const QString shown = rig.view.numberCaption;
    rig.clock.step();
    QCOMPARE(rig.view.numberCaption, shown);
    QVERIFY(!rig.clock.isEnabled(TimerId::Count));
    QVERIFY(rig.clock.isEnabled(TimerId::Flash));
}

void TestDesignated::keyPressKeepsDigitsBackspaceAndReturn_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("kept");

    QTest::newRow("digit 0") << int('0') << true;
    QTest::newRow("digit 9") << int('9') << true;
    QTest::newRow("backspace edits the number") << 8 << true;
    QTest::newRow("carriage return starts the pick") << 13 << true;
    QTest::newRow("letter") << int('a') << false;
    QTest::newRow("blank") << int(' ') << false;
    QTest::newRow("minus sign") << int('-') << false;
    QTest::newRow("decimal point") << int('.') << false;
    QTest::newRow("slash just below 0") << int('/') << false;
    QTest::newRow("colon just above 9") << int(':') << false;
    // U+FF11 held in a signed 16-bit key comes out as -239, so the filter must refuse a negative
    // code too.
    QTest::newRow("full-width digit") << 0xFF11 - 0x10000 << false;
}

void TestDesignated::keyPressKeepsDigitsBackspaceAndReturn()
{
    QFETCH(int, code);
    QFETCH(bool, kept);

    // filterNumberKey edits the key in place and sets a refused code to 0.
    Int16 key{qint16(code)};
    filterNumberKey(key);
    QCOMPARE(key.value(), kept ? code : 0);
}

void TestDesignated::otherRoutesKeepDigitsOnly()
{
    // The full-width ３, the letter, the blank and the minus are dropped; only ASCII 0 to 9
    // survive.
    QCOMPARE(keepDigits(u"1a2 ３-4"), QStringLiteral("124"));
    QCOMPARE(keepDigits(u"七"), QString());
}

QTEST_GUILESS_MAIN(TestDesignated)
#include "tst_designated.moc"
