/*
 * Tests studentName, which looks up a class number in a roster file and returns the name on that
 * number's line, or reports a Failure that outcomeOf and failureOf turn into a comparable value.
 * looksUpName writes each row's bytes to roster.txt and compares either the name or the failure
 * text. The other slots cover a file removed after a first read, a backslash path resolved against
 * the current directory, and the bundled Big5 and UTF-8 example rosters naming the same forty
 * students.
 */
#include "ClassFolder.h"
#include "FileTesting.h"

#include "files/Roster.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One line per number in order, as a teacher writes a roster.
QByteArray rosterOf(int count)
{
    // Joining with CRLF and appending one more gives every line a line end, the last one too;
    // rosterOf(3) holds three lines taken from ClassFolder::namesFor.
    return (ClassFolder::namesFor(count).join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

} // namespace

class TestRoster : public QObject
{
    Q_OBJECT

private slots:
    void looksUpName_data();
    void looksUpName();
    void reportsRemovedFile();
    void findsPathWrittenWithBackslashes();
    void bundledBig5ClassMatchesUtf8Class();

private:
    QTemporaryDir m_dir;
};

void TestRoster::looksUpName_data()
{
    QTest::addColumn<QByteArray>("roster");
    QTest::addColumn<int>("currentNumber");
    QTest::addColumn<QString>("outcome");

    const auto row = [](const char *name, const QByteArray &roster, int currentNumber,
                        const QString &outcome) {
        QTest::newRow(name) << roster << currentNumber << outcome;
    };
    row("line n gives number n: first", rosterOf(40), 1, ClassFolder::nameOf(1));
    row("line n gives number n: middle", rosterOf(40), 17, ClassFolder::nameOf(17));
    row("line n gives number n: last", rosterOf(40), 40, ClassFolder::nameOf(40));
    // Only the first five lines are read for number 5: line five holds 6, no earlier line holds 5,
    // so the name is empty even though 5 stands on line seven.
    row("number standing below its line is not reached",
        "1\tA\r\n2\tB\r\n3\tC\r\n4\tD\r\n6\tF\r\n7\tG\r\n5\tE\r\n", 5, QString());
    // Both lines lie within the two that are read, and the second's name replaces the first's.
    row("later match wins", "2\tEarly\r\n2\tLate\r\n", 2, u"Late"_s);
    row("extra fields are ignored", "1\tA\tnote\tmore\r\n", 1, u"A"_s);
    row("leading zero does not match", "1\tA\r\n02\tB\r\n", 2, QString());
    row("trailing blank after the number does not match", "1 \tA\r\n", 1, QString());
    row("line without tab that does not match is fine", "heading\r\n2\tB\r\n", 2, u"B"_s);
    row("empty line below those read is not reached", "1\tA\r\n\r\n", 1, u"A"_s);
    row("name keeps its blanks", "1\t A B \r\n", 1, u" A B "_s);
    row("lone LF line ends", "1\tA\n2\tB\n", 2, u"B"_s);
    // With a number of 0 or below no line is read, so even an empty file gives an empty name
    // instead of ReadPastEnd.
    row("class number 0 reads no line", QByteArray(), 0, QString());
    row("negative class number reads no line", QByteArray(), -3, QString());
    row("roster saved as Big5 with backslash trail bytes",
        "1\t\xB3\x5C\xA5\x5C\r\n2\t\xF9\xD6\xF9\xD8\r\n", 2, u"碁裏"_s);
    row("roster saved as UTF-16 spreadsheet text",
        utf16WithBom(u"1\t陳大文\r\n2\t李小明\r\n"_s, QStringConverter::Utf16LE), 2, u"李小明"_s);

    row("CSV: quotes around number and name are taken off", "\"1\",\"A\"\r\n", 1, u"A"_s);
    row("CSV: comma inside a quoted name", "1,\"Chan, Tai Man\",,\r\n", 1, u"Chan, Tai Man"_s);
    row("CSV: doubled quote is one quote", "1,\"Tai \"\"Rock\"\" Man\"\r\n", 1,
        u"Tai \"Rock\" Man"_s);
    row("tab wins over comma in a name", "1\tChan, Tai Man\r\n", 1, u"Chan, Tai Man"_s);
    row("Excel CSV UTF-8: byte-order mark before the first line",
        "\xEF\xBB\xBF" + u"1,陳大文\r\n2,B\r\n"_s.toUtf8(), 1, u"陳大文"_s);
    row("Excel CSV (Comma delimited) in Big5", "1,\xB3\x5C\xA5\x5C\r\n2,\"\xF9\xD6,\xF9\xD8\"\r\n",
        2, u"碁,裏"_s);
    row("LibreOffice CSV: UTF-8, LF, quotes only where needed",
        u"1,陳大文\n2,\"李,小明\"\n3,張三\n"_s.toUtf8(), 2, u"李,小明"_s);

    // The file must hold at least as many lines as the number; one line for number 2 runs past the
    // end.
    row("fewer lines than the class number", "1\tA\r\n", 2, failed(Failure::ReadPastEnd));
    // An empty line has no first field to compare, so reading it fails, whereas "heading" above
    // has a field that simply does not match.
    row("empty line among those read", "1\tA\r\n\r\n3\tC\r\n", 3, failed(Failure::IndexOutOfRange));
    row("matching line with neither tab nor comma", "1\tA\r\n2\r\n", 2,
        failed(Failure::IndexOutOfRange));
}

void TestRoster::looksUpName()
{
    QFETCH(QByteArray, roster);
    QFETCH(int, currentNumber);
    QFETCH(QString, outcome);
    const QString path = writeFile(m_dir, u"roster.txt"_s, roster);
    // outcomeOf yields either the returned name or the failure's text, so one QString column holds
    // both kinds of row.
    QCOMPARE(outcomeOf([&] { return studentName(path, currentNumber); }), outcome);
}

void TestRoster::reportsRemovedFile()
{
    const QString path = writeFile(m_dir, u"removed.txt"_s, rosterOf(3));
    QCOMPARE(studentName(path, 3), ClassFolder::nameOf(3));
    QVERIFY(QFile::remove(path));
    // The second call fails once the file is gone, so each lookup opens the file again.
    QCOMPARE(failureOf([&] { studentName(path, 3); }), Failure::CannotOpen);
}

void TestRoster::findsPathWrittenWithBackslashes()
{
    writeFile(m_dir, u"名單/三年甲班.txt"_s, rosterOf(2));
    const QString previous = QDir::currentPath();
    // The relative path is resolved against the current directory, so it is switched here and put
    // back before QCOMPARE, which returns on failure and would otherwise leave it changed.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const QString name = studentName(u"名單\\三年甲班.txt"_s, 2);
    QDir::setCurrent(previous);
    QCOMPARE(name, ClassFolder::nameOf(2));
}

void TestRoster::bundledBig5ClassMatchesUtf8Class()
{
    // The Big5 example is what teachers with older machines copy: it must name the same class.
    const QString examples = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../examples/");
    // Each number from 1 to 40 is looked up; the UTF-8 name is checked for emptiness and
    // replacement characters first, so a misread reference cannot make the comparison pass.
    for (int n = 1; n <= 40; ++n) {
        const QString utf8 = studentName(examples + u"utf8/class.txt"_s, n);
        QVERIFY2(!utf8.isEmpty() && !utf8.contains(QChar::ReplacementCharacter), qPrintable(utf8));
        QCOMPARE(studentName(examples + u"big5/class.txt"_s, n), utf8);
    }
}

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
