/*
 * Checks the workbook reader against hand-built .xlsx and .ods archives, against workbooks saved
 * by spreadsheet programs, and against damaged, encrypted, oversized and mislabelled input. Each
 * case writes its bytes into a temporary folder and reads them with readWorkbook. The result,
 * either the roster lines or the fault the reader threw, becomes one string, so a single
 * comparison covers both reading and refusing. The last test goes through studentName and
 * rosterNames to show that a workbook is looked up by row position.
 */
#include "FileTesting.h"
#include "Workbooks.h"

#include "files/Roster.h"
#include "files/Workbook.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The lines as "number=name", "=spoken" after a column C, in one string, so a row shows the
// whole outcome at once.
QString shown(const QList<RosterLine> &lines)
{
    QStringList parts;
    for (const RosterLine &line : lines)
        parts.append(line.number + u'=' + line.name
                     + (line.spoken.isEmpty() ? QString() : u'=' + line.spoken));
    // Lines are joined by single blanks; an empty name still leaves its = sign, as in 8=, while an
    // empty spoken field adds nothing.
    return parts.join(u' ');
}

QString fault(WorkbookFault kind)
{
    // Only the enum's integer value appears, and both expected and actual strings are built here,
    // so no test depends on what the numbers are.
    return u"fault "_s + QString::number(int(kind));
}

// The lines a workbook gives, or the fault it is refused for, as one string.
QString outcomeOf(const QString &path, const QString &sheet = {})
{
    // Only WorkbookError becomes text; any other exception escapes and fails the row.
    try {
        return shown(readWorkbook(path, sheet));
    } catch (const WorkbookError &error) {
        return fault(error.fault());
    }
}

QByteArray numberedRows(int count)
{
    QByteArray rows;
    // Each row has one cell without an r reference holding n, so count 3 gives rows 1, 2 and 3,
    // all with empty names.
    for (int n = 1; n <= count; ++n)
        rows += "<row><c><v>" + QByteArray::number(n) + "</v></c></row>";
    return rows;
}

} // namespace

class TestWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void linesRead_data();
    void linesRead();
    void writtenBySpreadsheets_data();
    void writtenBySpreadsheets();
    void refusedWorkbooks_data();
    void refusedWorkbooks();
    void lookupAsInATextRoster();

private:
    QString write(const QString &name, const QByteArray &bytes)
    {
        // m_dir lives as long as the test object, so every row shares one folder and a repeated
        // name overwrites the earlier file.
        return writeFile(m_dir, name, bytes);
    }

    QTemporaryDir m_dir;
};

