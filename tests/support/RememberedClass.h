#pragma once

#include "ClassFolder.h"
#include "ExpectedTexts.h"
#include "Rig.h"
#include "SeededSource.h"

#include "files/HistoryFile.h"
#include "files/TurnsFile.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

// A class folder that keeps its turns, and the runs of the program on it.

using SeededRig = Rig<SeededSource>;

inline const QDate monday(2026, 3, 9);

// A class of 40 whose rand.ini asks for its turns to be kept (or says remember as given).
struct RememberedClass
{
    explicit RememberedClass(const QByteArray &remember = "Remember=1\r\n", int size = 40)
        : folder(size)
    {
        folder.writeSettings("File=" + folder.rosterPath().toUtf8()
                             + "\r\nMaxClassNo=" + QByteArray::number(size) + "\r\n" + remember);
    }
    QString dir() const { return QFileInfo(folder.settingsPath()).absolutePath(); }
    QString turnsPath() const { return QDir(dir()).filePath(turnsFileName()); }
    QString lockPath() const { return QDir(dir()).filePath(QStringLiteral("turns.lock")); }
    QString historyPath() const { return QDir(dir()).filePath(historyFileName()); }
    QByteArray turnsBytes() const
    {
        QFile file(turnsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("-");
    }
    QByteArray historyBytes() const { return readAll(historyPath()); }
    void writeTurns(const QByteArray &bytes) const { writeFile(turnsPath(), bytes); }
    QStringList files() const { return QDir(dir()).entryList(QDir::Files | QDir::Hidden); }

    ClassFolder folder;
};

template<typename R>
inline void start(R &rig, const RememberedClass &cls, QDate today = monday)
{
    rig.controller.setToday([today] { return today; });
    rig.controller.setNow([today] { return QDateTime(today, QTime(8, 5)); });
    rig.controller.initialize();
    rig.controller.load(cls.folder.settingsPath());
}

inline QList<int> savedTurns(const RememberedClass &cls)
{
    const std::optional<SavedTurns> saved = parseTurns(cls.turnsBytes());
    if (!saved)
        return {-1};
    return QList<int>(saved->turns.begin(), saved->turns.end());
}

// The history's rows for picks of these numbers on monday, each with its generated name.
inline QByteArray historyRows(const QList<int> &numbers)
{
    QByteArray rows;
    for (int number : numbers)
        rows += "2026-03-09,08:05," + QByteArray::number(number) + ','
            + ClassFolder::nameOf(number).toUtf8() + "\r\n";
    return rows;
}
