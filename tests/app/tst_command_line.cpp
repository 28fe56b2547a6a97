/*
 * Checks openClass on command lines: it either returns LaunchOptions with a class folder, full
 * screen and zoom, or shows one error dialog with the given message and returns nothing. Each row
 * starts with the "start" class folder as working directory. Before loading, the row moves the
 * working directory to the root, so a relative roster must still resolve against the class folder.
 * The controller then loads the folder chosen, or the row's folder when refused, and the roster
 * path and the second name prove which class was read.
 */
#include "ClassFolder.h"
#include "Rig.h"

#include "app/CommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A blank and non-Latin characters in one name check that the path survives argument handling
// whole.
const QString classA = u"三年甲班 二組"_s;

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensClassOrRefuses_data();
    void opensClassOrRefuses();

private:
    // Holds every class folder for the whole test case and is removed when the test object is
    // destroyed.
    QTemporaryDir m_root;
    QString m_previousDir;
};

void TestCommandLine::initTestCase()
{
    // Each class names its roster relative to its folder, as a class copied around does.
    for (const QString &folder : {classA, u"start"_s})
        writeMovableClass(m_root, folder, u"A"_s);
    // The settings file is written in capitals for the rows that depend on the platform's case
    // rules.
    writeMovableClass(m_root, u"caps"_s, u"A"_s, u"RAND.INI"_s);
    // Kept so cleanupTestCase can undo the setCurrent calls each row makes.
    m_previousDir = QDir::currentPath();
}

void TestCommandLine::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

void TestCommandLine::opensClassOrRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // empty when the class opens
    QTest::addColumn<QString>("folder");  // the class folder, under the root
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("zoom");

    const QString a = m_root.filePath(classA);
    // Success rows carry an empty message; full screen off and zoom 100 are what a plain command
    // line must give.
    const auto opens = [](const char *name, const QStringList &arguments, const QString &folder,
                          bool fullScreen = false, int zoom = 100) {
        QTest::newRow(name) << arguments << QString() << folder << fullScreen << zoom;
    };
    const auto refuses = [](const char *name, const QStringList &arguments, const QString &message) {
        // A refused row still names "start" so the load after it has a real folder; the test then
        // expects that load to read nothing.
        QTest::newRow(name) << arguments << message << u"start"_s << false << 100;
    };

    opens("no argument stays where it started", {}, u"start"_s);
    opens("Chinese folder name with a blank", {a}, classA);
    opens("relative path, from the folder it starts in", {u"../"_s + classA}, classA);
    opens("rand.ini given opens its folder", {a + u"/rand.ini"_s}, classA);
    // 400 is the top of the accepted 100 to 400 range, and the options come before the path.
    opens("options before the class, zoom at its top",
          {u"--full-screen"_s, u"--zoom"_s, u"400"_s, a}, classA, true, 400);

    const QString caps = m_root.filePath(u"caps/RAND.INI"_s);
    // On Windows file names ignore case, and a quoted path ending in a backslash arrives with a
    // stray quote that must be dropped.
    if (onWindows()) {
        opens("Windows: rand.ini in capitals", {caps}, u"caps"_s);
        opens("Windows: quote left by a last backslash", {a + u'"'}, classA);
    } else {
        refuses("Debian: RAND.INI is not the rand.ini read", {caps},
                u"參數錯誤！應為班級資料夾或其中的設定檔 rand.ini，不是 "_s + caps);
    }

    const QString missing = m_root.filePath(u"四年乙班"_s);
    refuses("path that does not exist", {missing},
            u"參數錯誤！找不到班級資料夾或設定檔 "_s + missing);
    refuses("the roster instead of rand.ini", {a + u"/名單.txt"_s},
            u"參數錯誤！應為班級資料夾或其中的設定檔 rand.ini，不是 "_s + a + u"/名單.txt"_s);
    // The message quotes both paths in the order given.
    refuses("two paths", {a, missing},
            u"參數錯誤！只能指定一個班級資料夾或設定檔，不是 「%1」、「%2」"_s.arg(a, missing));
    const QString options = u"參數錯誤！選項應為 --full-screen、--zoom、--help 或 --version，不是 "_s;
    refuses("unknown option", {u"--fullscreen"_s, a}, options + u"--fullscreen"_s);
    refuses("flag given a value", {u"--full-screen=yes"_s}, options + u"--full-screen=yes"_s);
    const QString zoom = u"參數錯誤！--zoom 應為 100 到 400 的整數，不是 "_s;
    // A bad zoom refuses the whole command even though the class path after it is valid.
    refuses("zoom below 100 with a good class", {a, u"--zoom"_s, u"99"_s}, zoom + u"99"_s);
    refuses("zoom above 400", {u"--zoom=401"_s}, zoom + u"401"_s);
    // With no value after --zoom, the message ends right after its fixed text.
    refuses("zoom without its value", {u"--zoom"_s}, zoom);
}

void TestCommandLine::opensClassOrRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, folder);
    QFETCH(bool, fullScreen);
    QFETCH(int, zoom);

    QVERIFY(QDir::setCurrent(m_root.filePath(u"start"_s)));
    Rig rig;
    // The program name is prepended as the first argument, as a real command line has it.
    const std::optional<LaunchOptions> options = openClass(QStringList{u"tombolix"_s} + arguments,
                                                           rig.controller);
    // A file dialog may move the working directory: the class still reads its folder's rand.ini
    // and relative roster.
    QVERIFY(QDir::setCurrent(m_root.path()));
    rig.controller.load(settingsPathIn(options ? options->classFolder : m_root.filePath(folder)));

    if (!message.isEmpty()) {
        QVERIFY(!options);
        QCOMPARE(rig.dialog.texts, QStringList{errorDialogText(message)});
        QCOMPARE(rig.dialog.lastStatus, 1);
        QCOMPARE(rig.controller.state().classSize.value(), 0); // nothing was read
        return;
    }
    QVERIFY(options);
    // Compared canonically because "../", a trailing rand.ini and an absolute path spell the same
    // folder differently.
    QCOMPARE(canonical(options->classFolder), canonical(m_root.filePath(folder)));
    QCOMPARE(options->fullScreen, fullScreen);
    QCOMPARE(options->zoomPercent, zoom);
    QCOMPARE(rig.dialog.texts, QStringList());
    QCOMPARE(rig.controller.state().roster.written, u"名單.txt"_s);
    QCOMPARE(rig.controller.classList().value(1).name, u"B"_s);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
