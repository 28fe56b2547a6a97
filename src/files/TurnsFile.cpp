/*
 * Writes and reads the turns file kept beside a class's settings. formatTurns builds UTF-8 text
 * with CR LF line ends: a fixed first line, an absent line only when someone is absent, then one
 * class number a line with its name after a tab. parseTurns works the other way and returns
 * nothing at the first thing it does not accept. It checks each number with classNumber and the
 * absent line with readAbsentLine.
 */
#include "TurnsFile.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString firstLine = u"Tombolix turns: the numbers picked in this round, oldest first. "
                          u"Delete this file to start a new round."_s;

// A class number as the file writes it: 1 to the largest class size, no sign, no blanks inside.
std::optional<qint16> classNumber(QStringView text)
{
    const bool digits = std::all_of(text.begin(), text.end(),
                                    [](QChar c) { return c >= u'0' && c <= u'9'; });
    // all_of is true for empty text, so the empty check is needed. Five digits keep toInt in range
    // before the qint16 bound: "40000" passes here and fails below, and "007" reads as 7.
    if (text.isEmpty() || text.size() > 5 || !digits)
        return std::nullopt;
    const int value = text.toInt();
    if (value < 1 || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(value);
}

// "Absent on 2026-03-09: 4 17" with its numbers; false for a line of another kind or a bad one.
bool readAbsentLine(const QString &line, SavedTurns &saved)
{
    // Compiled once. An absent line with no numbers after the colon matches and gives an empty
    // list.
    static const QRegularExpression
        absentLine(u"^absent on ([0-9]{4}-[0-9]{2}-[0-9]{2}):([0-9 ]*)$"_s,
                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = absentLine.match(line);
    if (!match.hasMatch())
        return false;
    // The pattern lets through dates such as 2026-02-30, which fromString refuses.
    saved.absentDate = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!saved.absentDate.isValid())
        return false;
    // A set drops repeats; sorting then keeps the list ascending, as SavedTurns expects.
    QSet<qint16> absent;
    for (const QString &text : match.captured(2).split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<qint16> number = classNumber(text);
        if (!number)
            return false;
        absent.insert(*number);
    }
    saved.absent = absent.values();
    std::sort(saved.absent.begin(), saved.absent.end());
    return true;
}

} // namespace

QByteArray formatTurns(const SavedTurns &saved, const QStringList &names)
{
    QString text = firstLine + u"\r\n"_s;
    if (!saved.absent.isEmpty()) {
        text += u"Absent on "_s + saved.absentDate.toString(Qt::ISODate) + u':';
        for (qint16 number : saved.absent)
            text += u' ' + QString::number(number);
        text += u"\r\n"_s;
    }
    for (qint16 number : saved.turns) {
        text += QString::number(number);
        // value gives an empty name for a number outside the list. simplified turns tabs and line
        // breaks into spaces, so a name cannot add a line.
        const QString name = names.value(number - 1).simplified();
        if (!name.isEmpty())
            text += u'\t' + name;
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}

std::optional<SavedTurns> parseTurns(QByteArrayView bytes)
{
    if (bytes.size() > maxTurnsFileBytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // By default the decoder drops a leading byte order mark, so the first-line test sees the text
    // itself.
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;

    // Splitting on LF alone accepts LF files; a CR left on a line is chopped below.
    const QStringList lines = text.split(u'\n');
    if (!lines.first().startsWith(u"Tombolix turns"_s, Qt::CaseInsensitive))
        return std::nullopt;

    SavedTurns saved;
    bool absentRead = false;
    QSet<qint16> seen;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u"absent"_s, Qt::CaseInsensitive)) {
            // std::exchange fails a second absent line. The absent line may come anywhere after
            // the first line.
            if (std::exchange(absentRead, true) || !readAbsentLine(line, saved))
                return std::nullopt;
            continue;
        }
        // The name after the tab is for the reader; the number alone counts.
        const qsizetype tab = line.indexOf(u'\t');
        // Only the text before the first tab is read, so "12\tAnna" gives 12. A blank before the
        // number fails classNumber.
        const std::optional<qint16> number = classNumber(tab < 0 ? line : line.first(tab));
        // The test comes before the append, so the 100th number line refuses the file.
        if (!number || seen.contains(*number) || saved.turns.size() == maxTurnsInRound)
            return std::nullopt;
        seen.insert(*number);
        saved.turns.append(*number);
    }
    return saved;
}
