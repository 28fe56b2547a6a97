#pragma once

#include "FileTesting.h"

#include "files/Settings.h"
#include "files/TurnsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A class folder on disk: rand.ini naming an absolute roster path, and the roster.
class ClassFolder
{
public:
    explicit ClassFolder(int maxClassNo) : ClassFolder(maxClassNo, namesFor(maxClassNo)) {}
    // A class of these names, numbered from 1 in order.
    explicit ClassFolder(const QStringList &names)
        : ClassFolder(int(names.size()), rosterLinesOf(names))
    {
    }

    ClassFolder(int maxClassNo, const QStringList &rosterLines)
    {
        writeRoster(rosterLines);
        writeSettings(QStringLiteral("File=%1\r\nMaxClassNo=%2\r\n")
                          .arg(rosterPath())
                          .arg(maxClassNo)
                          .toUtf8());
    }

    // The roster lines of a class of maxClassNo generated names.
    static QStringList namesFor(int maxClassNo)
    {
        QStringList names;
        for (int n = 1; n <= maxClassNo; ++n)
            names.append(nameOf(n));
        return rosterLinesOf(names);
    }
    static QStringList rosterLinesOf(const QStringList &names)
    {
        QStringList lines;
        for (qsizetype i = 0; i < names.size(); ++i)
            lines.append(QString::number(i + 1) + u'\t' + names[i]);
        return lines;
    }
    static QString nameOf(int n) { return QStringLiteral("學生%1號").arg(n); }

    QString settingsPath() const { return m_dir.filePath(settingsFileName()); }
    QString rosterPath() const { return m_dir.filePath(QStringLiteral("class.txt")); }

    void writeSettings(const QByteArray &bytes) const { writeFile(settingsPath(), bytes); }
    void writeRoster(const QStringList &lines) const
    {
        writeFile(rosterPath(), lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }
    bool removeRoster() const { return QFile::remove(rosterPath()); }

    // The turns that turns.txt holds, or -1 where there is no such file.
    QList<int> savedTurns() const
    {
        QFile file(m_dir.filePath(turnsFileName()));
        const std::optional<SavedTurns> saved = file.open(QIODevice::ReadOnly)
            ? parseTurns(file.readAll())
            : std::nullopt;
        return saved ? QList<int>(saved->turns.begin(), saved->turns.end()) : QList<int>{-1};
    }

private:
    QTemporaryDir m_dir;
};

// A class of two in folder under root, its rand.ini (or as named) naming its roster relative to
// the folder, as a class copied from one computer to another does.
inline void writeMovableClass(const QTemporaryDir &root, const QString &folder,
                              const QString &firstName,
                              const QString &settingsName = settingsFileName())
{
    writeFile(root, folder + u'/' + settingsName, "File=名單.txt\r\nMaxClassNo=2\r\n");
    writeFile(root, folder + QStringLiteral("/名單.txt"),
              (QStringLiteral("1\t") + firstName + QStringLiteral("\r\n2\tB\r\n")).toUtf8());
}
