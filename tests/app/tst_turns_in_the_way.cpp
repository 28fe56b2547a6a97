// A kept class whose files are in the way: damaged, unreadable or unwritable files and locks stop
// the start with what is wrong, a save that fails leaves the last good turns, two windows never
// share a class, and picks wait in memory while the history cannot be written.
#include "FileSizeLimit.h"
#include "FileTesting.h"
#include "HeldFile.h"
#include "Listing.h"
#include "RememberedClass.h"

#include "files/PlatformFiles.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What stands in the way besides the turns file's own bytes.
enum class Obstacle { None, ReadOnlyFolder, UnreadableFile, DanglingLink };

} // namespace

// Each slot makes its own RememberedClass and SeededRig, so no case sees files, locks or picks
// left by another; QtTest pairs every slot with the _data slot of the same name for its rows.
class TestTurnsInTheWay : public QObject
{
    Q_OBJECT

private slots:
    void startStoppedUntouched_data();
    void startStoppedUntouched();
    void secondWindowOnTheClassRefused();
    void lockOfAWindowGoneTakenOver_data();
    void lockOfAWindowGoneTakenOver();
    void failedSaveEndsThePickUntouched_data();
    void failedSaveEndsThePickUntouched();
    void heldHistoryRowsWaitInOrder_data();
    void heldHistoryRowsWaitInOrder();
    void historyRowsOnAFullDiskNotTwice();
};

void TestTurnsInTheWay::startStoppedUntouched_data()
{
    // A null QByteArray() means no file is written, while the "empty file" row passes
    // QByteArray(""), which is empty but not null, so a zero-byte turns file is written.
    QTest::addColumn<QByteArray>("turns"); // null: no turns file written
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("message"); // <turns>, <folder> and <target> stand for the paths

    // Four rows of bad contents share this one message: a roster saved over the file, a number
    // twice, a word, and nothing at all.
    const QString damaged = u"無法讀取輪次檔 <turns>！刪除此檔即可開始新的一輪。"_s;
    QTest::newRow("roster saved over it")
        << QByteArray("1\t王小明\r\n2\t李美玲\r\n") << Obstacle::None << damaged;
    QTest::newRow("a number twice") << turnsHeader + "3\r\n3\r\n" << Obstacle::None << damaged;
    QTest::newRow("a word among the numbers") << turnsHeader + "3\r\nseven\r\n"
                                              << Obstacle::None << damaged;
    QTest::newRow("empty file") << QByteArray("") << Obstacle::None << damaged;
    QTest::newRow("a folder that cannot be written to")
        << QByteArray() << Obstacle::ReadOnlyFolder << u"無法寫入班級資料夾 <folder>"_s;
    // The bytes here are a header and one number, the kind of content the damaged rows lack, so
    // only the missing read permission can cause the message, and it must differ from the damaged
    // text.
    QTest::newRow("a file that cannot be read is not damaged")
        << turnsHeader + "3\r\n"
        << Obstacle::UnreadableFile << u"沒有讀寫輪次檔 <turns> 的權限！請讓此檔可以讀寫。"_s;
    // No turns file is written for this row; the body puts a link in its place that points at
    // gone.txt, which is never created.
    QTest::newRow("a link to nothing is not an unwritable folder")
        << QByteArray() << Obstacle::DanglingLink
        << u"輪次檔 <turns> 是連結，但它指向的 <target> 不存在！"_s;
}

