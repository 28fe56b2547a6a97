/*
 * Tests TextLineReader, which opens a file when constructed and hands out decoded lines one
 * readLine call at a time. Each data row writes bytes to text.txt, reads the expected lines in
 * order, then checks that one more call reports ReadPastEnd, so every row also proves no extra
 * line appears. The rows cover UTF-8, UTF-16 with a byte-order mark and Big5, CRLF and lone LF
 * line ends, U+FFFD for bytes that decode to nothing, and the maxLineBytes limit past which no
 * further lines are given. Paths that cannot be read as text must fail at construction with
 * CannotOpen.
 */
#include "FileTesting.h"

#include "files/TextLineReader.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextReading : public QObject
{
    Q_OBJECT

private slots:
    void readsLinesInEachEncoding_data();
    void readsLinesInEachEncoding();
    void reportsFilesThatCannotBeOpened_data();
    void reportsFilesThatCannotBeOpened();

private:
    QTemporaryDir m_dir;
};

void TestTextReading::readsLinesInEachEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QString roster = u"1\t陳大文\r\n2\t李小明\r\n"_s;
    const QStringList rosterLines{u"1\t陳大文"_s, u"2\t李小明"_s};

    QTest::newRow("UTF-8 without byte-order mark") << roster.toUtf8() << rosterLines;
    QTest::newRow("UTF-8 byte-order mark is not part of the first line")
        << "\xEF\xBB\xBF" + roster.toUtf8() << rosterLines;
    QTest::newRow("UTF-16LE with byte-order mark")
        << utf16WithBom(roster, QStringConverter::Utf16LE) << rosterLines;
    QTest::newRow("UTF-16BE with byte-order mark")
        << utf16WithBom(roster, QStringConverter::Utf16BE) << rosterLines;
    // 上 is U+4E0A and 不 is U+4E0D: one of their bytes looks like LF or CR.
    QTest::newRow("UTF-16LE character holding byte 0A is no line end")
        << utf16WithBom(u"上\t下\n不\n"_s, QStringConverter::Utf16LE)
        << QStringList{u"上\t下"_s, u"不"_s};
    QTest::newRow("UTF-16BE character holding byte 0A is no line end")
        << utf16WithBom(u"上\t下\n不\n"_s, QStringConverter::Utf16BE)
        << QStringList{u"上\t下"_s, u"不"_s};
    // A lone trailing byte cannot complete a UTF-16 code unit, so it becomes one U+FFFD at the end
    // of the last line.
    QTest::newRow("UTF-16 odd byte at the end shows as U+FFFD")
        << utf16WithBom(u"A"_s, QStringConverter::Utf16LE) + 'B' << QStringList{u"A\uFFFD"_s};
    // U+0D41 is stored 41 0D: with the odd 00 after it, its high byte looked like a CR.
    QTest::newRow("UTF-16LE odd byte at the end makes no CR of the bytes before it")
        << utf16WithBom(u"A\u0D41"_s, QStringConverter::Utf16LE) + '\0'
        << QStringList{u"A\u0D41\uFFFD"_s};
    QTest::newRow("UTF-16BE odd byte at the end makes no CR of the bytes before it")
        << utf16WithBom(u"A一"_s, QStringConverter::Utf16BE) + '\r' << QStringList{u"A一\uFFFD"_s};

    QTest::newRow("Big5 trail byte is a backslash")
        << QByteArray("1\t\xB3\x5C\xA5\x5C\r\n") << QStringList{u"1\t許功"_s};
    // IBM's table, which Qt calls "cp950", has neither.
    QTest::newRow("code page 950 read with IBM table loses 碁 and 裏")
        << QByteArray("\xF9\xD6\xF9\xD8\r\n") << QStringList{u"碁裏"_s};
    QTest::newRow("byte valid in no encoding shows as U+FFFD")
        << QByteArray("A\xA4\x30\r\n") << QStringList{u"A\uFFFD0"_s};
    // A lead byte followed by CR is broken, yet the CRLF still ends the line and the next line
    // decodes on its own.
    QTest::newRow("Big5 lead byte cut off by the line end shows as U+FFFD")
        << QByteArray("A\xB3\r\n\xB3\x5C") << QStringList{u"A\uFFFD"_s, u"許"_s};
    QTest::newRow("invalid byte in a UTF-8 file with byte-order mark shows as U+FFFD")
        << QByteArray("\xEF\xBB\xBF\xE9\x99\xB3\xFF") << QStringList{u"陳\uFFFD"_s};

    QTest::newRow("lone LF ends a line") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("last line without line end is still a line")
        << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    // Empty lines come back as empty strings, and a lone LF after a CRLF makes a second one.
    QTest::newRow("empty lines are lines")
        << QByteArray("\r\n\nc") << QStringList{QString(), QString(), u"c"_s};
    // An empty file gives no line, so the first readLine already reports ReadPastEnd.
    QTest::newRow("empty file has no line") << QByteArray() << QStringList();

    // Lines of 100 bytes, then a character whose bytes straddle the first 64 KiB.
    QByteArray straddling = QByteArray(99, 'x').append('\n').repeated(655);
    // 655 lines of 100 bytes fill 65,500 bytes and 35 more reach 65,535, so 中 starts on the last
    // of the first 65,536 bytes and ends beyond them; the file must still decode as UTF-8.
    straddling += QByteArray(35, 'x') + u"中"_s.toUtf8() + "\xE6\x96\x87\n";
    QStringList straddlingLines(655, QString(99, u'x'));
    straddlingLines.append(QString(35, u'x') + u"中文"_s);
    QTest::newRow("UTF-8 character across the inspected start stays UTF-8")
        << straddling << straddlingLines;

    // A line too long to be a roster's is not read, nor are the lines after it.
    constexpr qsizetype limit = TextLineReader::maxLineBytes;
    // The limit counts the bytes before the line end: limit bytes plus CRLF still give a line,
    // limit plus one give none.
    QTest::newRow("line of exactly 64 KiB is read")
        << QByteArray(limit, 'x') + "\r\nnext" << QStringList{QString(limit, u'x'), u"next"_s};
    QTest::newRow("line one byte over 64 KiB")
        << QByteArray(limit + 1, 'x') + "\r\nnext" << QStringList();
    QTest::newRow("last line over 64 KiB without line end")
        << QByteArray(limit + 1, 'x') << QStringList();
    // The limit counts bytes, not characters: limit / 2 + 1 UTF-16 characters take limit + 2
    // bytes.
    QTest::newRow("UTF-16 line over 64 KiB")
        << utf16WithBom(QString(limit / 2 + 1, u'x') + u"\r\n"_s, QStringConverter::Utf16LE)
        << QStringList();
    // 8 MiB with no line end must yield no line at all, the same as any other over-long line.
    QTest::newRow("large file without line ends is not held whole")
        << QByteArray(8 * 1024 * 1024, 'x') << QStringList();
}

