/*
 * Drives the pick controller through a Rig of recording fakes (dialog, view, clock, desktop,
 * speech) and checks what they recorded. Each test builds a ClassFolder, writes its settings,
 * loads them through controller.load, then acts. Start-up refusals must show one error dialog,
 * request one end with status 1 and end the controller. A good start leaves the state cleared and
 * every timer off. Workbook rosters are read at start and again on later picks, so a file spoiled
 * mid-lesson is reported then. Further tests cover shell links, calls after unload, a failing
 * timer handler, and names spoken aloud.
 */
#include "ClassFolder.h"
#include "ExpectedTexts.h"
#include "FileTesting.h"
#include "PickDriver.h"
#include "Rig.h"
#include "SeededSource.h"
#include "Workbooks.h"

#include "pick/Texts.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPickController : public QObject
{
    Q_OBJECT

private slots:
    void startUpRefusal_data();
    void startUpRefusal();
    void goodStartWaitsWithEverythingClear();
    void workbookRefusedAtStartUp_data();
    void workbookRefusedAtStartUp();
    void workbookClassPicksUntilItGoesBad();
    void shellActions();
    void closedWindowRunsNothingMore();
    void failureInATimerWithoutHandlerIsReportedOnce();
    void namesReadAloud_data();
    void namesReadAloud();
};

void TestPickController::startUpRefusal_data()
{
    // The sentinel "-" deletes the settings file instead of writing one.
    QTest::addColumn<QByteArray>("settings"); // "-" for no settings file
    QTest::addColumn<bool>("rosterExists");
    // %1 is filled with the roster path only after the row runs, since the folder's path is not
    // known when rows are made.
    QTest::addColumn<QString>("message"); // %1 is the roster path

    const QString classSize = QStringLiteral("設定錯誤！未設定最大號數！");
    QTest::newRow("no settings file") << QByteArray("-") << true << noSettingsFile;
    QTest::newRow("roster missing names its path")
        << QByteArray("File=%1\r\nMaxClassNo=40\r\n") << false << noRoster(u"%1"_s);
    // The settings are read by position, so with MaxClassNo first the roster path comes out empty
    // and the message names no path.
    QTest::newRow("lines swapped leave the roster path empty")
        << QByteArray("MaxClassNo=40\r\nFile=%1\r\n") << true << noRoster({});
    QTest::newRow("class size 0") << QByteArray("File=%1\r\nMaxClassNo=0\r\n") << true << classSize;
    QTest::newRow("class size key misspelt")
        << QByteArray("File=%1\r\nMaxClass=40\r\n") << true << classSize;
    // A negative size is refused with the same message as 0 instead of being allowed to reach the
    // first pick.
    QTest::newRow("negative class size would overflow the first pick")
        << QByteArray("File=%1\r\nMaxClassNo=-5\r\n") << true << classSize;
    // The next three rows are reported as numbered runtime errors naming Form_Load rather than as
    // settings messages; 40000 exceeds 32767, the largest signed 16-bit value.
    QTest::newRow("class size not a number")
        << QByteArray("File=%1\r\nMaxClassNo=forty\r\n") << true
        << QStringLiteral("13: Type mismatch(Sub Form_Load)");
    QTest::newRow("class size beyond 16 bits")
        << QByteArray("File=%1\r\nMaxClassNo=40000\r\n") << true
        << QStringLiteral("6: Overflow(Sub Form_Load)");
    QTest::newRow("only one line") << QByteArray("File=%1\r\n") << true
                                   << QStringLiteral("62: Input past end of file(Sub Form_Load)");
}

void TestPickController::startUpRefusal()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, rosterExists);
    QFETCH(QString, message);

    // The folder starts with good settings and a 40-name roster; the row's text replaces the
    // settings, with %1 set to the roster path.
    ClassFolder folder(40);
    if (settings == "-")
        QVERIFY(QFile::remove(folder.settingsPath()));
    else
        folder.writeSettings(QString::fromUtf8(settings).arg(folder.rosterPath()).toUtf8());
    if (!rosterExists)
        QVERIFY(folder.removeRoster());

    Rig rig;
    rig.controller.initialize();
    rig.controller.load(folder.settingsPath());

    // Every refusal ends the controller with exactly one titled dialog, one end request and status
    // 1.
    QVERIFY(rig.controller.ended());
    QCOMPARE(rig.dialog.titles, QStringList{errorTitle});
    QCOMPARE(rig.dialog.texts, QStringList{errorDialogText(message.arg(folder.rosterPath()))});
    QCOMPARE(rig.dialog.endRequests, 1);
    QCOMPARE(rig.dialog.lastStatus, 1);
}