void TestTurnsInTheWay::startStoppedUntouched()
{
    QFETCH(QByteArray, turns);
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, message);

    RememberedClass cls;
    if (!turns.isNull())
        cls.writeTurns(turns);
    // The link target lies in the class folder but is never written, so the link made below points
    // at nothing.
    const QString target = QDir(cls.dir()).filePath(u"gone.txt"_s);
    const QFile::Permissions folderPermissions = QFile::permissions(cls.dir());
    // The guard is declared after cls, so it runs before cls is destroyed and on every way out of
    // this function, including QSKIP and a failed QVERIFY, which both return early.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(cls.dir(), folderPermissions); });
    if (obstacle == Obstacle::ReadOnlyFolder) {
        QVERIFY(QFile::setPermissions(cls.dir(),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser
                                          | QFile::ExeUser));
        // A process that may write anyway, as root may, would make the read-only folder no
        // obstacle; the probe file is removed so the skipped case leaves nothing behind.
        QFile probe(QDir(cls.dir()).filePath(u"probe"_s));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into read-only folders");
        }
    } else if (obstacle == Obstacle::UnreadableFile) {
        // Only write permission for the owner remains: the file exists and can be written but not
        // read.
        QVERIFY(QFile::setPermissions(cls.turnsPath(), QFile::WriteOwner));
        if (QFile(cls.turnsPath()).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
    } else if (obstacle == Obstacle::DanglingLink
               && (onWindows() || !QFile::link(target, cls.turnsPath()))) {
        QSKIP("no symbolic links here");
    }
    // The expected message holds paths with native separators, as a dialog on this platform would
    // show them; replace returns the string itself, so the three calls chain.
    message.replace(u"<turns>"_s, QDir::toNativeSeparators(cls.turnsPath()))
        .replace(u"<folder>"_s, QDir::toNativeSeparators(cls.dir()))
        .replace(u"<target>"_s, QDir::toNativeSeparators(target));
    // Taken before the start and compared after the rig is gone, so any write by the refused
    // start, even a rewrite with the same length, would show.
    const QByteArray before = cls.turnsBytes();
    {
        // The rig lives only in this block, so the bytes and the lock are checked after the window
        // has been destroyed.
        SeededRig rig;
        start(rig, cls);
        QVERIFY(rig.controller.ended());
        QCOMPARE(rig.dialog.texts, QStringList{errorDialogText(message)});
        QCOMPARE(rig.dialog.lastStatus, 1);
    }
    QCOMPARE(cls.turnsBytes(), before);
    // A refused start leaves no lock behind, so the next start of this class meets no lock of its
    // own making.
    QVERIFY(!QFile::exists(cls.lockPath()));
}

void TestTurnsInTheWay::secondWindowOnTheClassRefused()
{
    RememberedClass cls;
    SeededRig first;
    start(first, cls);
    {
        SeededRig second;
        // The second start meets the lock the first one holds; its dialog must name that lock's
        // path so a user can delete it.
        start(second, cls);
        QVERIFY(second.controller.ended());
        const QString lock = QDir::toNativeSeparators(cls.lockPath());
        QCOMPARE(second.dialog.texts,
                 QStringList{errorDialogText(u"此班級已在另一個視窗開啟！若並沒有，請刪除 "_s + lock
                                             + u" 再開啟此班級。"_s)});
    }
    // The refused start took nothing from the first window, which goes on keeping its turns and
    // can keep its lock fresh for other computers, also where it holds the lock without sharing.
    QVERIFY(touchFile(cls.lockPath()));
    pick(first);
    QVERIFY(!first.controller.ended());
    // The saved file must match the first window's history, so the refused start neither took the
    // class nor stopped its saves.
    QCOMPARE(savedTurns(cls), historyOf(first.controller.state()));
}

void TestTurnsInTheWay::lockOfAWindowGoneTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    // How far back the lock's modification time is set before the start.
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<QString>("refusal"); // empty: the lock is taken over
    const QString openElsewhere = u"此班級已在另一台電腦 classroom-pc 上開啟！若並沒有，請刪除 "_s;
    // Age 0 shows this takeover does not rest on the lock being old.
    QTest::newRow("a program no longer running here")
        << QByteArray("2147483646\ntombolix\n\n") << 0 << QString();
    // These two rows give a lock with no readable contents an age of 10 seconds, well under the
    // 120 of the stale row below, and still expect a takeover.
    QTest::newRow("empty, after a power cut") << QByteArray() << 10 << QString();
    QTest::newRow("unreadable") << QByteArray("\xff\xfe") << 10 << QString();
    // This row and the next have the same bytes; only the age differs, 120 seconds taken over and
    // 0 refused.
    QTest::newRow("another computer's, not refreshed for two minutes")
        << QByteArray("4242\ntombolix\nclassroom-pc\n") << 120 << QString();
    QTest::newRow("another computer's, fresh: open there")
        << QByteArray("4242\ntombolix\nclassroom-pc\n") << 0 << openElsewhere;
}

