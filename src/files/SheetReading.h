#pragma once

#include "Workbook.h"
#include "ZipArchive.h"

#include <QStringView>
#include <QXmlStreamReader>

#include <optional>

// What the two workbook formats share.

// The XML of one part. Nesting deeper than WorkbookLimits::maxDepth is a parse error, found as
// the element opens: the reader keeps every open element, so a small part nested millions deep
// would otherwise take gigabytes. Only what the parts' loops use is reachable, so that none
// can read around the count.
class PartXmlReader : private QXmlStreamReader
{
public:
    explicit PartXmlReader(QIODevice *device) : QXmlStreamReader(device) {}

    TokenType readNext();
    bool readNextStartElement();
    void skipCurrentElement();

    using QXmlStreamReader::atEnd;
    using QXmlStreamReader::attributes;
    using QXmlStreamReader::hasError;
    using QXmlStreamReader::name;
    using QXmlStreamReader::text;

private:
    int m_depth = 0;
};

// The class number a cell of column A holds: a whole number from 0 up, written as a number
// (1 and 1.0 alike) or typed as text; nothing for a heading, a fraction or an empty cell.
std::optional<qint32> wholeNumber(QStringView text);

// Appends text, up to the most a cell can hold in Excel: a longer one is no name, and keeping
// it whole would double what a huge text costs the reader.
void appendCellText(QString &cellText, QStringView more);

// Reads to the end of the current element. Each child element's start goes to takeChild, which
// either reads the child whole and returns true, or returns false to have it read through; text
// goes to takeText.
template<typename TakeChild, typename TakeText>
void readThrough(PartXmlReader &xml, TakeChild &&takeChild, TakeText &&takeText)
{
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            takeText(xml.text());
            break;
        case QXmlStreamReader::StartElement:
            if (!takeChild())
                ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
}

// Appends the text of the current element, up to its end, as appendCellText does.
void appendElementText(PartXmlReader &xml, QString &cellText);

// Counts the rows that hold something in column A, against the largest class there can be.
void countFilledRow(qsizetype &filledRows);

// Throws the fault behind a parse that failed: the member's own, or a damaged part.
void checkParsed(const PartXmlReader &xml, const ZipMember &member);

QList<RosterLine> readXlsxSheet(const ZipArchive &archive, const QString &sheet);
QList<RosterLine> readOdsSheet(const ZipArchive &archive, const QString &sheet);
