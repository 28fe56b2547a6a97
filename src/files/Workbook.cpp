/*
 * Decides whether a roster is a workbook, opens it as a zip and passes it to the .ods or .xlsx
 * sheet reader. The WorkbookFaultFound a reader throws becomes a WorkbookError whose message names
 * the file. The helpers the sheet readers share are here too: cell text capped in length, whole
 * numbers read in the C locale, a row count limit, and an XML reader that counts its nesting
 * depth. When that depth passes the limit, the reader raises an error, and checkParsed turns it
 * into the member's fault.
 */
#include "Workbook.h"

#include "Paths.h"
#include "PlatformFiles.h"
#include "SheetReading.h"

#include "errors/Messages.h"

#include <QFile>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

QString messageOf(WorkbookFault fault, const QString &path, const QString &sheet)
{
    switch (fault) {
    case WorkbookFault::Encrypted:
        return Messages::workbookEncrypted(path);
    case WorkbookFault::NotAWorkbook:
        return Messages::notAWorkbook(path);
    case WorkbookFault::NoSuchSheet:
        return Messages::noSuchSheet(path, sheet);
    case WorkbookFault::TooLarge:
        return Messages::workbookTooLarge(path);
    case WorkbookFault::TooManyRows:
        return Messages::workbookTooManyRows(path);
    case WorkbookFault::Damaged:
        // Damaged, and any value the switch does not list, end with the damaged message.
        break;
    }
    return Messages::workbookDamaged(path);
}

} // namespace

WorkbookError::WorkbookError(WorkbookFault fault, const QString &path, const QString &sheet)
    : FileProblem(messageOf(fault, path, sheet)), m_fault(fault)
{
}

bool isWorkbookRoster(const QString &path)
{
    for (QStringView extension : {u".xlsx", u".xlsm", u".ods"}) {
        if (path.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    // An .xls counts as a workbook only when its first 8 bytes are the compound file signature. A
    // text export fails this and stays a text roster, as does a file that cannot be opened.
    if (!path.endsWith(u".xls", Qt::CaseInsensitive))
        return false;
    QFile file(localPath(path));
    return openPlainFile(file) && file.read(8) == compoundFileSignature();
}

QList<RosterLine> readWorkbook(const QString &path, const QString &sheet, const QString &shownPath)
{
    try {
        // A file that cannot be opened throws RuntimeError, which passes through this catch.
        const ZipArchive archive(localPath(path));
        // The format is told by the contents, whatever the extension says.
        if (archive.contains(QStringLiteral("mimetype"))
            || archive.contains(QStringLiteral("content.xml")))
            return readOdsSheet(archive, sheet);
        if (archive.contains(QStringLiteral("_rels/.rels")))
            return readXlsxSheet(archive, sheet);
        throw WorkbookFaultFound{WorkbookFault::NotAWorkbook};
    } catch (const WorkbookFaultFound &found) {
        throw WorkbookError(found.fault, shownPath.isEmpty() ? path : shownPath, sheet);
    }
}

std::optional<qint32> wholeNumber(QStringView text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // In the C locale with group separators refused, "12.0" gives 12 and "1e1" gives 10, while
    // "1,000" is refused. !(number >= 0) also refuses NaN.
    const double number = c.toDouble(text.trimmed(), &ok);
    if (!ok || !(number >= 0) || number > std::numeric_limits<qint32>::max()
        || number != std::floor(number))
        return std::nullopt;
    return qint32(number);
}

void appendCellText(QString &cellText, QStringView more)
{
    constexpr qsizetype maxCellChars = 32767;
    // The cap is kept over many appends. With 32760 characters held, 7 of the next 10 are taken,
    // and after that none.
    cellText += more.left(qMax<qsizetype>(0, maxCellChars - cellText.size()));
}

QXmlStreamReader::TokenType PartXmlReader::readNext()
{
    const TokenType token = QXmlStreamReader::readNext();
    if (token == EndElement) {
        --m_depth;
    } else if (token == StartElement && ++m_depth > WorkbookLimits::maxDepth) {
        // Every loop ends at the error, and checkParsed reports the part as damaged.
        raiseError(QStringLiteral("elements nested too deep"));
        // Returning Invalid ends every read loop at once.
        return Invalid;
    }
    return token;
}

bool PartXmlReader::readNextStartElement()
{
    while (readNext() != Invalid) {
        // False at the end of the enclosing element or on error, so a loop over children stops
        // there.
        if (isEndElement() || isEndDocument())
            return false;
        if (isStartElement())
            return true;
    }
    return false;
}

void PartXmlReader::skipCurrentElement()
{
    // The current element ends where the depth falls below its own.
    const int depth = m_depth;
    // The depth includes the element just started. For example, at a start with depth 3, reading
    // goes on until its end brings the depth to 2.
    while (m_depth >= depth && readNext() != Invalid) {
    }
}

void appendElementText(PartXmlReader &xml, QString &cellText)
{
    // The child callback declines every child. Text goes through appendCellText, so the cap holds
    // however many pieces arrive.
    const auto readThroughChild = [] { return false; };
    const auto takeText = [&](QStringView text) { appendCellText(cellText, text); };
    readThrough(xml, readThroughChild, takeText);
}

void countFilledRow(qsizetype &filledRows)
{
    // The count rises first, so row 32768 with something in column A throws.
    if (++filledRows > WorkbookLimits::maxLines)
        throw WorkbookFaultFound{WorkbookFault::TooManyRows};
}

void checkParsed(const PartXmlReader &xml, const ZipMember &member)
{
    if (xml.hasError())
        throw WorkbookFaultFound{member.fault()};
}
