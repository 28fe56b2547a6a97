/*
 * Builds each error message by joining fixed text with the path, host, sheet or other value it is
 * given. No function reads files or state, so the same arguments always give the same text. The
 * workbook messages all start with the prefix from rosterFile, so they name the roster file in the
 * same way.
 */
#include "Messages.h"

using namespace Qt::StringLiterals;

namespace {

// Shared opening of the workbook messages, followed by the roster path as given.
QString rosterFile(const QString &rosterPath)
{
    return u"人名檔 "_s + rosterPath;
}

} // namespace

QString Messages::settingsMissing(const QString &settingsFile)
{
    return u"找不到設定檔 "_s + settingsFile;
}

QString Messages::rosterMissing(const QString &rosterPath)
{
    return u"找不到人名檔 "_s + rosterPath;
}

QString Messages::classSizeMissing()
{
    return u"設定錯誤！未設定最大號數！"_s;
}

QString Messages::workbookDamaged(const QString &rosterPath)
{
    return rosterFile(rosterPath)
        + u" 已損壞或不完整！請用 Excel 或 LibreOffice 開啟後，另存為 .xlsx 或 CSV 檔。"_s;
}

QString Messages::workbookEncrypted(const QString &rosterPath)
{
    return rosterFile(rosterPath) + u" 設有密碼保護！請取消密碼後再儲存，或另存為 CSV 檔。"_s;
}

QString Messages::notAWorkbook(const QString &rosterPath)
{
    return rosterFile(rosterPath)
        + u" 不是 .xlsx 或 .ods 活頁簿（可能是舊版 .xls 檔）！請用 Excel 或 "
          u"LibreOffice 另存為 .xlsx 或 CSV 檔。"_s;
}

QString Messages::noSuchSheet(const QString &rosterPath, const QString &sheet)
{
    return rosterFile(rosterPath) + u" 中沒有名為「"_s + sheet
        + u"」的工作表！請修改 rand.ini 的 Sheet= 一行，或刪除此行以讀取第一個工作表。"_s;
}

QString Messages::workbookTooLarge(const QString &rosterPath)
{
    return rosterFile(rosterPath)
        + u" 的內容過大！請把班級名單複製到新的活頁簿，另存為 .xlsx 或 CSV 檔。"_s;
}

QString Messages::workbookTooManyRows(const QString &rosterPath)
{
    return rosterFile(rosterPath)
        + u" 的 A 欄超過 32767 列！請只保留班級名單，另存為 .xlsx 或 CSV 檔。"_s;
}

QString Messages::classOpenElsewhere(const QString &host, const QString &lockPath)
{
    // An empty host picks the wording for another window on this computer; otherwise the host is
    // named. Both forms then go on to name the lock file to delete.
    return (host.isEmpty() ? u"此班級已在另一個視窗開啟！"_s
                           : u"此班級已在另一台電腦 "_s + host + u" 上開啟！"_s)
        + u"若並沒有，請刪除 "_s + lockPath + u" 再開啟此班級。"_s;
}

QString Messages::classFolderNotWritable(const QString &folder)
{
    return u"無法寫入班級資料夾 "_s + folder;
}

QString Messages::turnsUnreadable(const QString &turnsPath)
{
    return u"無法讀取輪次檔 "_s + turnsPath + u"！刪除此檔即可開始新的一輪。"_s;
}

QString Messages::turnsNoAccess(const QString &turnsPath)
{
    return u"沒有讀寫輪次檔 "_s + turnsPath + u" 的權限！請讓此檔可以讀寫。"_s;
}

QString Messages::turnsLinkDangling(const QString &turnsPath, const QString &target)
{
    return u"輪次檔 "_s + turnsPath + u" 是連結，但它指向的 "_s + target + u" 不存在！"_s;
}

QString Messages::turnsNotSaved(const QString &turnsPath)
{
    return u"無法儲存輪次檔 "_s + turnsPath;
}

QString Messages::historyRowsWaiting(const QString &historyPath, int rows)
{
    // arg fills %1 with the path and then %2 with the row count, and \r\n breaks the text into two
    // lines. The second line names the Retry, Discard and Cancel buttons by those words.
    return u"抽號紀錄檔 %1 被其他程式開啟（例如 Excel），還有 %2 筆紀錄沒有寫入。\r\n"
           u"請關閉該程式後按 Retry 再寫一次；按 Discard 捨棄這些紀錄；按 Cancel 留在這個班級。"_s
               .arg(historyPath)
               .arg(rows);
}

QString Messages::unknownOption(const QString &typed)
{
    // The allowed options are written out in the text, so a new option means editing this line
    // too.
    return u"參數錯誤！選項應為 --full-screen、--zoom、--help 或 --version，不是 "_s + typed;
}

QString Messages::wrongZoom(const QString &value)
{
    return u"參數錯誤！--zoom 應為 100 到 400 的整數，不是 "_s + value;
}

QString Messages::classNotFound(const QString &path)
{
    return u"參數錯誤！找不到班級資料夾或設定檔 "_s + path;
}

QString Messages::notAClass(const QString &path, const QString &settingsFile)
{
    return u"參數錯誤！應為班級資料夾或其中的設定檔 "_s + settingsFile + u"，不是 "_s + path;
}

QString Messages::moreThanOneClass(const QStringList &paths)
{
    // Each path appears quoted, in the list's order. An empty list leaves only the opening and
    // closing quotes.
    return u"參數錯誤！只能指定一個班級資料夾或設定檔，不是 「"_s + paths.join(u"」、「"_s)
        + u"」"_s;
}

QString Messages::classFolderUnenterable(const QString &folder)
{
    return u"參數錯誤！無法進入班級資料夾 "_s + folder;
}
