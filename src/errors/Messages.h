#pragma once

#include <QString>
#include <QStringList>

// Every message the error dialog shows for a class that cannot start or go on, in one place so
// that their wording stays alike. Each says what went wrong and, where it can, what to do.
namespace Messages {

// Starting a class.
QString settingsMissing(const QString &settingsFile);
QString rosterMissing(const QString &rosterPath);
QString classSizeMissing();

// A roster kept in a workbook.
QString workbookDamaged(const QString &rosterPath);
QString workbookEncrypted(const QString &rosterPath);
QString notAWorkbook(const QString &rosterPath);
QString noSuchSheet(const QString &rosterPath, const QString &sheet);
QString workbookTooLarge(const QString &rosterPath);
QString workbookTooManyRows(const QString &rosterPath);

// The turns a class keeps; host is empty when the other window is on this computer.
QString classOpenElsewhere(const QString &host, const QString &lockPath);
QString classFolderNotWritable(const QString &folder);
QString turnsUnreadable(const QString &turnsPath);
QString turnsNoAccess(const QString &turnsPath);
QString turnsLinkDangling(const QString &turnsPath, const QString &target);
QString turnsNotSaved(const QString &turnsPath);
// Picks that wait, on closing, for a history file another program holds.
QString historyRowsWaiting(const QString &historyPath, int rows);

// The command line.
QString unknownOption(const QString &typed);
QString wrongZoom(const QString &value);
QString classNotFound(const QString &path);
QString notAClass(const QString &path, const QString &settingsFile);
QString moreThanOneClass(const QStringList &paths);
QString classFolderUnenterable(const QString &folder);

} // namespace Messages
