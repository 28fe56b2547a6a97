#pragma once

#include <QByteArray>
#include <QString>

// What the program writes or says where more than one test expects it, written out here rather
// than taken from the program, so that a wrong text in the program is still caught.

inline const QByteArray turnsHeader = "Tombolix turns: the numbers picked in this round, oldest "
                                      "first. Delete this file to start a new round.\r\n";
// A byte order mark, then the heading row.
inline const QByteArray historyHeader = "\xEF\xBB\xBF"
                                        "Date,Time,Number,Name\r\n";

inline const QString errorTitle = QStringLiteral("Tombolix 執行期錯誤");
inline const QString noSettingsFile = QStringLiteral("找不到設定檔 rand.ini");

inline QString noRoster(const QString &path)
{
    return QStringLiteral("找不到人名檔 ") + path;
}
