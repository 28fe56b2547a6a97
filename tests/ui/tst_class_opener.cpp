// One PC, several classes: Ctrl+O for another class or folder of classes, through the real
// windows and dialogs; a class that fails its checks leaves the open one as it was.
#include "ClassesTest.h"

using namespace Qt::StringLiterals;

class TestClassOpener : public ClassesTest
{
    Q_OBJECT

private slots:
    void initTestCase() { writeClasses(); }
    void init() { makeOpener(); }
    void cleanup() { endOpener(); }
    void openAnotherClass_data();
    void openAnotherClass();
    void failedOpenKeepsClassAndTurns_data();
    void failedOpenKeepsClassAndTurns();
    void openFolderOfClassesThenEsc();
};

void TestClassOpener::openAnotherClass_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("opened");
    QTest::newRow("a class folder") << u"班級/三年10班"_s << class10;
    QTest::newRow("a folder of classes, the chooser's first") << u"班級"_s << class2;
}

void TestClassOpener::openAnotherClass()
{
    QFETCH(QString, answer);
    QFETCH(QString, opened);

    QCOMPARE(start({u"--zoom"_s, u"150"_s, m_root.filePath(u"班級/四年 甲班"_s)}), std::nullopt);
    Program *before = m_opener->program();
    QVERIFY(QTest::qWaitForWindowActive(&before->window));
    QVERIFY(pickThroughWindow(program(), u"1"_s));
    QCOMPARE(shown("nameLabel"), u"四年 甲班的學生"_s);
    QVERIFY(pickThroughWindow(*before));
    QCOMPARE(before->controller.state().history.count, 1);

    // Reading aloud switched on from the menu lasts the run, whatever the next class says.
    before->controller.nameReader().choose(true);
    m_answer = m_root.filePath(answer);
    QTest::keyClick(fieldOf(*before), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_asked, 1);
    // The dialog opens where the classes sit side by side.
    QCOMPARE(canonical(m_askedFrom), canonical(classPath()));
    if (m_opener->chooser())
        QTest::keyClick(chooserList(), Qt::Key_Return);

    QVERIFY(m_opener->program() != before);
    QVERIFY(program().window.isVisible());
    QCOMPARE(canonical(openFolder()), canonical(classPath(opened)));
    // A fresh start: no turns yet, counting from 1; the projector's zoom kept.
    QCOMPARE(program().controller.state().history.count, 0);
    QCOMPARE(program().controller.state().currentNumber.value(), 0);
    QCOMPARE(program().window.zoom(), 150);
    QVERIFY(program().controller.nameReader().isOn());
    // The picks below are not to be read aloud: tests reach no speech service.
    program().controller.nameReader().setOn(false);
    QTRY_VERIFY(fieldOf(program())->hasFocus());
    QVERIFY(pickThroughWindow(program(), u"1"_s));
    QCOMPARE(shown("nameLabel"), opened + u"的學生"_s);
    QCOMPARE(m_ends, QList<int>());
}

void TestClassOpener::failedOpenKeepsClassAndTurns_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("report"); // empty: cancelled, nothing shown
    QTest::addColumn<bool>("dialogMoves");
    QTest::newRow("a folder without rand.ini")
        << noClass << errorDialogText(noSettingsFile) << false;
    QTest::newRow("cancelled") << QString() << QString() << false;
    QTest::newRow("the class already open, whose turns a second run would lock out")
        << class2 << QString() << false;
    // The class reads its roster from its own folder, and knows itself, wherever that is.
    QTest::newRow("cancelled, the dialog having moved the working directory")
        << QString() << QString() << true;
    QTest::newRow("the class already open, the dialog having moved the working directory")
        << class2 << QString() << true;
}

void TestClassOpener::failedOpenKeepsClassAndTurns()
{
    QFETCH(QString, answer);
    QFETCH(QString, report);
    QFETCH(bool, dialogMoves);

    QCOMPARE(start({classPath(class2)}), std::nullopt);
    Program *before = m_opener->program();
    QVERIFY(QTest::qWaitForWindowActive(&before->window));
    QVERIFY(pickThroughWindow(program(), u"2"_s));
    QVERIFY(pickThroughWindow(*before));
    auto *field = fieldOf(*before);
    const PickState turns = before->controller.state();

    m_answer = answer.isEmpty() ? QString() : classPath(answer);
    m_dialogMoves = dialogMoves;
    Reports reports;
    QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(reports.texts, report.isEmpty() ? QStringList() : QStringList{report});
    // The class stays open with its turns, reading its roster where it did; nothing ended.
    QCOMPARE(m_opener->program(), before);
    QVERIFY(before->window.isVisible());
    QCOMPARE(before->controller.state().history.count, turns.history.count);
    QCOMPARE(canonical(openFolder()), canonical(classPath(class2)));
    QCOMPARE(m_ends, QList<int>());
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(pickThroughWindow(program(), u"1"_s));
    QCOMPARE(shown("nameLabel"), class2 + u"的學生"_s);
}

void TestClassOpener::openFolderOfClassesThenEsc()
{
    QCOMPARE(start({classPath(class10)}), std::nullopt);
    Program *before = m_opener->program();
    QVERIFY(QTest::qWaitForWindowActive(&before->window));
    m_answer = classPath();
    QTest::keyClick(&before->window, Qt::Key_O, Qt::ControlModifier);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(chooser);
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    // Esc here goes back to the class, rather than ending the lesson.
    QTest::keyClick(chooserList(), Qt::Key_Escape);
    QCOMPARE(m_opener->chooser(), nullptr);
    QCOMPARE(m_opener->program(), before);
    QCOMPARE(m_ends, QList<int>());
    QCOMPARE(canonical(openFolder()), canonical(classPath(class10)));
}

QTEST_MAIN(TestClassOpener)
#include "tst_class_opener.moc"