void TestPickController::goodStartWaitsWithEverythingClear()
{
    ClassFolder folder(40);
    Rig rig;
    rig.controller.initialize();
    rig.controller.load(folder.settingsPath());

    QVERIFY(!rig.controller.ended());
    QCOMPARE(rig.dialog.texts, QStringList());
    const PickState &state = rig.controller.state();
    QCOMPARE(state.roster.written, folder.rosterPath());
    QCOMPARE(state.classSize.value(), 40);
    // No student is current and no history exists until the first pick.
    QCOMPARE(state.currentNumber.value(), 0);
    QCOMPARE(state.history.count.value(), 0);
    // A good start must leave no timer running, so nothing moves until the pick button is clicked.
    QVERIFY(!rig.clock.anyEnabled());
}

namespace {

const QString workbookName = u"名單.xlsx"_s;

// A class folder whose roster is a workbook of the class's names under a heading row, named
// relative to the folder: read from there, and named in messages as written.
QString writeWorkbookClass(const ClassFolder &folder, const QByteArray &settingsTail)
{
    // A heading row comes first, then rows 1 to 5: numbers as plain cells, names as inline strings
    // marked t="str".
    QByteArray rows = "<row><c t=\"str\"><v>座號</v></c><c t=\"str\"><v>姓名</v></c></row>";
    for (int n = 1; n <= 5; ++n) {
        rows += "<row><c><v>" + QByteArray::number(n) + "</v></c><c t=\"str\"><v>"
            + ClassFolder::nameOf(n).toUtf8() + "</v></c></row>";
    }
    // The workbook is written beside rand.ini, and File= names it relatively with class size 5;
    // any settingsTail lines follow.
    const QString path = writeFile(QFileInfo(folder.settingsPath()).dir().filePath(workbookName),
                                   zipOf(xlsxMembers(rows, {}, "名單")));
    folder.writeSettings("File=" + workbookName.toUtf8() + "\r\nMaxClassNo=5\r\n" + settingsTail);
    return path;
}

} // namespace

void TestPickController::workbookRefusedAtStartUp_data()
{
    QTest::addColumn<QByteArray>("settingsTail");
    // A count of bytes to keep truncates the workbook to simulate damage.
    QTest::addColumn<qint64>("keptBytes"); // of the workbook; -1 for all
    QTest::addColumn<QString>("message");  // %1 is the workbook's path as File= writes it

    // Cutting the workbook to 100 bytes leaves an incomplete archive that must be reported as
    // damaged.
    QTest::newRow("damaged workbook")
        << QByteArray() << qint64(100)
        << u"人名檔 %1 已損壞或不完整！請用 Excel 或 LibreOffice 開啟後，另存為 .xlsx 或 CSV 檔。"_s;
    // The workbook's only sheet is the one given to xlsxMembers, so a different Sheet= name finds
    // nothing.
    QTest::newRow("Sheet= names no sheet")
        << QByteArray("Sheet=二年三班\r\n") << qint64(-1)
        << u"人名檔 %1 中沒有名為「二年三班」的工作表！請修改 rand.ini 的 Sheet= 一行，"
           u"或刪除此行以讀取第一個工作表。"_s;
}

void TestPickController::workbookRefusedAtStartUp()
{
    QFETCH(QByteArray, settingsTail);
    QFETCH(qint64, keptBytes);
    QFETCH(QString, message);

    ClassFolder folder(5);
    const QString path = writeWorkbookClass(folder, settingsTail);
    if (keptBytes >= 0)
        QVERIFY(QFile::resize(path, keptBytes));
    const QByteArray before = readAll(path);
    Rig rig;
    rig.controller.load(folder.settingsPath());

    QVERIFY(rig.controller.ended());
    QCOMPARE(rig.dialog.texts, QStringList{errorDialogText(message.arg(workbookName))});
    QCOMPARE(rig.dialog.lastStatus, 1);
    // A refused workbook must be left byte for byte as it was.
    QCOMPARE(readAll(path), before);
}

