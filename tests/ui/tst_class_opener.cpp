// One PC, several classes: the chooser of a folder of classes, and Ctrl+O for another class,
// through the real windows and dialogs.
#include "TestProgram.h"

#include "ExpectedTexts.h"
#include "FileTesting.h"
#include "ui/ClassOpener.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString class2 = u"三年2班"_s;
const QString class10 = u"三年10班"_s;
const QString noClass = u"照片"_s;

} // namespace

class TestClassOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chooserOpensClass_data();
    void chooserOpensClass();
    void chooserFollowsView_data();
    void chooserFollowsView();
    void escEndsWithoutReadingAClass();
    void noClassInFolderAsBefore();
    void chosenClassFailsItsChecks();
    void openAnotherClass_data();
    void openAnotherClass();
    void failedOpenKeepsClassAndTurns_data();
    void failedOpenKeepsClassAndTurns();
    void openFolderOfClassesThenEsc();
    void noOpenDuringPick();

private:
    std::optional<int> start(const QStringList &arguments);
    Program &program() const { return *m_opener->program(); }
    QString openFolder() const { return program().controller.openedClass().folder(); }
    QString shown(const char *label) const
    {
        return program().window.findChild<QLabel *>(QString::fromLatin1(label))->text();
    }

    QTemporaryDir m_root;
    QString m_previousDir;
    std::unique_ptr<ClassOpener> m_opener;
    QList<int> m_ends;
    QString m_askedFrom;
    QString m_answer; // what the folder dialog returns
    // The dialog leaves the working directory where it opened, as older Windows dialogs did.
    bool m_dialogMoves = false;
    int m_asked = 0;
};

void TestClassOpener::initTestCase()
{
    // Each class names its roster relative to its folder, with its own first student.
    for (const QString &name : {class10, class2, u"四年 甲班"_s}) {
        writeMovableClass(m_root, u"班級/"_s + name, name + u"的學生"_s);
    }
    QVERIFY(QDir(m_root.path()).mkpath(u"班級/"_s + noClass));
    writeFile(m_root, u"壞班級/缺名單/rand.ini"_s, "File=不在.txt\r\nMaxClassNo=2\r\n");
    m_previousDir = QDir::currentPath();
}

void TestClassOpener::init()
{
    QVERIFY(QDir::setCurrent(m_root.path()));
    m_ends.clear();
    m_asked = 0;
    m_answer.clear();
    m_dialogMoves = false;
    m_opener = std::make_unique<ClassOpener>([this](int status) { m_ends.append(status); },
                                             [this](QWidget *, const QString &from) {
                                                 ++m_asked;
                                                 m_askedFrom = from;
                                                 if (m_dialogMoves)
                                                     QDir::setCurrent(from);
                                                 return m_answer;
                                             });
}

void TestClassOpener::cleanup()
{
    m_opener.reset();
    QDir::setCurrent(m_previousDir);
}

std::optional<int> TestClassOpener::start(const QStringList &arguments)
{
    return m_opener->start(QStringList{u"tombolix"_s} + arguments);
}

void TestClassOpener::chooserOpensClass_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("downs");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("opened");

    const QString folder = m_root.filePath(u"班級"_s);
    QTest::newRow("Enter opens the first, 三年2班 before 三年10班")
        << QStringList{folder} << 0 << false << class2;
    QTest::newRow("Down and Enter open the second") << QStringList{folder} << 1 << false << class10;
    QTest::newRow("double-click opens the one clicked, a name with a blank")
        << QStringList{folder} << 2 << true << u"四年 甲班"_s;
    QTest::newRow("no argument: the folder the program starts in")
        << QStringList() << 0 << false << class2;
}

void TestClassOpener::chooserOpensClass()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, downs);
    QFETCH(bool, doubleClick);
    QFETCH(QString, opened);

    if (arguments.isEmpty())
        QVERIFY(QDir::setCurrent(m_root.filePath(u"班級"_s)));
    QCOMPARE(start(arguments), std::nullopt);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(chooser);
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    QCOMPARE(chooser->windowTitle(), u"Tombolix"_s);
    auto *list = chooser->findChild<QListWidget *>(u"classList"_s);
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    QCOMPARE(names, (QStringList{class2, class10, u"四年 甲班"_s}));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!program().window.isVisible());

    for (int i = 0; i < downs; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    if (doubleClick) {
        const QPoint where = list->visualItemRect(list->currentItem()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
    } else {
        QTest::keyClick(list, Qt::Key_Return);
    }
    QVERIFY(program().window.isVisible());
    QCOMPARE(m_opener->chooser(), nullptr);
    QCOMPARE(canonical(openFolder()), canonical(m_root.filePath(u"班級/"_s + opened)));
    QVERIFY(pickThroughWindow(program(), u"1"_s));
    QCOMPARE(shown("nameLabel"), opened + u"的學生"_s);
    QCOMPARE(m_ends, QList<int>());
}

void TestClassOpener::chooserFollowsView_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("--zoom 200 doubles the chooser too")
        << QStringList{u"--zoom"_s, u"200"_s} << 200 << false;
    QTest::newRow("--full-screen fills the screen with it")
        << QStringList{u"--full-screen"_s} << 100 << true;
}

void TestClassOpener::chooserFollowsView()
{
    QFETCH(QStringList, options);
    QFETCH(int, zoom);
    QFETCH(bool, fullScreen);

    QCOMPARE(start(options + QStringList{m_root.filePath(u"班級"_s)}), std::nullopt);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QCOMPARE(chooser->isFullScreen(), fullScreen);
    if (!fullScreen)
        QCOMPARE(chooser->width(), 320 * zoom / 100);
    QTest::keyClick(chooser->findChild<QListWidget *>(u"classList"_s), Qt::Key_Return);
    // The class opens as the options ask.
    QCOMPARE(program().window.zoom(), zoom);
    QCOMPARE(program().window.isFullScreenView(), fullScreen);
}