void TestWorkbook::linesRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("lines");

    // The row is returned so the caller can stream the expected lines after it; xlsx rows always
    // read the first sheet of class.xlsx.
    const auto xlsx = [](const char *name, const QByteArray &rows,
                         const QByteArray &sharedStrings = {}) -> QTestData & {
        return QTest::newRow(name)
            << u"class.xlsx"_s << zipOf(xlsxMembers(rows, sharedStrings)) << QString();
    };
    const auto ods = [](const char *name, const QByteArray &tables,
                        const QString &sheet = {}) -> QTestData & {
        return QTest::newRow(name) << u"class.ods"_s << zipOf(odsMembers(tables)) << sheet;
    };
    // Row 1 holds shared strings 0 and 1, text rather than numbers, so it gives no line; B2
    // indexes shared string 2, giving 1=王小明.
    xlsx("heading row skipped, shared strings looked up",
         "<row><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
         "<row><c r=\"A2\"><v>1</v></c><c r=\"B2\" t=\"s\"><v>2</v></c></row>",
         "<si><t>座號</t></si><si><t>姓名</t></si><si><t>王小明</t></si>")
        << u"1=王小明"_s;
    // The first column must be a whole number: 1.0 reads as 1 and 1E1 as 10, while the 2.5 row is
    // dropped along with its name b.
    xlsx("1.0 and 1E1 are whole numbers, 2.5 is none",
         "<row><c><v>1.0</v></c><c t=\"str\"><v>a</v></c></row>"
         "<row><c><v>2.5</v></c><c t=\"str\"><v>b</v></c></row>"
         "<row><c><v>1E1</v></c><c t=\"str\"><v>c</v></c></row>")
        << u"1=a 10=c"_s;
    // Inline " 7 " is trimmed to 7 and shared text 08 loses its zero; the empty <c/> gives an
    // empty name.
    xlsx("numbers typed as text, with blanks or a leading zero",
         "<row><c t=\"inlineStr\"><is><t> 7 </t></is></c><c t=\"inlineStr\"><is>"
         "<t>x</t></is></c></row><row><c t=\"s\"><v>0</v></c><c/></row>",
         "<si><t>08</t></si>")
        << u"7=x 8="_s;
    // Both <r> runs are concatenated with the inner blank kept, and the <rPh> text is not
    // appended.
    xlsx("rich-text runs joined, phonetic guide left out",
         "<row><c><v>1</v></c><c t=\"s\"><v>0</v></c></row>",
         "<si><r><rPr><b/></rPr><t>周</t></r><r><t xml:space=\"preserve\">杰 倫</t>"
         "</r><rPh sb=\"0\" eb=\"1\"><t>ㄓㄡ</t></rPh></si>")
        << u"1=周杰 倫"_s;
    // Only each cell's <v> is read; the <f> text plays no part.
    xlsx("formulas by their cached values",
         "<row><c><f>1+1</f><v>2</v></c><c t=\"str\"><f>\"吳\"&amp;\"淑芬\"</f>"
         "<v>吳淑芬</v></c></row>")
        << u"2=吳淑芬"_s;
    // Unreferenced cells take columns A, B, C and D in order, so C supplies the spoken field and D
    // is dropped. The second row's only cell claims B9, leaving column A empty, so that row gives
    // no line.
    xlsx("cells without references follow one another, column C says the name",
         "<row><c><v>3</v></c><c t=\"str\"><v>name</v></c><c t=\"s\"><v>0</v></c>"
         "<c t=\"str\"><v>D</v></c></row><row><c r=\"B9\" t=\"str\"><v>no number</v></c></row>",
         "<si><t>增家豪</t></si>")
        << u"3=name=增家豪"_s;
    // 12.50 comes out as 12.5, the shortest form of the number rather than its stored text.
    xlsx("a number as the name shows as a spreadsheet shows it",
         "<row><c><v>4</v></c><c><v>12.50</v></c></row>")
        << u"4=12.5"_s;
    // Neither -1 nor 1e300 passes as a class number, so the outcome is the empty string.
    xlsx("negative and huge numbers are no class numbers",
         "<row><c><v>-1</v></c></row><row><c><v>1e300</v></c></row>")
        << QString();

    // The cell displays 1.0 yet still gives number 1.
    const QByteArray first = "<table:table table:name=\"甲\"><table:table-row><table:table-cell "
                             "office:value-type=\"float\" office:value=\"1\"><text:p>1.0</text:p>"
                             "</table:table-cell><table:table-cell><text:p>甲一</text:p>"
                             "</table:table-cell></table:table-row></table:table>";
    // The name holds blanks and an =, which sheet selection must match as they stand.
    const QByteArray second
        = "<table:table table:name=\"乙 = 2\"><table:table-row><table:table-cell "
          "office:value-type=\"string\"><text:p>1</text:p></table:table-cell>"
          "<table:table-cell><text:p>乙一</text:p></table:table-cell>"
          "</table:table-row></table:table>";
    ods("first sheet by default", first + second) << u"1=甲一"_s;
    ods("sheet by its exact name", first + second, u"乙 = 2"_s) << u"1=乙一"_s;
    // The header row's 座號 gives no line. The row repeated twice, with its cell repeated twice,
    // gives two lines numbered 2. Each name joins two spaces from text:c="2", the span, and a
    // newline before the second paragraph, and leaves out the annotation. The million repeated
    // empty rows add nothing and do not trip the row limit.
    ods("repeated rows and cells, spaces, notes, paragraphs",
        "<table:table><table:table-header-rows><table:table-row><table:table-cell>"
        "<text:p>座號</text:p></table:table-cell></table:table-row>"
        "</table:table-header-rows><table:table-row table:number-rows-repeated=\"2\">"
        "<table:table-cell table:number-columns-repeated=\"2\" office:value-type="
        "\"float\" office:value=\"2\"><office:annotation><text:p>note</text:p>"
        "</office:annotation><text:p>A<text:s text:c=\"2\"/><text:span>B</text:span>"
        "</text:p><text:p>C</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell/>"
        "</table:table-row></table:table>")
        << u"2=A  B\nC 2=A  B\nC"_s;
    // The two repeated cells fill both B and C with 曾, so the line gains a spoken field; D is
    // ignored.
    ods("column C, repeated from B, says the name; D is no part of it",
        "<table:table><table:table-row><table:table-cell><text:p>3</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"2\"><text:p>曾</text:p>"
        "</table:table-cell><table:table-cell><text:p>D</text:p></table:table-cell>"
        "</table:table-row></table:table>")
        << u"3=曾=曾"_s;
}

void TestWorkbook::linesRead()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sheet);
    QFETCH(QString, lines);

    // sheet is empty for every xlsx row, which selects the first sheet.
    QCOMPARE(outcomeOf(write(file, bytes), sheet), lines);
}

