#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// The file beside rand.ini where a class that keeps its turns keeps every pick, for the teacher
// to open in a spreadsheet. The program only ever adds to it.
inline QString historyFileName()
{
    return QStringLiteral("history.csv");
}

// One pick on record: when the class saw the name, and whose it was.
struct HistoryRow
{
    QDateTime shown;
    qint32 number = 0;
    QString name;
};

// What a new or empty file starts with: a byte order mark, without which Excel reads UTF-8 as
// the legacy code page and garbles Chinese names, then the heading row.
QByteArray historyHeading();

// The rows as CSV lines (date, time, number, name), each ended by CR LF; a field holding a
// comma, a double quote or a line break is quoted, its quotes doubled.
QByteArray formatHistoryRows(const QList<HistoryRow> &rows);

// How often a number was picked, and the day of the latest.
struct PickTally
{
    int picks = 0;
    QDate lastPicked;

    bool operator==(const PickTally &) const = default;
};

// Every number's picks in a history's bytes. The heading, a byte order mark, LF line ends, a row
// that does not read and a last line cut off without its line end are read past.
QMap<qint32, PickTally> tallyHistory(QByteArrayView bytes);
