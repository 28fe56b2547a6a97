// A folder of classes: the chooser that opens one, through the real windows.
#include "ClassesTest.h"

using namespace Qt::StringLiterals;

class TestClassChooser : public ClassesTest
{
    Q_OBJECT

private slots:
    // Runs once, before any test's makeOpener moves the working directory, so writeClasses records
    // the directory that endOpener later restores.
    void initTestCase() { writeClasses(); }
    void init() { makeOpener(); }
    void cleanup() { endOpener(); }
    void chooserOpensClass_data();
    void chooserOpensClass();
    void chooserFollowsView_data();
    void chooserFollowsView();
    void escEndsWithoutReadingAClass();
    void noClassInFolderAsBefore();
    void chosenClassFailsItsChecks();
};

void TestClassChooser::chooserOpensClass_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("downs");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("opened");

    // With no name, classPath gives the folder of classes itself, 班級, which holds all three
    // classes and the non-class folder.
    const QString folder = classPath();
    // The classes are written as 三年10班, 三年2班, then 四年 甲班, but the expected list puts 三年2班 first,
    // ahead of 三年10班, which plain text order would not.
    QTest::newRow("Enter opens the first, 三年2班 before 三年10班")
        << QStringList{folder} << 0 << false << class2;
    QTest::newRow("Down and Enter open the second") << QStringList{folder} << 1 << false << class10;
    // Two Down presses from row 0 make the third row, 四年 甲班, current.
    QTest::newRow("double-click opens the one clicked, a name with a blank")
        << QStringList{folder} << 2 << true << u"四年 甲班"_s;
    QTest::newRow("no argument: the folder the program starts in")
        << QStringList() << 0 << false << class2;
}

void TestClassChooser::chooserOpensClass()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, downs);
    QFETCH(bool, doubleClick);
    QFETCH(QString, opened);

    // With no folder argument the opener reads the working directory, so the test moves it from
    // the temporary root into 班級 first; cleanup puts it back.
    if (arguments.isEmpty())
        QVERIFY(QDir::setCurrent(classPath()));
    // nullopt means the run goes on, waiting on the chooser, while a number is an exit status,
    // such as the 1 in noClassInFolderAsBefore.
    QCOMPARE(start(arguments), std::nullopt);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(chooser);
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    QCOMPARE(chooser->windowTitle(), u"Tombolix"_s);
    auto *list = chooserList();
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    QCOMPARE(names, (QStringList{class2, class10, u"四年 甲班"_s}));
    QCOMPARE(list->currentRow(), 0);
    // The class window stays hidden until a class has been chosen.
    QVERIFY(!program().window.isVisible());

    for (int i = 0; i < downs; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    if (doubleClick) {
        // A single click at the centre of the current row comes before the double-click on the
        // same point, as a user's would.
        const QPoint where = list->visualItemRect(list->currentItem()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
    } else {
        QTest::keyClick(list, Qt::Key_Return);
    }
    QVERIFY(program().window.isVisible());
    // Opening a class does away with the chooser.
    QCOMPARE(m_opener->chooser(), nullptr);
    QCOMPARE(canonical(openFolder()), canonical(classPath(opened)));
    // Picking number 1 shows the first student, whom writeClasses named after the class followed
    // by 的學生.
    QVERIFY(pickThroughWindow(program(), u"1"_s));
    QCOMPARE(shown("nameLabel"), opened + u"的學生"_s);
    QCOMPARE(m_ends, QList<int>());
}

void TestClassChooser::chooserFollowsView_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("--zoom 200 doubles the chooser too")
        << QStringList{u"--zoom"_s, u"200"_s} << 200 << false;
    QTest::newRow("--full-screen fills the screen with it")
        << QStringList{u"--full-screen"_s} << 100 << true;
}

void TestClassChooser::chooserFollowsView()
{
    QFETCH(QStringList, options);
    QFETCH(int, zoom);
    QFETCH(bool, fullScreen);

    QCOMPARE(start(options + QStringList{classPath()}), std::nullopt);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QCOMPARE(chooser->isFullScreen(), fullScreen);
    if (!fullScreen)
        QCOMPARE(chooser->width(), 320 * zoom / 100);
    QTest::keyClick(chooserList(), Qt::Key_Return);
    // The class opens as the options ask.
    QCOMPARE(program().window.zoom(), zoom);
    QCOMPARE(program().window.isFullScreenView(), fullScreen);
}

void TestClassChooser::escEndsWithoutReadingAClass()
{
    QCOMPARE(start({classPath()}), std::nullopt);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    // Esc in the first chooser ends the run with status 0 before any class is read, so the class
    // size stays 0.
    QTest::keyClick(chooserList(), Qt::Key_Escape);
    QCOMPARE(m_ends, QList<int>{0});
    QVERIFY(!program().window.isVisible());
    QCOMPARE(program().controller.state().classSize.value(), 0);
}

void TestClassChooser::noClassInFolderAsBefore()
{
    // Only a folder without rand.ini: the same report as ever, before any window.
    Reports reports;
    // A folder with no rand.ini and no classes in it ends at once with status 1, without ever
    // showing the chooser.
    QCOMPARE(start({classPath(noClass)}), 1);
    QCOMPARE(reports.texts, QStringList{errorDialogText(noSettingsFile)});
    QCOMPARE(m_opener->chooser(), nullptr);
    QVERIFY(!program().window.isVisible());
}

void TestClassChooser::chosenClassFailsItsChecks()
{
    Reports reports;
    // 壞班級 holds one class whose rand.ini names a roster, 不在.txt, that was never written; the
    // chooser still lists it, and the failure comes only after Enter.
    QCOMPARE(start({m_root.filePath(u"壞班級"_s)}), std::nullopt);
    QTest::keyClick(chooserList(), Qt::Key_Return);
    // QTRY_COMPARE keeps the event loop running, so the Reports closer can take and close the
    // modal error dialog before the end is recorded.
    QTRY_COMPARE(m_ends, QList<int>{1});
    QCOMPARE(reports.texts, QStringList{errorDialogText(noRoster(u"不在.txt"_s))});
    QVERIFY(!program().window.isVisible());
}

QTEST_MAIN(TestClassChooser)
#include "tst_class_chooser.moc"