void TestWorkbook::writtenBySpreadsheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("outcome");

    // A heading, an empty row, a number typed as text, two formulas and a name in two runs.
    const QString firstSheet
        = u"1=王小明 2=李大華 3=陳美玲 4=林志強 5=張雅婷 6=黃建國 7=吳淑芬 8=周杰倫"_s;
    // Both saved files carry the same two sheets, so one loop adds four rows with matching
    // expectations.
    for (const QString &file : {u"class.xlsx"_s, u"class.ods"_s}) {
        const QByteArray name = file.toUtf8();
        QTest::addRow("%s, first sheet", name.constData()) << file << QString() << firstSheet;
        QTest::addRow("%s, sheet by name", name.constData())
            << file << u"二年三班"_s << u"1=Alice 2=Bob 3=Carol"_s;
    }
    QTest::newRow("Excel's encryption")
        << u"encrypted.xlsx"_s << QString() << fault(WorkbookFault::Encrypted);
    QTest::newRow("OpenDocument's encryption")
        << u"encrypted.ods"_s << QString() << fault(WorkbookFault::Encrypted);
    QTest::newRow("Excel 97 under an .xlsx name")
        << u"old.xlsx"_s << QString() << fault(WorkbookFault::NotAWorkbook);
}

void TestWorkbook::writtenBySpreadsheets()
{
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    QFETCH(QString, outcome);

    // These workbooks are read in place from the source tree, not from the temporary folder.
    QCOMPARE(outcomeOf(QStringLiteral(QT_TESTCASE_SOURCEDIR "/files/workbooks/") + file, sheet),
             outcome);
}

void TestWorkbook::refusedWorkbooks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("outcome");

    using enum WorkbookFault;
    // Every refused row is written under class.xlsx, so the reader must go by the content and not
    // the extension.
    const auto refused = [](const char *name, const QByteArray &bytes, WorkbookFault kind,
                            const QString &sheet = {}) {
        QTest::newRow(name) << bytes << sheet << fault(kind);
    };
    const QByteArray good = zipOf(xlsxMembers(numberedRows(3)));
    // Keeping the first half drops the zip's trailing directory records.
    refused("truncated", good.left(good.size() / 2), Damaged);
    QByteArray corrupted = good;
    // In a zip, the first central-directory entry begins with PK\x01\x02 and follows all member
    // data, so flipping bits 20 bytes earlier alters data while the directory stays readable.
    corrupted[corrupted.indexOf("PK\x01\x02") - 20] ^= 0x55; // inside the last member's data
    refused("a member whose data no longer matches its checksum", corrupted, Damaged);
    // Tab-separated text under an .xlsx name is refused, not read as a text roster.
    refused("text behind the extension", "1\t王小明\r\n", NotAWorkbook);
    // This row and the next share the same eight-byte opening; what follows decides between
    // NotAWorkbook and Encrypted, the latter marked by the UTF-16 name EncryptedPackage.
    const QByteArray compoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    refused("old binary .xls", compoundFile + QByteArray(600, 'W'), NotAWorkbook);
    refused("encrypted Office workbook",
            compoundFile + QByteArray(2000, '\0')
                + QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32),
            Encrypted);
    // The manifest marks content.xml with <encryption-data>, so the archive is refused as
    // Encrypted although its table is plain.
    refused("encrypted OpenDocument",
            zipOf(odsMembers("<table:table/>",
                             "<manifest><file-entry full-path=\"content.xml\"><encryption-data/>"
                             "</file-entry></manifest>")),
            Encrypted);
    // An OpenDocument archive whose mimetype names a text document is refused as no workbook.
    refused("a text document is no workbook",
            zipOf({{u"mimetype"_s, "application/vnd.oasis.opendocument.text"}}), NotAWorkbook);
    // Sheet names must match exactly, so a name differing only in case is refused just like an
    // absent one.
    refused("Sheet= names no sheet", good, NoSuchSheet, u"Sheet2"_s);
    refused("Sheet= is an exact name", good, NoSuchSheet, u"sheet1"_s);
    // One row plus maxPartBytes blanks makes the inflated sheet exceed the part limit.
    refused("sheet inflating past the limit",
            zipOf(xlsxMembers(numberedRows(1) + QByteArray(WorkbookLimits::maxPartBytes, ' '))),
            TooLarge);
    // maxLines + 1 rows is one past the limit; the next row shows that maxLines rows, heading
    // included, still read.
    refused("more rows than the largest class",
            zipOf(xlsxMembers(numberedRows(WorkbookLimits::maxLines + 1))), TooManyRows);
    QTest::newRow("the largest class still reads") << zipOf(xlsxMembers(
        "<row><c t=\"str\"><v>座號</v></c></row>" + numberedRows(WorkbookLimits::maxLines - 1)))
                                                   << QString() << u"ok"_s;
    // Index 5 points past the only shared string, which counts as damage rather than a blank name.
    refused("shared string that is not there",
            zipOf(xlsxMembers("<row><c t=\"s\"><v>5</v></c></row>", "<si><t>1</t></si>")), Damaged);
    // Blanks after nesting left open turn into a part too large if the reader reads on.
    const QByteArray pastTheLimit(WorkbookLimits::maxPartBytes, ' ');
    // Depth alone makes the sheet damaged, even after a valid row and with every level closed.
    refused("xlsx: a sheet nested 10,000 deep is damage",
            zipOf(xlsxMembers(numberedRows(1) + nested(10000))), Damaged);
    // Damaged rather than TooLarge shows that the open nesting is caught before the blanks behind
    // it inflate.
    refused("xlsx: a sheet left open 10,000 deep is damage before the rest inflates",
            zipOf(xlsxMembers(numberedRows(1) + nested(10000, true) + pastTheLimit)), Damaged);
    // No cell uses the deep shared string, yet it still refuses the workbook, so the whole
    // shared-strings part is checked.
    refused("xlsx: an unused shared string nested 10,000 deep is damage",
            zipOf(xlsxMembers("<row><c t=\"s\"><v>0</v></c></row>",
                              "<si><t>1</t></si><si>" + nested(10000) + "</si>")),
            Damaged);
    // The table is left open so each case can append its nesting and then close it or not.
    const QByteArray odsTable = "<table:table><table:table-row><table:table-cell><text:p>1"
                                "</text:p></table:table-cell></table:table-row>";
    refused("ods: a table nested 10,000 deep is damage",
            zipOf(odsMembers(odsTable + nested(10000) + "</table:table>")), Damaged);
    refused("ods: content left open 10,000 deep is damage before the rest inflates",
            zipOf(odsMembers(odsTable + nested(10000, true) + pastTheLimit)), Damaged);
    // The last <row> never closes, so the sheet ends mid-element.
    refused("sheet XML cut short", zipOf(xlsxMembers("<row><c><v>1</v></c></row><row>")), Damaged);
}