void TestTurnsInTheWay::lockOfAWindowGoneTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(int, ageSeconds);
    QFETCH(QString, refusal);
    RememberedClass cls;
    QFile file(cls.lockPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The data is flushed before the time is set, since a write still buffered at close would
    // change the modification time again and undo the backdating.
    QVERIFY(file.write(lock) == lock.size() && file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                             QFileDevice::FileModificationTime));
    file.close();
    SeededRig rig;
    start(rig, cls);
    QStringList texts;
    // The refusal in a row is only the opening words; the lock's path and the closing words are
    // added here, and an empty refusal expects no dialog at all.
    if (!refusal.isEmpty())
        texts.append(errorDialogText(refusal + QDir::toNativeSeparators(cls.lockPath())
                                     + u" 再開啟此班級。"_s));
    QCOMPARE(rig.dialog.texts, texts);
    // The window ends exactly in the rows that refuse, and goes on in those that take the lock
    // over.
    QCOMPARE(rig.controller.ended(), !refusal.isEmpty());
}

void TestTurnsInTheWay::failedSaveEndsThePickUntouched_data()
{
    // False replaces the turns file with a folder of the same name after the first pick.
    QTest::addColumn<bool>("diskFull"); // else a folder in the way
    QTest::newRow("a folder where the file was") << false;
    QTest::newRow("disk full: the last good turns stay") << true;
}

void TestTurnsInTheWay::failedSaveEndsThePickUntouched()
{
    QFETCH(bool, diskFull);
    RememberedClass cls;
    SeededRig rig;
    start(rig, cls);
    pick(rig);
    // After the first pick the disk-full case expects the bytes that pick saved; the folder case
    // expects turnsBytes to give "-" for the folder still in the file's place.
    const QByteArray before = diskFull ? cls.turnsBytes() : QByteArray("-");
    if (!diskFull) {
        QVERIFY(QFile::remove(cls.turnsPath()));
        QVERIFY(QDir(cls.dir()).mkdir(turnsFileName()));
    }
    // Room for a few bytes of the next file, not all of it.
    std::optional<FileSizeLimit> limit;
    // In the folder case emplace is never called, so limit stays empty and the reset below does
    // nothing.
    if (diskFull && !limit.emplace(20).active)
        QSKIP("no cap on file sizes here");
    pick(rig);
    // The FileSizeLimit ends here rather than at the end of the function, so only the second pick
    // runs under it.
    limit.reset();
    // The save that failed part way must not have left a cut file: the first pick's bytes are
    // still there whole.
    QCOMPARE(cls.turnsBytes(), before);
    QVERIFY(rig.controller.ended());
    QCOMPARE(rig.dialog.texts,
             QStringList{errorDialogText(u"無法儲存輪次檔 "_s
                                         + QDir::toNativeSeparators(cls.turnsPath()))});
    QCOMPARE(rig.dialog.lastStatus, 1);
    // After the failure no timer of the rig's clock is running, so nothing is left to fire after
    // the end.
    QVERIFY(!rig.clock.anyEnabled());
}

void TestTurnsInTheWay::heldHistoryRowsWaitInOrder_data()
{
    // An empty optional means the history file is moved aside and a folder takes its name.
    QTest::addColumn<std::optional<HeldFile::Sharing>>("sharing"); // none: a folder in its place
    QTest::newRow("a folder in its place, which not even root appends to")
        << std::optional<HeldFile::Sharing>();
    QTest::newRow("held sharing nothing (read-only where programs cannot hold files)")
        << std::optional(HeldFile::SharesNothing);
    // Only on Windows does this third row exist; elsewhere the test runs two rows.
    if (onWindows())
        QTest::newRow("Excel's hold: others may read") << std::optional(HeldFile::SharesReading);
}