void TestClassOpener::escEndsWithoutReadingAClass()
{
    QCOMPARE(start({m_root.filePath(u"班級"_s)}), std::nullopt);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    QTest::keyClick(chooser->findChild<QListWidget *>(u"classList"_s), Qt::Key_Escape);
    QCOMPARE(m_ends, QList<int>{0});
    QVERIFY(!program().window.isVisible());
    QCOMPARE(program().controller.state().classSize.value(), 0);
}

void TestClassOpener::noClassInFolderAsBefore()
{
    // Only a folder without rand.ini: the same report as ever, before any window.
    Reports reports;
    QCOMPARE(start({m_root.filePath(u"班級/"_s + noClass)}), 1);
    QCOMPARE(reports.texts, QStringList{errorDialogText(noSettingsFile)});
    QCOMPARE(m_opener->chooser(), nullptr);
    QVERIFY(!program().window.isVisible());
}

void TestClassOpener::chosenClassFailsItsChecks()
{
    Reports reports;
    QCOMPARE(start({m_root.filePath(u"壞班級"_s)}), std::nullopt);
    QTest::keyClick(m_opener->chooser()->findChild<QListWidget *>(u"classList"_s), Qt::Key_Return);
    QTRY_COMPARE(m_ends, QList<int>{1});
    QCOMPARE(reports.texts, QStringList{errorDialogText(noRoster(u"不在.txt"_s))});
    QVERIFY(!program().window.isVisible());
}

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

    m_answer = m_root.filePath(answer);
    QTest::keyClick(before->window.findChild<QLineEdit *>(u"chosenNumberField"_s), Qt::Key_O,
                    Qt::ControlModifier);
    QCOMPARE(m_asked, 1);
    // The dialog opens where the classes sit side by side.
    QCOMPARE(canonical(m_askedFrom), canonical(m_root.filePath(u"班級"_s)));
    if (ClassChooser *chooser = m_opener->chooser())
        QTest::keyClick(chooser->findChild<QListWidget *>(u"classList"_s), Qt::Key_Return);

    QVERIFY(m_opener->program() != before);
    QVERIFY(program().window.isVisible());
    QCOMPARE(canonical(openFolder()), canonical(m_root.filePath(u"班級/"_s + opened)));
    // A fresh start: no turns yet, counting from 1; the projector's zoom kept.
    QCOMPARE(program().controller.state().history.count, 0);
    QCOMPARE(program().controller.state().currentNumber.value(), 0);
    QCOMPARE(program().window.zoom(), 150);
    QTRY_VERIFY(program().window.findChild<QLineEdit *>(u"chosenNumberField"_s)->hasFocus());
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

    QCOMPARE(start({m_root.filePath(u"班級/"_s + class2)}), std::nullopt);
    Program *before = m_opener->program();
    QVERIFY(QTest::qWaitForWindowActive(&before->window));
    QVERIFY(pickThroughWindow(program(), u"2"_s));
    QVERIFY(pickThroughWindow(*before));
    auto *field = before->window.findChild<QLineEdit *>(u"chosenNumberField"_s);
    const PickState turns = before->controller.state();

    m_answer = answer.isEmpty() ? QString() : m_root.filePath(u"班級/"_s + answer);
    m_dialogMoves = dialogMoves;
    Reports reports;
    QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(reports.texts, report.isEmpty() ? QStringList() : QStringList{report});
    // The class stays open with its turns, reading its roster where it did; nothing ended.
    QCOMPARE(m_opener->program(), before);
    QVERIFY(before->window.isVisible());
    QCOMPARE(before->controller.state().history.count, turns.history.count);
    QCOMPARE(canonical(openFolder()), canonical(m_root.filePath(u"班級/"_s + class2)));
    QCOMPARE(m_ends, QList<int>());
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(pickThroughWindow(program(), u"1"_s));
    QCOMPARE(shown("nameLabel"), class2 + u"的學生"_s);
}

void TestClassOpener::openFolderOfClassesThenEsc()
{
    QCOMPARE(start({m_root.filePath(u"班級/"_s + class10)}), std::nullopt);
    Program *before = m_opener->program();
    QVERIFY(QTest::qWaitForWindowActive(&before->window));
    m_answer = m_root.filePath(u"班級"_s);
    QTest::keyClick(&before->window, Qt::Key_O, Qt::ControlModifier);
    ClassChooser *chooser = m_opener->chooser();
    QVERIFY(chooser);
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    // Esc here goes back to the class, rather than ending the lesson.
    QTest::keyClick(chooser->findChild<QListWidget *>(u"classList"_s), Qt::Key_Escape);
    QCOMPARE(m_opener->chooser(), nullptr);
    QCOMPARE(m_opener->program(), before);
    QCOMPARE(m_ends, QList<int>());
    QCOMPARE(canonical(openFolder()), canonical(m_root.filePath(u"班級/"_s + class10)));
}

void TestClassOpener::noOpenDuringPick()
{
    QCOMPARE(start({m_root.filePath(u"班級/"_s + class2)}), std::nullopt);
    QVERIFY(QTest::qWaitForWindowActive(&program().window));
    auto *field = program().window.findChild<QLineEdit *>(u"chosenNumberField"_s);
    QTest::keyClick(field, Qt::Key_Return);
    m_answer = m_root.filePath(u"班級/"_s + class10);
    QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_asked, 0);
    QCOMPARE(canonical(openFolder()), canonical(m_root.filePath(u"班級/"_s + class2)));
}

QTEST_MAIN(TestClassOpener)
#include "tst_class_opener.moc"