void TestWorkbook::refusedWorkbooks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sheet);
    QFETCH(QString, outcome);

    const QString path = write(u"class.xlsx"_s, bytes);
    const QString got = outcomeOf(path, sheet);
    // Any lines read collapse to ok, so the single success row needs no expected lines.
    QCOMPARE(got.startsWith(u"fault"_s) ? got : u"ok"_s, outcome);
    QCOMPARE(QFile(path).size(), bytes.size()); // never written
}

void TestWorkbook::lookupAsInATextRoster()
{
    // Row n holds number n; the name of 3 is on the fourth numbered row, so 3 finds none.
    const QString path = write(u"CLASS.XLSX"_s,
                               zipOf(xlsxMembers("<row><c><v>1</v></c><c t=\"str\"><v>一</v></c>"
                                                 "</row><row><c><v>2</v></c></row><row><c><v>9"
                                                 "</v></c></row><row><c><v>3</v></c><c t=\"str\">"
                                                 "<v>三</v></c></row>")));
    // Row 1 holds number 1 with 一 and row 2 has no name. Row 3 holds 9 and row 4 holds 3, so
    // neither matches its position and both give empty names.
    QCOMPARE(studentName(path, 1), u"一"_s);
    QCOMPARE(studentName(path, 2), QString());
    QCOMPARE(studentName(path, 3), QString());
    QCOMPARE(studentName(path, 4), QString());
    // Asking past the four rows fails with ReadPastEnd, while rosterNames pads missing positions
    // with empty names up to 5.
    QCOMPARE(failureOf([&] { studentName(path, 5); }), Failure::ReadPastEnd);
    QCOMPARE(rosterNames(path, 5), (QStringList{u"一"_s, {}, {}, {}, {}}));
    // An unknown sheet throws WorkbookError straight through studentName instead of giving an
    // empty name.
    QVERIFY_THROWS_EXCEPTION(WorkbookError, studentName(path, 1, u"no such sheet"_s));

    // An .xls is refused only when it is an old binary workbook; exported text stays text.
    const QString oldBinary = write(u"old.XLS"_s, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 binary");
    // CLASS.XLSX above and old.XLS here show that extensions are matched regardless of case.
    QVERIFY_THROWS_EXCEPTION(WorkbookError, studentName(oldBinary, 1));
    QCOMPARE(studentName(write(u"export.xls"_s, "1\t一\r\n"), 1), u"一"_s);
}

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
