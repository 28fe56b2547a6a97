/*
 * Tests the turns file and the pick history. formatTurns writes a round's numbers with names
 * beside them and an optional absent line, and parseTurns reads them back or gives no value for a
 * file it refuses. outcomeOf and talliesOf flatten results to one string, so each data row
 * compares a single value. The rows set out what an edited turns file may still hold, what is
 * refused outright, how names are kept to one line and made fit for spreadsheet CSV, and how
 * tallyHistory counts each number's picks and latest day past damaged rows.
 */
#include "ExpectedTexts.h"

#include "files/HistoryFile.h"
#include "files/TurnsFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The turns a file gives, then "absent on" the day and its numbers, as one string; or "refused".
QString outcomeOf(const QByteArray &bytes)
{
    const std::optional<SavedTurns> read = parseTurns(bytes);
    if (!read)
        return u"refused"_s;
    QStringList parts;
    for (qint16 n : read->turns)
        parts.append(QString::number(n));
    // The day is shown only when some number is absent, so rows with no absent marks need no date.
    if (!read->absent.isEmpty())
        parts.append(u"absent on "_s + read->absentDate.toString(Qt::ISODate) + u':');
    for (qint16 n : read->absent)
        parts.append(QString::number(n));
    return parts.join(u' ');
}

// Each number's picks and latest day in a history, as "number:picks@day", in number order.
QString talliesOf(const QByteArray &bytes)
{
    QStringList parts;
    // QMap iterates in key order, so the numbers come out ascending whatever the history's row
    // order.
    const QMap<qint32, PickTally> tallies = tallyHistory(bytes);
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it)
        parts.append(
            u"%1:%2@%3"_s.arg(it.key()).arg(it->picks).arg(it->lastPicked.toString(Qt::ISODate)));
    return parts.join(u' ');
}

} // namespace

class TestTurnsFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readsEditsRefusesDamage_data();
    void readsEditsRefusesDamage();
    void namesNeverBreakALine();
    void historyNamesQuotedForSpreadsheets();
    void historyPicksCountedPastDamage_data();
    void historyPicksCountedPastDamage();
};

void TestTurnsFile::roundTrip_data()
{
    QTest::addColumn<QList<qint16>>("turns");
    QTest::addColumn<QDate>("absentDate");
    QTest::addColumn<QList<qint16>>("absent");

    QTest::newRow("empty round") << QList<qint16>{} << QDate() << QList<qint16>{};
    QTest::newRow("pick order kept, not sorted")
        << QList<qint16>{7, 3, 40, 1} << QDate() << QList<qint16>{};
    QTest::newRow("absent marks with their day")
        << QList<qint16>{2} << QDate(2026, 3, 9) << QList<qint16>{4, 17};
    QTest::newRow("largest class number") << QList<qint16>{32767} << QDate() << QList<qint16>{};
    QList<qint16> full;
    // Counting down from 99 gives 99 distinct numbers in an unsorted order; 99 is the most a round
    // holds, as the refused row of 100 shows.
    for (qint16 n = 99; n >= 1; --n)
        full.append(n);
    QTest::newRow("a full round of 99") << full << QDate() << QList<qint16>{};
}

void TestTurnsFile::roundTrip()
{
    QFETCH(QList<qint16>, turns);
    QFETCH(QDate, absentDate);
    QFETCH(QList<qint16>, absent);

    // The names include a comma and an empty one; they are written but not compared, since
    // parseTurns gives back only numbers and absent marks.
    const QStringList names{u"王小明"_s, u"Anne-Marie, Jr."_s, QString(), u"李美玲"_s};
    const std::optional<SavedTurns> read = parseTurns(
        formatTurns({turns, absentDate, absent}, names));
    QVERIFY(read);
    QCOMPARE(read->turns, turns);
    QCOMPARE(read->absent, absent);
    // The date only has to survive when some number is absent.
    if (!absent.isEmpty())
        QCOMPARE(read->absentDate, absentDate);
}

