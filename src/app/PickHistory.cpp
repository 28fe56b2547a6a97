#include "PickHistory.h"

#include "files/PlatformFiles.h"

#include <QDir>
#include <QFile>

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
    if (append())
        m_waiting.clear();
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
    if (m_waiting.isEmpty() || append())
        m_waiting.clear();
    return m_waiting.isEmpty();
}

bool PickHistory::append() const
{
    QFile file(filePath());
    if (!openPlainFileForAppending(file))
        return false;
    // One write: a crash cuts off the row being written at most, never one written before.
    const QByteArray bytes = leadFor(filePath(), file.size()) + formatHistoryRows(m_waiting);
    return file.write(bytes) == bytes.size() && file.flush();
}
