/*
 * Soak tests that drive thousands of picks through a rig of fakes and check the controller's state
 * after each one. One test mixes random picks with typed numbers, across class sizes on either
 * side of a 99-entry history cap, and predicts each new history from the one before it. The other
 * picks whole groups and checks that their members, taken in order, fill whole rounds of the
 * students present. Both require that no error dialog appears.
 */
#include "ClassFolder.h"
#include "Listing.h"
#include "Rig.h"
#include "SeededSource.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

// A file's content and modification time, compared before and after a run to show that the run
// left the file as it was.
struct FileSnapshot
{
    QByteArray bytes;
    QDateTime modified;

    static FileSnapshot of(const QString &path)
    {
        QFile file(path);
        // An unreadable file gives an empty snapshot, so two failed reads compare equal.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return {file.readAll(), QFileInfo(path).lastModified()};
    }
    bool operator==(const FileSnapshot &) const = default;
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void manyPicksKeepTheHistorySound_data();
    void manyPicksKeepTheHistorySound();
    void manyGroupsNeverRepeatWithinOne_data();
    void manyGroupsNeverRepeatWithinOne();
};

void TestSoak::manyPicksKeepTheHistorySound_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("picks");

    // 10,000 picks in all, most of them on the sizes where wraps and wipes come often.
    QTest::newRow("class of 1") << 1 << 1000;
    QTest::newRow("class of 2") << 2 << 1500;
    QTest::newRow("class of 7") << 7 << 2000;
    QTest::newRow("class of 40") << 40 << 2500;
    QTest::newRow("class of 99: the largest that never repeats") << 99 << 1800;
    QTest::newRow("class of 150: wipes after 99") << 150 << 1200;
}

void TestSoak::manyPicksKeepTheHistorySound()
{
    QFETCH(int, classSize);
    QFETCH(int, picks);

    ClassFolder folder(classSize);
    // Taken before loading, so any write by the load or by the picks shows up in the comparison at
    // the end.
    const FileSnapshot settingsBefore = FileSnapshot::of(folder.settingsPath());
    const FileSnapshot rosterBefore = FileSnapshot::of(folder.rosterPath());

    Rig<SeededSource> rig{quint32(classSize)};
    rig.controller.load(folder.settingsPath());

    // Fixed seed, so the test's own choices of typed numbers repeat from run to run.
    QRandomGenerator choice(7);
    // History capacity is the whole class, up to 99. For a class of 150 it is 99, so once 99
    // numbers are recorded, the next random pick is expected to leave only itself in the history.
    const int capacity = qMin(classSize, 99);
    for (int i = 0; i < picks; ++i) {
        const QList<int> before = historyOf(rig.controller.state());
        const bool full = before.size() >= capacity;
        // About one pick in four types a number from 1 to classSize into the chosen-number box.
        const bool designated = choice.bounded(4) == 0;
        const int typed = 1 + int(choice.bounded(classSize));
        if (designated)
            rig.view.chosenNumber = QString::number(typed);

        pick(rig);
        QVERIFY2(!rig.controller.ended(), qPrintable(rig.dialog.texts.join(u'\n')));

        const int landed = rig.view.numberCaption.toInt();
        QCOMPARE(rig.view.nameCaption, ClassFolder::nameOf(landed));
        const QList<int> after = historyOf(rig.controller.state());
        // When the history was full before the pick, the expected history starts again from empty.
        const QList<int> kept = full ? QList<int>{} : before;
        if (designated) {
            QCOMPARE(landed, typed);
            QCOMPARE(after, kept);
        } else {
            // A random pick never repeats within a cycle, and it is recorded last.
            QVERIFY2(!kept.contains(landed), qPrintable(QStringLiteral("pick %1").arg(i)));
            QCOMPARE(after, kept + QList<int>{landed});
        }
        QCOMPARE(QSet<int>(after.begin(), after.end()).size(), after.size());
        // The slot just past the last recorded number must read 0.
        QCOMPARE(rig.controller.state().history.numbers[after.size()].value(), 0);
        QVERIFY(after.size() <= capacity);
    }

    QCOMPARE(rig.dialog.texts, QStringList());
    QVERIFY(FileSnapshot::of(folder.settingsPath()) == settingsBefore);
    QVERIFY(FileSnapshot::of(folder.rosterPath()) == rosterBefore);
}

void TestSoak::manyGroupsNeverRepeatWithinOne_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QList<int>>("absent");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("groups");

    QTest::newRow("class of 7, groups of 3: most rounds end inside a group")
        << 7 << QList<int>{} << 3 << 10000;
    QTest::newRow("class of 7 with 2 absent, groups of 4") << 7 << QList<int>{2, 6} << 4 << 2000;
    QTest::newRow("class of 40, groups of 6") << 40 << QList<int>{} << 6 << 1000;
}

// Every member is a turn: the members in order fall into whole rounds, each of them every
// student present once, however the groups straddle them.
void TestSoak::manyGroupsNeverRepeatWithinOne()
{
    QFETCH(int, classSize);
    QFETCH(QList<int>, absent);
    QFETCH(int, size);
    QFETCH(int, groups);

    ClassFolder folder(classSize);
    Rig<SeededSource> rig{quint32(classSize * 31 + size)};
    rig.controller.load(folder.settingsPath());
    for (int number : absent)
        rig.controller.toggleAbsent(number);
    // Ascending, which is the order a completed round is sorted into before the comparison.
    QList<int> present;
    for (int number = 1; number <= classSize; ++number) {
        if (!absent.contains(number))
            present.append(number);
    }

    QList<int> round;
    for (int i = 0; i < groups; ++i) {
        pickGroup(rig, size);
        const QList<int> members = numbersOf(rig.controller.group());
        QVERIFY2(QSet<int>(members.begin(), members.end()).size() == size,
                 qPrintable(QStringLiteral("group %1").arg(i)));
        for (int member : members) {
            round.append(member);
            // Example: in a class of 7 picked in groups of 3, the third group's first member
            // completes a round, and its other two members begin the next one.
            if (round.size() < present.size())
                continue;
            std::sort(round.begin(), round.end());
            QCOMPARE(round, present);
            round.clear();
        }
    }
    QCOMPARE(rig.dialog.texts, QStringList());
}

QTEST_GUILESS_MAIN(TestSoak)
#include "tst_soak.moc"