void TestTurnsInTheWay::heldHistoryRowsWaitInOrder()
{
    QFETCH(std::optional<HeldFile::Sharing>, sharing);
    RememberedClass cls;
    SeededRig rig;
    start(rig, cls);
    pick(rig);
    const QString aside = cls.historyPath() + u".aside"_s;
    std::optional<HeldFile> held;
    // Puts the obstacle in place and says whether it worked; it is called twice, so each call must
    // set up the obstacle afresh.
    const auto hold = [&] {
        if (sharing)
            return held.emplace(cls.historyPath(), *sharing).isHeld();
        return QFile::rename(cls.historyPath(), aside) && QDir(cls.dir()).mkdir(historyFileName());
    };
    // Removes the obstacle; for held rows the || returns true at once after reset, and for folder
    // rows the folder goes and the moved file comes back.
    const auto release = [&] {
        held.reset();
        return sharing
            || (QDir(cls.dir()).rmdir(historyFileName()) && QFile::rename(aside, cls.historyPath()));
    };
    if (!hold())
        QSKIP("this user writes read-only files");
    // The pick before the hold was written; these two picks cannot be, so both rows wait in
    // memory.
    pick(rig);
    pick(rig);
    QCOMPARE(rig.controller.pickHistory().waitingRows(), 2);
    // Closing tries once more, and says the rows still wait.
    QVERIFY(!rig.controller.writeWaitingHistory());
    QVERIFY(release());
    // The first pick after the release writes its own row and the two waiting ones, leaving none
    // waiting.
    pick(rig);
    QCOMPARE(rig.controller.pickHistory().waitingRows(), 0);
    // A second hold leaves one row waiting, which only the closing write after the release puts in
    // the file.
    QVERIFY(hold());
    pick(rig);
    QVERIFY(release());
    QVERIFY(rig.controller.writeWaitingHistory());
    // The file must hold every pick's row once and in pick order, the waiting ones included.
    QCOMPARE(cls.historyBytes(), historyHeader + historyRows(historyOf(rig.controller.state())));
    // At no point does a history write failure show a dialog, unlike a failed turns save above.
    QCOMPARE(rig.dialog.texts, QStringList());
}

// A full disk that takes part of a group's rows: those it took whole are not written again.
void TestTurnsInTheWay::historyRowsOnAFullDiskNotTwice()
{
    RememberedClass cls("Remember=1\r\n", 9); // every row of the same length
    // A history longer than turns.txt, which must still fit under the cap.
    writeFile(cls.historyPath(), historyHeader + historyRows({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    SeededRig rig;
    start(rig, cls);
    pick(rig);
    const QByteArray before = cls.historyBytes();
    // One row's length; all rows have it, so the cap can be set in whole rows.
    const qsizetype rowSize = historyRows({1}).size();
    std::optional<FileSizeLimit> limit;
    // The cap is the current size plus one row plus 10 bytes: with a history of B bytes and rows
    // of R, the group of three can write its first row whole, 10 bytes of the second, and nothing
    // of the third.
    if (!limit.emplace(before.size() + rowSize + 10).active)
        QSKIP("no cap on file sizes here");
    pickGroup(rig, 3);
    limit.reset();
    // Only the cut second row and the third wait; the first, written whole, does not.
    QCOMPARE(rig.controller.pickHistory().waitingRows(), 2);
    QVERIFY(rig.controller.writeWaitingHistory());
    const QByteArray rows = historyRows(numbersOf(rig.controller.group()));
    // Expected: the old bytes, the first row and 10 bytes of the second, a line break closing the
    // cut row, then rows.mid(rowSize), the second and third rows whole.
    QCOMPARE(cls.historyBytes(), before + rows.left(rowSize + 10) + "\r\n" + rows.mid(rowSize));
}

QTEST_GUILESS_MAIN(TestTurnsInTheWay)
#include "tst_turns_in_the_way.moc"
