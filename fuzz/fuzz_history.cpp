// The history reader, fed arbitrary bytes as history.csv.
#include "FuzzInput.h"

#include "files/HistoryFile.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QMap<qint32, PickTally> tallies = tallyHistory(bytes);
    // What the class list relies on: class numbers, each picked at least once on a real day.
    qsizetype picks = 0;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        if (it.key() < 1 || it.key() > std::numeric_limits<qint16>::max())
            finding("a number that is no class number");
        if (it->picks < 1 || !it->lastPicked.isValid())
            finding("a number without a pick on a day");
        picks += it->picks;
    }
    if (picks > bytes.count('\n'))
        finding("more picks than lines");
    // A row the program adds on a fresh line counts once, whatever came before it.
    const QByteArray before = bytes.toByteArray() + (bytes.endsWith('\n') ? "" : "\r\n");
    const QDateTime shown(QDate(2026, 3, 9), QTime(8, 5));
    const QMap<qint32, PickTally> after = tallyHistory(
        before + formatHistoryRows({{shown, 7, QStringLiteral("Lee, \"A\"\nB")}}));
    if (after.value(7).picks != tallyHistory(before).value(7).picks + 1
        || after.value(7).lastPicked < shown.date())
        finding("a row added is not counted once");
    return 0;
}
