/*
 * Checks that localPath turns a roster path, given relative to a folder and written with either
 * separator, into a path that fileExists and QFileInfo resolve to the intended file. initTestCase
 * builds the tree once in a temporary folder. Each data row gives an input path, whether a file
 * should be found there, and the path it should resolve to within that folder. The rows expect a
 * backslash path to be taken as written when that names a file or when nothing is found either
 * way.
 */
#include "FileTesting.h"

#include "files/Paths.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsFiles_data();
    void findsFiles();

private:
    // Lives as long as the test object, so the files made in initTestCase stay for every row of
    // findsFiles.
    QTemporaryDir m_dir;
};

void TestPaths::initTestCase()
{
    // Relative paths are relative to the class folder, wherever the program runs.
    QVERIFY(QDir(m_dir.path()).mkpath(u"名單/舊"_s));
    writeFile(m_dir, u"名單/三年甲班.txt"_s, "1\tA\r\n");
    // Windows reads a backslash as a separator, so this file cannot be made there, and findsFiles
    // skips its row instead.
    if (!onWindows())
        writeFile(m_dir, u"a\\b.txt"_s, "1\tA\r\n");
}

void TestPaths::findsFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("local");

    // On Windows: a drive letter and backslashes.
    const QString absolute = m_dir.filePath(u"名單/三年甲班.txt"_s);
    QTest::newRow("absolute path as the system writes it")
        << QDir::toNativeSeparators(absolute) << true << absolute;
    QTest::newRow("relative path with slashes")
        << u"名單/三年甲班.txt"_s << true << u"名單/三年甲班.txt"_s;
    QTest::newRow("relative path written with backslashes")
        << u"名單\\三年甲班.txt"_s << true << u"名單/三年甲班.txt"_s;
    QTest::newRow("file whose name holds a backslash is taken as written")
        << u"a\\b.txt"_s << true << u"a\\b.txt"_s;
    QTest::newRow("backslash path to a missing file stays as written")
        << u"名單\\四年乙班.txt"_s << false << u"名單\\四年乙班.txt"_s;
    // The path exists but is a folder, so fileExists must still be false.
    QTest::newRow("directory is no file") << u"名單"_s << false << u"名單"_s;
    QTest::newRow("directory written with backslashes is no file")
        << u"名單\\舊"_s << false << u"名單\\舊"_s;
    QTest::newRow("empty path is no file") << QString() << false << QString();
}

void TestPaths::findsFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QFETCH(QString, local);

    if (onWindows() && path == u"a\\b.txt")
        QSKIP("a backslash separates folders on Windows; no file name can hold one");
    const QDir folder(m_dir.path());
    // The folder is passed in, so the rows do not depend on the process's current directory.
    QCOMPARE(fileExists(localPath(path, folder.path())), exists);
    // The same file, whichever separators name it; no path is not the folder itself.
    const QString expected = local.isEmpty() ? local : QFileInfo(folder, local).absoluteFilePath();
    QCOMPARE(QFileInfo(localPath(path, folder.path())).absoluteFilePath(), expected);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