void TestPickController::workbookClassPicksUntilItGoesBad()
{
    ClassFolder folder(5);
    const QString path = writeWorkbookClass(folder, "Sheet=名單\r\n");
    // SeededSource makes the picks reproducible.
    Rig<SeededSource> rig;
    rig.controller.load(folder.settingsPath());
    QCOMPARE(rig.dialog.texts, QStringList());

    for (int i = 0; i < 5; ++i) {
        pick(rig);
        // Each pick's name must match the roster name for the number shown, so numbers and names
        // come from the same row.
        QCOMPARE(rig.view.nameCaption, ClassFolder::nameOf(rig.view.numberCaption.toInt()));
    }

    // Saved over with something that is no workbook in the middle of the lesson.
    QVERIFY(QFile::resize(path, 0));
    rig.controller.pickButtonClicked();
    // Runs the pick's timers until the failure ends the controller, then expects one dialog naming
    // GetStudentInfo.
    rig.clock.runUntil([&] { return rig.controller.ended(); });
    QCOMPARE(rig.dialog.texts,
             QStringList{errorDialogText(
                 u"人名檔 %1 不是 .xlsx 或 .ods 活頁簿（可能是舊版 .xls 檔）！請用 Excel 或 "
                 u"LibreOffice 另存為 .xlsx 或 CSV 檔。(Function GetStudentInfo)"_s.arg(
                     workbookName))});
}

void TestPickController::shellActions()
{
    ClassFolder folder(40);
    Rig rig;
    rig.controller.load(folder.settingsPath());

    rig.controller.webLinkClicked();
    QCOMPARE(rig.desktop.opened, QStringList{Texts::webAddress()});
    rig.controller.creditDoubleClicked();
    QCOMPARE(rig.desktop.aboutShown, QStringList{QStringLiteral("Tombolix|Programmed by: Orvanel")});
    // Opening the link or the about box must start no timer and record no pick.
    QVERIFY(!rig.clock.anyEnabled());
    QCOMPARE(rig.controller.state().history.count.value(), 0);
}

void TestPickController::closedWindowRunsNothingMore()
{
    ClassFolder folder(40);
    Rig rig;
    rig.controller.load(folder.settingsPath());
    // After unload, a click and a link do nothing: the pick button stays visible and no page or
    // dialog opens.
    rig.controller.unload();
    rig.controller.pickButtonClicked();
    rig.controller.webLinkClicked();
    QVERIFY(rig.view.pickButtonVisible);
    QCOMPARE(rig.desktop.opened, QStringList());
    QCOMPARE(rig.dialog.texts, QStringList());
}

void TestPickController::failureInATimerWithoutHandlerIsReportedOnce()
{
    ClassFolder folder(40);
    Rig rig;
    rig.controller.load(folder.settingsPath());
    // Makes the view throw Overflow while the flash timer changes the background.
    rig.view.backgroundFails = Failure::Overflow;

    // The controller catches the failure itself, reports it once naming tmrBgColor_Timer, ends and
    // stops every timer.
    rig.controller.timerTicked(TimerId::Flash); // must not throw into the event loop
    QCOMPARE(rig.dialog.texts.size(), 1);
    QVERIFY(rig.dialog.texts[0].contains(u"\r\n6: Overflow(Sub tmrBgColor_Timer)\r\n"));
    QCOMPARE(rig.dialog.endRequests, 1);
    QVERIFY(rig.controller.ended());
    QVERIFY(!rig.clock.anyEnabled());
}

