// A kept class whose files are in the way: damaged, unreadable or unwritable files and locks stop
// the start with what is wrong, a save that fails leaves the last good turns, and two windows
// never share a class.
#include "FileSizeLimit.h"
#include "FileTesting.h"
#include "Listing.h"
#include "RememberedClass.h"

#include "files/PlatformFiles.h"

#include <QDateTime>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

class TestTurnsInTheWay : public QObject
{
    Q_OBJECT

private slots:
    void damagedFileStopsTheStartUntouched_data();
    void damagedFileStopsTheStartUntouched();
    void secondWindowOnTheClassRefused();
    void lockOfAWindowGoneTakenOver_data();
    void lockOfAWindowGoneTakenOver();
    void unwritableFolderStopsTheStart();
    void turnsFileInTheWayStopsTheStart_data();
    void turnsFileInTheWayStopsTheStart();
    void failedSaveEndsThePickUntouched_data();
    void failedSaveEndsThePickUntouched();
};

void TestTurnsInTheWay::damagedFileStopsTheStartUntouched_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("roster saved over it") << QByteArray("1\t王小明\r\n2\t李美玲\r\n");
    QTest::newRow("a number twice") << turnsHeader + "3\r\n3\r\n";
    QTest::newRow("a word among the numbers") << turnsHeader + "3\r\nseven\r\n";
    QTest::newRow("empty file") << QByteArray();
}

void TestTurnsInTheWay::damagedFileStopsTheStartUntouched()
{
    QFETCH(QByteArray, bytes);
    RememberedClass cls;
    cls.writeTurns(bytes);
    {
        SeededRig rig;
        start(rig, cls);
        QVERIFY(rig.controller.ended());
        QCOMPARE(rig.dialog.texts,
                 QStringList{errorDialogText(u"無法讀取輪次檔 "_s
                                             + QDir::toNativeSeparators(cls.turnsPath())
                                             + u"！刪除此檔即可開始新的一輪。"_s)});
        QCOMPARE(rig.dialog.lastStatus, 1);
    }
    QCOMPARE(cls.turnsBytes(), bytes);
    QVERIFY(!cls.files().contains(u"turns.lock"_s));
}

void TestTurnsInTheWay::secondWindowOnTheClassRefused()
{
    RememberedClass cls;
    SeededRig first;
    start(first, cls);
    {
        SeededRig second;
        start(second, cls);
        QVERIFY(second.controller.ended());
        const QString lock = QDir::toNativeSeparators(QDir(cls.dir()).filePath(u"turns.lock"_s));
        QCOMPARE(second.dialog.texts,
                 QStringList{errorDialogText(u"此班級已在另一個視窗開啟！若並沒有，請刪除 "_s + lock
                                             + u" 再開啟此班級。"_s)});
    }
    // The refused start took nothing from the first window, which goes on keeping its turns and
    // can keep its lock fresh for other computers, also where it holds the lock without sharing.
    QVERIFY(touchFile(QDir(cls.dir()).filePath(u"turns.lock"_s)));
    pick(first);
    QVERIFY(!first.controller.ended());
    QCOMPARE(savedTurns(cls), historyOf(first.controller.state()));
}

void TestTurnsInTheWay::lockOfAWindowGoneTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<QString>("refusal"); // empty: the lock is taken over
    const QString openElsewhere = u"此班級已在另一台電腦 classroom-pc 上開啟！若並沒有，請刪除 "_s;
    QTest::newRow("a program no longer running here")
        << QByteArray("2147483646\ntombolix\n\n") << 0 << QString();
    QTest::newRow("empty, after a power cut") << QByteArray() << 10 << QString();
    QTest::newRow("unreadable") << QByteArray("\xff\xfe") << 10 << QString();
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
    const QString lockPath = QDir(cls.dir()).filePath(u"turns.lock"_s);
    QFile file(lockPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(lock) == lock.size() && file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                             QFileDevice::FileModificationTime));
    file.close();
    SeededRig rig;
    start(rig, cls);
    QStringList texts;
    const QString lockNamed = refusal + QDir::toNativeSeparators(lockPath);
    if (!refusal.isEmpty())
        texts.append(errorDialogText(lockNamed + u" 再開啟此班級。"_s));
    QCOMPARE(rig.dialog.texts, texts);
    QCOMPARE(rig.controller.ended(), !refusal.isEmpty());
}