void TestTurnsFile::readsEditsRefusesDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("outcome");

    const auto row = [](const char *name, const QByteArray &bytes, const QString &outcome) {
        QTest::newRow(name) << bytes << outcome;
    };
    row("LF line ends from another editor",
        QByteArray(turnsHeader).replace("\r\n", "\n") + "5\n9\n", u"5 9"_s);
    row("byte order mark from Notepad", "\xEF\xBB\xBF" + turnsHeader + "5\r\n", u"5"_s);
    row("blank lines and no last line end", turnsHeader + "\r\n5\r\n\r\n  \r\n9", u"5 9"_s);
    row("name edited, number kept", turnsHeader + "5\tsomeone else\t42\r\n", u"5"_s);
    // The absent numbers come back sorted with the duplicate merged: 9 4 9 gives 4 9.
    row("absent line in other letter case, numbers unsorted",
        turnsHeader + "ABSENT ON 2026-03-09: 9 4 9\r\n1\r\n", u"1 absent on 2026-03-09: 4 9"_s);
    // A header with no turns is an empty round, not a refusal; outcomeOf joins no parts into an
    // empty string.
    row("first line only", turnsHeader, QString());

    // Each of these would give a wrong round, or none, if read.
    const auto refused = [](const char *name, const QByteArray &bytes) {
        QTest::newRow(name) << bytes << u"refused"_s;
    };
    // The header plus numbers 1 to 100, one more than the 99 a full round holds.
    QByteArray hundred = turnsHeader;
    for (int n = 1; n <= 100; ++n)
        hundred += QByteArray::number(n) + "\r\n";
    refused("empty file", QByteArray());
    refused("another file saved over it", "File=class.txt\r\nMaxClassNo=40\r\n");
    refused("first line deleted", "5\r\n9\r\n");
    // A duplicate turn is refused, unlike a duplicate on the absent line, which is merged.
    refused("same number twice would give two turns", turnsHeader + "5\r\n5\r\n");
    refused("zero is no class number", turnsHeader + "0\r\n");
    refused("negative number", turnsHeader + "-3\r\n");
    refused("number with a sign", turnsHeader + "+3\r\n");
    refused("beyond 16 bits would overflow", turnsHeader + "32768\r\n");
    refused("digits too many to convert", turnsHeader + "99999999999999999999\r\n");
    refused("number in words", turnsHeader + "seven\r\n");
    refused("blank inside a number", turnsHeader + "1 2\r\n");
    refused("name without its tab", turnsHeader + "5 王小明\r\n");
    refused("more turns than a round holds", hundred);
    refused("absent date not a day", turnsHeader + "Absent on 2026-02-30: 4\r\n");
    refused("absent date missing", turnsHeader + "Absent on: 4\r\n");
    refused("absent number zero", turnsHeader + "Absent on 2026-03-09: 0\r\n");
    refused("absent number in words", turnsHeader + "Absent on 2026-03-09: four\r\n");
    refused("two absent lines",
            turnsHeader + "Absent on 2026-03-09: 4\r\nAbsent on 2026-03-09: 5\r\n");
    // Only UTF-8 is read: Big5 bytes in a name refuse the whole file although its number is valid.
    refused("not UTF-8 (a Big5 name)", turnsHeader + "5\t\xA4\xFD\xA4\x70\xA9\xFA\r\n");
    refused("UTF-16 from a Save As", QByteArray("\xFF\xFET\0o\0m\0", 8));
    // Blank lines are otherwise allowed, so only the file's size exceeding maxTurnsFileBytes
    // refuses this one.
    refused("larger than any turns file", turnsHeader + QByteArray(maxTurnsFileBytes, '\n'));
}

void TestTurnsFile::readsEditsRefusesDamage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, outcome);
    QCOMPARE(outcomeOf(bytes), outcome);
}

