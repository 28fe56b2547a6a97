#include "PickHistory.h"

#include "files/PlatformFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// What goes before the rows: the heading in a new or empty file, a line end after a row that a
// crash cut off, so that the next row is not glued to it.
QByteArray leadFor(const QString &path, qint64 size)
{
    if (size == 0)
        return historyHeading();
    QFile file(path);
    char last = 0;
    // Unsure, a blank line is better than two rows in one.
    if (!openPlainFile(file) || !file.seek(size - 1) || !file.getChar(&last) || last != '\n')
        return "\r\n";
    return {};
}

} // namespace

QString PickHistory::filePath() const
{
    return QDir::toNativeSeparators(QDir(m_folder).filePath(historyFileName()));
}

void PickHistory::record(const PickedStudents &picked)
{
    if (m_folder.isEmpty())
        return;
    const QDateTime now = m_now();
    for (const PickedStudent &student : picked)
        m_waiting.append({now, student.number, student.name});
    writeWaiting();
}

QMap<qint32, PickTally> PickHistory::tallies() const
{
    QFile file(filePath());
    // A history that cannot be read yet counts as empty: the class list shows what it can.
    QMap<qint32, PickTally> tallies = isOpen() && openPlainFile(file) ? tallyHistory(file.readAll())
                                                                      : QMap<qint32, PickTally>();
    for (const HistoryRow &row : m_waiting) {
        PickTally &tally = tallies[row.number];
        tally.picks += 1;
        tally.lastPicked = std::max(tally.lastPicked, row.shown.date());
    }
    return tallies;
}

bool PickHistory::writeWaiting()
{
    if (!m_waiting.isEmpty())
        m_waiting.remove(0, append());
    return m_waiting.isEmpty();
}

qsizetype PickHistory::append() const
{
    QFile file(filePath());
    if (!openPlainFileForAppending(file))
        return 0;
    const qint64 before = file.size();
    QByteArray bytes = leadFor(filePath(), before);
    QList<qint64> ends; // where each row ends among the bytes
    for (const HistoryRow &row : m_waiting) {
        bytes += formatHistoryRows({row});
        ends.append(bytes.size());
    }
    // One write: a crash cuts off the row being written at most, never one written before.
    if (file.write(bytes) == bytes.size() && file.flush())
        return m_waiting.size();
    // A full disk may take the first rows whole; writing them again would count them twice.
    file.close();
    const qint64 written = QFileInfo(filePath()).size() - before;
    return std::upper_bound(ends.cbegin(), ends.cend(), written) - ends.cbegin();
}