void TestTextReading::readsLinesInEachEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    TextLineReader reader(writeFile(m_dir, u"text.txt"_s, bytes));
    for (const QString &line : lines)
        QCOMPARE(reader.readLine(), line);
    // Once the lines run out, the next call must report ReadPastEnd instead of giving an empty
    // string.
    QCOMPARE(failureOf([&] { reader.readLine(); }), Failure::ReadPastEnd);
}

void TestTextReading::reportsFilesThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << m_dir.filePath(u"missing.txt"_s);
    QTest::newRow("a folder") << m_dir.path();
    // A device that never ends a line must be refused when opened, not read without end.
    QTest::newRow("a device without line ends") << (onWindows() ? u"NUL"_s : u"/dev/zero"_s);
    // Opening a pipe waits for a writer: the window would freeze at the pick.
    QTest::newRow("a pipe swapped in for the roster") << m_dir.filePath(u"pipe.txt"_s);
}

void TestTextReading::reportsFilesThatCannotBeOpened()
{
    QFETCH(QString, path);
    // makePipe can fail where named pipes cannot be made in a folder, and the row is skipped then.
    if (path.endsWith(u"pipe.txt"_s) && !makePipe(path))
        QSKIP("no named pipes in folders here");
    // Constructing the reader alone must fail, with no readLine call needed.
    QCOMPARE(failureOf([&] { TextLineReader reader(path); }), Failure::CannotOpen);
}

QTEST_GUILESS_MAIN(TestTextReading)
#include "tst_text_reading.moc"
