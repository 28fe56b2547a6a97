#pragma once

#include "files/HistoryFile.h"
#include "pick/PickedStudent.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// Every pick of a class that keeps its turns, added to history.csv in its folder as the class
// sees the name. Rows that cannot be added (Excel holds the file on Windows, or it cannot be
// written) wait here and go before the next ones: a lesson never stops for the history.
class PickHistory
{
public:
    // Records into the history in folder from now on; nothing is read.
    void open(const QString &folder) { m_folder = folder; }
    void record(const PickedStudents &picked);
    // Tries once more to write the rows that wait; true once none do.
    bool writeWaiting();
    // Rows recorded but not yet in the file.
    int waitingRows() const { return int(m_waiting.size()); }
    QString filePath() const;
    bool isOpen() const { return !m_folder.isEmpty(); }
    // Each number's picks and latest day, read from the file now, the rows waiting included.
    QMap<qint32, PickTally> tallies() const;
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    // Writes the rows that wait, and returns how many of the first are now whole in the file.
    qsizetype append() const;

    QString m_folder; // empty: nothing is recorded
    QList<HistoryRow> m_waiting;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
};
