// The group view when a group of ten is revealed on a 1920 x 1080 projector: its layout (choosing
// the grid and fitting every name), which must fit in one frame, its first drawing, and drawing it
// again as the flashing does.
//
//   bench_group_layout [runs]
//
// Prints: runs=N members=10 columns=C rows=R layout_median_ms=... layout_max_ms=...
//         drawn_median_ms=... redrawn_median_ms=...
#include "ui/Fonts.h"
#include "ui/GroupView.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    // The window's picture filling 1920 x 1080: its 319 pixels across become 1920.
    const Scale scale(1920.0 / 319);
    const QSize room(4575, 1200);
    GroupView view(room);
    view.resize(scale.size(room));
    const QStringList surnames{u"陳"_s, u"林"_s, u"黃"_s, u"張"_s, u"李"_s, u"王"_s, u"吳"_s};
    std::vector<double> layout;
    std::vector<double> drawn;
    std::vector<double> redrawn;
    const auto elapsedMs = [](const QElapsedTimer &clock) {
        return double(clock.nsecsElapsed()) / 1e6;
    };
    // The window has drawn its captions before any group comes, so its fonts are loaded: one
    // group first, untimed, does the same here.
    for (int run = -1; run < runs; ++run) {
        // Other names each time, so nothing measured before is reused.
        PickedStudents group;
        for (int member = 0; member < 10; ++member) {
            PickedStudent student;
            student.number = ((run + 1) * 10 + member) % 99 + 1;
            student.name = surnames[(run + 1 + member) % surnames.size()] + u"家豪"_s
                + (member % 3 == 0 ? u"・Alexander"_s : QString());
            group.append(student);
        }
        QElapsedTimer clock;
        clock.start();
        view.setScale(scale);
        view.setGroup(group);
        layout.push_back(elapsedMs(clock));
        clock.start();
        view.grab();
        drawn.push_back(elapsedMs(clock));
        // As each change of the flashing background draws it again.
        clock.start();
        view.grab();
        redrawn.push_back(elapsedMs(clock));
        if (run < 0) {
            layout.clear();
            drawn.clear();
            redrawn.clear();
        }
    }
    const auto median = [](std::vector<double> &ms) {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    };
    const double layoutMedian = median(layout);
    std::printf("runs=%d members=10 columns=%d rows=%d layout_median_ms=%.2f layout_max_ms=%.2f "
                "drawn_median_ms=%.2f redrawn_median_ms=%.2f\n",
                runs, view.grid().columns, view.grid().rows, layoutMedian, layout.back(),
                median(drawn), median(redrawn));
    return 0;
}