// A name from a CSV roster may hold line breaks or tabs; the file stays one number a line.
void TestTurnsFile::namesNeverBreakALine()
{
    const QStringList names{u"Anne\r\nMarie"_s, u"Tab\there"_s};
    const QByteArray bytes = formatTurns({{1, 2}, QDate(), {}}, names);
    // The CR LF pair and the tab each become one blank, so every name stays on its number's line
    // and parseTurns still finds 1 and 2.
    QCOMPARE(bytes, turnsHeader + "1\tAnne Marie\r\n2\tTab here\r\n");
    const std::optional<SavedTurns> read = parseTurns(bytes);
    QVERIFY(read);
    QCOMPARE(read->turns, (QList<qint16>{1, 2}));
}

// A comma in a name would shift it into a column of its own; a lone quote would end it.
void TestTurnsFile::historyNamesQuotedForSpreadsheets()
{
    // The seconds are dropped, not rounded: 08:05:59 is written 08:05.
    const QDateTime shown(QDate(2026, 3, 9), QTime(8, 5, 59));
    // A name holding a comma or a quote is wrapped in quotes with each inner quote doubled.
    QCOMPARE(formatHistoryRows({{shown, 7, u"Lee, Anne"_s}, {shown, 8, u"\"Nan\" 王"_s}}),
             "2026-03-09,08:05,7,\"Lee, Anne\"\r\n2026-03-09,08:05,8,\"\"\"Nan\"\" 王\"\r\n");
    // A name that a spreadsheet would take for a formula stays text.
    QCOMPARE(formatHistoryRows({{shown, 9, u"=HYPERLINK(\"x\")"_s}, {shown, 10, u"@王"_s}}),
             "2026-03-09,08:05,9,\"'=HYPERLINK(\"\"x\"\")\"\r\n2026-03-09,08:05,10,'@王\r\n");
}

void TestTurnsFile::historyPicksCountedPastDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("tallies");
    const auto row = [](const char *name, const QByteArray &bytes, const char *tallies) {
        QTest::newRow(name) << bytes << QString::fromLatin1(tallies);
    };
    const QByteArray seven = "2026-03-09,08:05,7,A\r\n";
    // Number 7 has rows on 03-10 and 03-09, and its latest day is 03-10 though its last row is
    // older; the quoted name with a comma stays one field.
    row("rows sorted in Excel: the latest day, not the last row",
        historyHeader + "2026-03-10,09:00,7,A\r\n2026-03-09,10:00,3,\"B, C\"\r\n" + seven,
        "3:1@2026-03-09 7:2@2026-03-10");
    // The header line, here without CRLF, adds no tally.
    row("LF line ends, no byte order mark", "Date,Time,Number,Name\n" + seven.chopped(2) + '\n',
        "7:1@2026-03-09");
    // A day written with slashes and no leading zeros, and an hour without one, still reads as
    // 2026-03-09.
    row("saved again by Excel in Taiwan", "2026/3/9,8:05,7,A\r\n", "7:1@2026-03-09");
    row("a last line cut off is not counted", seven + "2026-03-10,09:00,12,Le", "7:1@2026-03-09");
    // A row missing its name field is not counted, but the next line still starts a fresh row.
    row("a row cut off before its name, then a fresh line", "2026-03-10,09:00,1\r\n" + seven,
        "7:1@2026-03-09");
    // An unclosed quote stops at the line end: row 3 still counts and the next line is read as its
    // own row, unlike the cut last line above, which has no line end.
    row("a quoted name cut off takes no row after it", "2026-03-10,09:00,3,\"Le\r\n" + seven,
        "3:1@2026-03-10 7:1@2026-03-09");
    // Rows with an impossible day or a number outside 1 to 32767 are skipped, so the tally is
    // empty.
    row("no such day", "2026-02-30,08:05,7,A\r\n", "");
    row("no class number", "2026-03-09,08:05,0,A\r\n2026-03-09,08:05,32768,A\r\n", "");
}

void TestTurnsFile::historyPicksCountedPastDamage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, tallies);
    QCOMPARE(talliesOf(bytes), tallies);
}

QTEST_GUILESS_MAIN(TestTurnsFile)
#include "tst_turns_file.moc"
