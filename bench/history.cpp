// A term's history of a big class, 40,000 rows in history.csv: appending one pick to it, and
// opening the class list, which reads it whole to count each student's picks.
//
//   bench_history EXAMPLE-CLASS-FOLDER [runs]
//
// Prints: rows=40000 runs=N append_median_ms=... append_max_ms=... list_median_ms=...
//         list_max_ms=...
#include "app/PickHistory.h"
#include "files/Settings.h"
#include "ui/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int termRows = 40000;

// The example class, kept, with a term of picks behind it: five a lesson, every weekday.
bool makeClass(const QDir &example, const QString &folder)
{
    QFile settings(QDir(folder).filePath(settingsFileName()));
    if (!QFile::copy(example.filePath(u"class.txt"_s), QDir(folder).filePath(u"class.txt"_s))
        || !QFile::copy(example.filePath(settingsFileName()), settings.fileName())
        || !settings.open(QIODevice::Append) || settings.write("Remember=1\r\n") < 0)
        return false;
    QList<HistoryRow> rows;
    for (int i = 0; i < termRows; ++i) {
        const QDateTime shown(QDate(2026, 9, 1).addDays(i / 40), QTime(8, 0).addSecs(i % 40 * 60));
        rows.append({shown, i * 7 % 40 + 1, u"學生%1"_s.arg(i * 7 % 40 + 1)});
    }
    QFile history(QDir(folder).filePath(historyFileName()));
    const QByteArray bytes = historyHeading() + formatHistoryRows(rows);
    return history.open(QIODevice::WriteOnly) && history.write(bytes) == bytes.size();
}

double elapsedMs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    QTemporaryDir folder;
    if (argc < 2 || !makeClass(QDir(QString::fromLocal8Bit(argv[1])), folder.path())) {
        std::fprintf(stderr, "usage: bench_history EXAMPLE-CLASS-FOLDER [runs]\n");
        return 2;
    }
    prepareApplication();
    Program program;
    if (!program.start(settingsPathIn(folder.path())))
        return 1;
    program.window.show();

    std::vector<double> list;
    std::vector<double> append;
    PickHistory history;
    history.open(folder.path());
    for (int run = 0; run < runs; ++run) {
        // Opened as the teacher opens it, and drawn.
        QElapsedTimer clock;
        clock.start();
        program.classList->open();
        program.classList->grab();
        list.push_back(elapsedMs(clock));
        program.classList->close();

        PickedStudent student;
        student.number = run % 40 + 1;
        student.name = u"學生%1"_s.arg(student.number);
        clock.start();
        history.record({student});
        append.push_back(elapsedMs(clock));
    }
    if (history.waitingRows() != 0)
        return 1;
    std::sort(list.begin(), list.end());
    std::sort(append.begin(), append.end());
    std::printf("rows=%d runs=%d append_median_ms=%.3f append_max_ms=%.3f list_median_ms=%.2f "
                "list_max_ms=%.2f\n",
                termRows, runs, append[append.size() / 2], append.back(), list[list.size() / 2],
                list.back());
    return 0;
}
