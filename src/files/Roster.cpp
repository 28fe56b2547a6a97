#include "Roster.h"

#include "Fields.h"
#include "Paths.h"
#include "TextLineReader.h"
#include "Workbook.h"

#include <optional>

namespace {

// The roster's lines as fields, from a text file or from a workbook's numbered rows.
class RosterLines
{
public:
    explicit RosterLines(const RosterFile &roster)
    {
        if (isWorkbookRoster(roster.path))
            m_workbook = readWorkbook(roster.path, roster.sheet, roster.written);
        else
            m_text.emplace(localPath(roster.path));
    }

    // Throws RuntimeError(ReadPastEnd) after the last line, as a text file does.
    QStringList next()
    {
        if (m_text) {
            const QString line = m_text->readLine();
            // A line with a tab is tab-separated text; one without is a spreadsheet's CSV.
            return line.contains(u'\t') ? splitFields(line, u'\t') : splitCsvFields(line);
        }
        if (m_next >= m_workbook.size())
            throw RuntimeError(Failure::ReadPastEnd);
        const RosterLine &line = m_workbook[m_next++];
        if (line.spoken.isEmpty())
            return {line.number, line.name};
        return {line.number, line.name, line.spoken};
    }

private:
    std::optional<TextLineReader> m_text;
    QList<RosterLine> m_workbook;
    qsizetype m_next = 0;
};

} // namespace

QStringList studentFields(const RosterFile &roster, Int32 number)
{
    RosterLines lines(roster);
    const QString key = QString::number(number.value());
    QStringList found;
    // Always exactly `number` lines, so a later line for the same number replaces an earlier one.
    for (Int32 i = 0; i < number; i += 1) {
        QStringList fields = lines.next();
        if (fieldAt(fields, 0).compare(key, Qt::CaseInsensitive) == 0) {
            fieldAt(fields, 1); // a line for the number without a name is a failure
            found = std::move(fields);
        }
    }
    return found;
}

QString studentName(const RosterFile &roster, Int32 number)
{
    return studentFields(roster, number).value(1);
}

QString studentName(const QString &rosterPath, Int32 number, const QString &sheet)
{
    return studentName(RosterFile{rosterPath, rosterPath, sheet}, number);
}

QStringList rosterNames(const RosterFile &roster, qint16 classSize)
{
    RosterLines lines(roster);
    QStringList names(qMax<qsizetype>(classSize, 0));
    // studentName for n reads the first n lines, so line i counts for numbers above i only.
    for (qsizetype i = 0; i < names.size(); ++i) {
        QStringList fields;
        try {
            fields = lines.next();
        } catch (const RuntimeError &) {
            break;
        }
        if (fields.size() < 2)
            continue;
        bool isNumber = false;
        const int number = fields[0].toInt(&isNumber);
        if (isNumber && number > i && number <= names.size() && fields[0] == QString::number(number))
            names[number - 1] = fields[1];
    }
    return names;
}

QStringList rosterNames(const QString &rosterPath, qint16 classSize, const QString &sheet)
{
    return rosterNames(RosterFile{rosterPath, rosterPath, sheet}, classSize);
}

QStringList rosterNamesOrNone(const RosterFile &roster, qint16 classSize)
{
    try {
        return rosterNames(roster, classSize);
    } catch (const RuntimeError &) {
        return {};
    } catch (const FileProblem &) {
        return {};
    }
}