void TestPickController::namesReadAloud_data()
{
    QTest::addColumn<QStringList>("roster"); // a class of 3; the scripted pick lands on 2
    QTest::addColumn<QByteArray>("speak");   // a line after the first two of rand.ini
    QTest::addColumn<bool>("chineseVoice");
    QTest::addColumn<QString>("then"); // "pick", "group", "close", "error" or nothing
    QTest::addColumn<QStringList>("said");

    // A roster line is number, tab, name, with an optional third field for how the name is spoken.
    const QStringList roster{u"1\t甲"_s, u"2\t乙"_s, u"3\t丙"_s};
    const QString stop = u"stop"_s;
    QTest::newRow("Speak=1 says the name once the class sees it")
        << roster << QByteArray("Speak=1") << true << QString() << QStringList{stop, u"zh:乙"_s};
    QTest::newRow("no Speak line: silent, as before")
        << roster << QByteArray() << true << QString() << QStringList{stop};
    QTest::newRow("the third field says how to speak a surname of several readings")
        << QStringList{u"1\t甲"_s, u"2\t曾家豪\t增家豪"_s, u"3\t丙"_s} << QByteArray("SPEAK=1")
        << true << QString() << QStringList{stop, u"zh:增家豪"_s};
    QTest::newRow("a name in Latin letters in an English voice")
        << QStringList{u"1\t甲"_s, u"2\tAmy Chen"_s, u"3\t丙"_s} << QByteArray("Speak=1") << false
        << QString() << QStringList{stop, u"en:Amy Chen"_s};
    // Number 2 is absent from this roster, so the scripted pick finds no name and only the stop is
    // recorded.
    QTest::newRow("a number with no name is spoken as nothing")
        << QStringList{u"1\t甲"_s, u"3\t丙"_s, u"4\t丁"_s} << QByteArray("Speak=1") << true
        << QString() << QStringList{stop};
    QTest::newRow("no Chinese voice: a Chinese name stays silent, never gibberish")
        << roster << QByteArray("Speak=1") << false << QString() << QStringList{stop};
    QTest::newRow("the next pick stops the name still being said")
        << roster << QByteArray("Speak=1") << true << u"pick"_s
        << QStringList{stop, u"zh:乙"_s, stop};
    // Three scripted steps give the group's three members; the names are joined into one utterance
    // in pick order.
    QTest::newRow("a group's names in order, one text, so none cuts off the one before")
        << roster << QByteArray("Speak=1") << true << u"group"_s
        << QStringList{stop, u"zh:乙"_s, stop, u"zh:甲，丙，乙"_s};
    QTest::newRow("another class or the window's closing stops it")
        << roster << QByteArray("Speak=1") << true << u"close"_s
        << QStringList{stop, u"zh:乙"_s, stop};
    QTest::newRow("an error report stops it") << roster << QByteArray("Speak=1") << true
                                              << u"error"_s << QStringList{stop, u"zh:乙"_s, stop};
}

void TestPickController::namesReadAloud()
{
    QFETCH(QStringList, roster);
    QFETCH(QByteArray, speak);
    QFETCH(bool, chineseVoice);
    QFETCH(QString, then);
    QFETCH(QStringList, said);

    // A class of three; the settings are rewritten so the row's speak line follows File= and
    // MaxClassNo=.
    PickDriver driver(3, roster);
    driver.folder.writeSettings("File=" + driver.folder.rosterPath().toUtf8()
                                + "\r\nMaxClassNo=3\r\n" + speak + "\r\n");
    driver.rig.controller.load(driver.folder.settingsPath());
    // Leaving only an English voice tests that a Chinese name stays silent rather than being read
    // in the wrong language.
    if (!chineseVoice)
        driver.rig.speech.voices = {Speech::Language::English};
    // Every row begins with the scripted pick landing on 2, which should say the second name after
    // a stop.
    driver.pickWithSteps(1);
    if (then == u"pick") {
        driver.scriptSteps(1);
        driver.rig.controller.pickButtonClicked();
    } else if (then == u"group") {
        for (int member = 0; member < 3; ++member)
            driver.scriptSteps(1);
        pickGroup(driver.rig, 3);
    } else if (then == u"close") {
        driver.rig.controller.unload();
    } else if (then == u"error") {
        // Any error report stops speech too; the text given does not matter here.
        driver.rig.controller.refuseStart(u"x"_s);
    }
    QCOMPARE(driver.rig.speech.said, said);
}

QTEST_GUILESS_MAIN(TestPickController)
#include "tst_pick_controller.moc"