void TestTurnsInTheWay::unwritableFolderStopsTheStart()
{
    RememberedClass cls;
    QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser
        | QFile::ExeUser;
    QVERIFY(QFile::setPermissions(cls.dir(), readOnly));
    QFile probe(QDir(cls.dir()).filePath(u"probe"_s));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(cls.dir(), readOnly | QFile::WriteOwner | QFile::WriteUser);
        QSKIP("this user writes into read-only folders");
    }
    SeededRig rig;
    start(rig, cls);
    QFile::setPermissions(cls.dir(), readOnly | QFile::WriteOwner | QFile::WriteUser);
    QVERIFY(rig.controller.ended());
    QCOMPARE(rig.dialog.texts,
             QStringList{
                 errorDialogText(u"無法寫入班級資料夾 "_s + QDir::toNativeSeparators(cls.dir()))});
}

void TestTurnsInTheWay::turnsFileInTheWayStopsTheStart_data()
{
    QTest::addColumn<bool>("danglingLink"); // else a file this user may not read
    QTest::newRow("a file that cannot be read is not damaged") << false;
    QTest::newRow("a link to nothing is not an unwritable folder") << true;
}

void TestTurnsInTheWay::turnsFileInTheWayStopsTheStart()
{
    QFETCH(bool, danglingLink);
    RememberedClass cls;
    const QString path = QDir::toNativeSeparators(cls.turnsPath());
    const QString missing = QDir::toNativeSeparators(QDir(cls.dir()).filePath(u"gone.txt"_s));
    QString message = u"輪次檔 "_s + path + u" 是連結，但它指向的 "_s + missing + u" 不存在！"_s;
    if (danglingLink && (onWindows() || !QFile::link(missing, cls.turnsPath())))
        QSKIP("no symbolic links here");
    if (!danglingLink) {
        cls.writeTurns(turnsHeader + "3\r\n");
        QVERIFY(QFile::setPermissions(cls.turnsPath(), QFile::WriteOwner));
        if (QFile(cls.turnsPath()).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
        message = u"沒有讀寫輪次檔 "_s + path + u" 的權限！請讓此檔可以讀寫。"_s;
    }
    SeededRig rig;
    start(rig, cls);
    QCOMPARE(rig.dialog.texts, QStringList{errorDialogText(message)});
}

void TestTurnsInTheWay::failedSaveEndsThePickUntouched_data()
{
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
    const QByteArray before = diskFull ? cls.turnsBytes() : QByteArray("-");
    if (!diskFull) {
        QVERIFY(QFile::remove(cls.turnsPath()));
        QVERIFY(QDir(cls.dir()).mkdir(turnsFileName()));
    }
    // Room for a few bytes of the next file, not all of it.
    std::optional<FileSizeLimit> limit;
    if (diskFull && !limit.emplace(20).active)
        QSKIP("no cap on file sizes here");
    pick(rig);
    limit.reset();
    QCOMPARE(cls.turnsBytes(), before);
    QVERIFY(rig.controller.ended());
    QCOMPARE(rig.dialog.texts,
             QStringList{errorDialogText(u"無法儲存輪次檔 "_s
                                         + QDir::toNativeSeparators(cls.turnsPath()))});
    QCOMPARE(rig.dialog.lastStatus, 1);
    QVERIFY(!rig.clock.anyEnabled());
}

QTEST_GUILESS_MAIN(TestTurnsInTheWay)
#include "tst_turns_in_the_way.moc"
