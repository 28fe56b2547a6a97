// Reads the rows of one table of an OpenDocument spreadsheet (.ods).
#include "SheetReading.h"

namespace {

// Attributes are looked up by these namespace URIs, so any prefix a writer picks still matches;
// element names are compared by local name alone.
constexpr QLatin1String officeNamespace("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
constexpr QLatin1String tableNamespace("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr QLatin1String textNamespace("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

struct Cell
{
    QString value; // a number's own value, which the shown text may round or decorate
    QString text;  // what the cell shows
};

// With no mimetype member, a package holding content.xml counts as a spreadsheet. With one, only
// its first 100 bytes are compared, so any type that begins with the spreadsheet type also passes.
bool isSpreadsheet(const ZipArchive &archive)
{
    const std::unique_ptr<ZipMember> mimetype = archive.open(QStringLiteral("mimetype"));
    if (!mimetype)
        return archive.contains(QStringLiteral("content.xml"));
    return mimetype->read(100).startsWith("application/vnd.oasis.opendocument.spreadsheet");
}

// An encrypted document keeps its manifest readable and says there which parts it encrypted.
bool isEncrypted(const ZipArchive &archive)
{
    const std::unique_ptr<ZipMember> manifest = archive.open(
        QStringLiteral("META-INF/manifest.xml"));
    if (!manifest)
        return false;
    PartXmlReader xml(manifest.get());
    bool encrypted = false;
    // Stops at the first encryption-data element anywhere in the manifest, whatever its namespace
    // or depth.
    while (!encrypted && !xml.atEnd()) {
        encrypted = xml.readNext() == QXmlStreamReader::StartElement
            && xml.name() == u"encryption-data";
    }
    // A parse fault is raised only when no encryption was found, because the loop may stop before
    // the rest of the manifest is read.
    if (!encrypted)
        checkParsed(xml, *manifest);
    return encrypted;
}

qint64 repeatCount(const PartXmlReader &xml, QLatin1String ns, QLatin1String attribute)
{
    bool ok = false;
    const qint64 count = xml.attributes().value(ns, attribute).toLongLong(&ok);
    return ok && count > 0 ? count : 1;
}

// The text of one paragraph, with its spaces, tabs and line breaks; notes are not shown.
void appendParagraph(PartXmlReader &xml, QString &text)
{
    const auto takeChild = [&] {
        if (xml.name() == u"s") {
            const qint64 spaces = repeatCount(xml, textNamespace, QLatin1String("c"));
            // A run of spaces is capped at 1000: text:c="5000" appends 1000 spaces.
            appendCellText(text, QString(qMin<qint64>(spaces, 1000), u' '));
        } else if (xml.name() == u"tab") {
            appendCellText(text, u"\t");
        } else if (xml.name() == u"line-break") {
            appendCellText(text, u"\n");
        } else if (xml.name() != u"annotation" && xml.name() != u"note") {
            return false; // a span or a link: its text is the paragraph's
        }
        xml.skipCurrentElement();
        return true;
    };
    const auto takeText = [&](QStringView more) { appendCellText(text, more); };
    readThrough(xml, takeChild, takeText);
}

Cell readCell(PartXmlReader &xml)
{
    Cell cell;
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView type = attributes.value(officeNamespace, QLatin1String("value-type"));
    // Only numeric types keep office:value; a date or text cell is read by what it shows.
    if (type == u"float" || type == u"percentage" || type == u"currency")
        cell.value = attributes.value(officeNamespace, QLatin1String("value")).toString();
    bool firstParagraph = true;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"p") {
            xml.skipCurrentElement(); // comments, drawings
            continue;
        }
        if (!std::exchange(firstParagraph, false))
            appendCellText(cell.text, u"\n");
        appendParagraph(xml, cell.text);
    }
    return cell;
}

// Reads one row, the current element, and appends it as often as it repeats.
void readRow(PartXmlReader &xml, QList<RosterLine> &lines, qsizetype &filledRows)
{
    const qint64 repeats = repeatCount(xml, tableNamespace, QLatin1String("number-rows-repeated"));
    Cell a;
    Cell b;
    Cell c;
    qint64 column = 0;
    while (xml.readNextStartElement()) {
        // Once the third column is filled, later cells are skipped unread.
        if (column > 2 || (xml.name() != u"table-cell" && xml.name() != u"covered-table-cell")) {
            xml.skipCurrentElement();
            continue;
        }
        const qint64 columns = repeatCount(xml, tableNamespace,
                                           QLatin1String("number-columns-repeated"));
        const Cell cell = readCell(xml);
        if (column == 0)
            a = cell;
        // A cell repeated across columns fills each of a, b and c that it spans. At column 0 with
        // a repeat of 3, 0 ≤ 1 and 3 > 1, then 0 ≤ 2 and 3 > 2, so all three take it.
        if (column <= 1 && column + columns > 1)
            b = cell;
        if (column <= 2 && column + columns > 2)
            c = cell;
        column += columns;
    }
    // Column A's number value comes before its shown text, so a cell shown as 1.0 reads by its
    // value. A row with nothing in column A is neither counted nor listed.
    const QString &numberText = a.value.isEmpty() ? a.text : a.value;
    if (numberText.isEmpty())
        return;
    const std::optional<qint32> number = wholeNumber(numberText);
    // Each repeat counts as a filled row, a heading row included, but only a row whose number
    // reads is listed, once per repeat.
    for (qint64 i = 0; i < repeats; ++i) {
        countFilledRow(filledRows);
        if (number)
            lines.append({QString::number(*number), b.text, c.text});
    }
}

QList<RosterLine> readTable(PartXmlReader &xml)
{
    QList<RosterLine> lines;
    qsizetype filledRows = 0;
    // Depth 1 is the table itself, each row container entered raises it, and the table's own end
    // brings it to 0. readRow reads a row through its end element, so rows leave the depth
    // unchanged.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token != QXmlStreamReader::StartElement) {
            continue;
        } else if (xml.name() == u"table-row") {
            readRow(xml, lines, filledRows);
        } else if (xml.name() == u"table-header-rows" || xml.name() == u"table-row-group"
                   || xml.name() == u"table-rows") {
            ++depth;
        } else {
            xml.skipCurrentElement();
        }
    }
    return lines;
}

} // namespace

QList<RosterLine> readOdsSheet(const ZipArchive &archive, const QString &sheet)
{
    if (!isSpreadsheet(archive))
        throw WorkbookFaultFound{WorkbookFault::NotAWorkbook};
    if (isEncrypted(archive))
        throw WorkbookFaultFound{WorkbookFault::Encrypted};
    const std::unique_ptr<ZipMember> content = archive.open(QStringLiteral("content.xml"));
    if (!content)
        throw WorkbookFaultFound{WorkbookFault::Damaged};
    PartXmlReader xml(content.get());
    // With no sheet named, the first table in the document is read; otherwise the first whose
    // table:name matches exactly, and each other table is skipped whole.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"table")
            continue;
        if (sheet.isEmpty()
            || xml.attributes().value(tableNamespace, QLatin1String("name")) == sheet) {
            QList<RosterLine> lines = readTable(xml);
            checkParsed(xml, *content);
            return lines;
        }
        xml.skipCurrentElement();
    }
    // Parse faults are raised before the missing-sheet fault, so a damaged part is reported as
    // damaged. With no sheet named, a document without any table is no workbook.
    checkParsed(xml, *content);
    throw WorkbookFaultFound{sheet.isEmpty() ? WorkbookFault::NotAWorkbook
                                             : WorkbookFault::NoSuchSheet};
}
