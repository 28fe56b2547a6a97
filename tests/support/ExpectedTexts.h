#pragma once

#include <QString>

// What the error dialog says where more than one test expects it, written out here rather than
// taken from the program, so that a wrong message in the program is still caught.

inline const QString errorTitle = QStringLiteral("Tombolix 執行期錯誤");
inline const QString noSettingsFile = QStringLiteral("找不到設定檔 rand.ini");

inline QString noRoster(const QString &path)
{
    return QStringLiteral("找不到人名檔 ") + path;
}
