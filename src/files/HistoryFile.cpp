#include "HistoryFile.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

QByteArray csvField(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // A spreadsheet would run a name that starts like a formula: an apostrophe keeps it text.
    if (!bytes.isEmpty() && QByteArrayView("=+-@\t\r").contains(bytes.front()))
        bytes.prepend('\'');
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(bytes.cbegin(), bytes.cend(), special))
        return bytes;
    return '"' + bytes.replace("\"", "\"\"") + '"';
}

// The value of 1 to maxDigits decimal digits, no sign; -1 for anything else.
int digitsValue(QByteArrayView text, qsizetype maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The field before the next comma, taken off the front of line; nothing when no comma follows.
std::optional<QByteArrayView> takeField(QByteArrayView &line)
{
    const qsizetype comma = line.indexOf(',');
    if (comma < 0)
        return std::nullopt;
    const QByteArrayView field = line.first(comma);
    line = line.sliced(comma + 1);
    return field;
}

// 2026-03-09 as written, or 2026/3/9 as Excel saves the file again with a Chinese locale.
QDate rowDate(QByteArrayView text)
{
    if (text.size() < 8 || (text[4] != '-' && text[4] != '/'))
        return {};
    const QByteArrayView monthDay = text.sliced(5);
    const qsizetype at = monthDay.indexOf(text[4]);
    if (at < 0)
        return {};
    const int year = digitsValue(text.first(4), 4);
    const int month = digitsValue(monthDay.first(at), 2);
    const int day = digitsValue(monthDay.sliced(at + 1), 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

// Counts a line that reads as a row; one cut off before its name's field began does not.
void tallyLine(QByteArrayView line, QMap<qint32, PickTally> &tallies)
{
    const std::optional<QByteArrayView> date = takeField(line);
    takeField(line); // the time, which is for the teacher: a pick counts by its day and number
    const std::optional<QByteArrayView> number = takeField(line);
    if (!number)
        return;
    const QDate day = rowDate(*date);
    const int value = digitsValue(*number, 5);
    if (!day.isValid() || value < 1 || value > std::numeric_limits<qint16>::max())
        return;
    PickTally &tally = tallies[value];
    tally.picks += 1;
    // The latest day rather than the last row's: the teacher may have sorted the rows in Excel.
    tally.lastPicked = std::max(tally.lastPicked, day);
}

} // namespace

QByteArray historyHeading()
{
    return byteOrderMark.toByteArray() + "Date,Time,Number,Name\r\n";
}

QByteArray formatHistoryRows(const QList<HistoryRow> &rows)
{
    QByteArray bytes;
    for (const HistoryRow &row : rows) {
        bytes += row.shown.date().toString(Qt::ISODate).toLatin1() + ','
            + row.shown.time().toString(u"HH:mm"_s).toLatin1() + ','
            + QByteArray::number(row.number) + ',' + csvField(row.name) + "\r\n";
    }
    return bytes;
}

QMap<qint32, PickTally> tallyHistory(QByteArrayView bytes)
{
    QMap<qint32, PickTally> tallies;
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    // Line by line rather than quote by quote: a row cut off inside a quoted name would otherwise
    // take the rows after it into the name. A line of a name's own never starts with a date.
    // The last line, without its line end, is a row cut off while it was written: its number may
    // be cut off too.
    qsizetype start = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', start)) {
        tallyLine(bytes.sliced(start, end - start), tallies);
        start = end + 1;
    }
    return tallies;
}
