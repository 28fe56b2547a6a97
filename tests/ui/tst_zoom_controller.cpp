// Zoom and full screen against a fake screen: what the window is asked to do as the screen, the
// window manager's frame change.
#include "ui/ZoomController.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class FakeSurface final : public ZoomSurface
{
public:
    QSize screenRoom() const override { return room; }
    QMargins frameMargins() const override { return frame; }
    void showAtZoom(int percent) override { shown.append(percent); }
    void showFullScreen(bool on) override { fullScreen.append(on); }
    void keepOnScreen() override { ++keptOnScreen; }

    QSize room{1024, 768};
    QMargins frame;
    QList<int> shown;
    QList<bool> fullScreen;
    int keptOnScreen = 0;
};

// A title bar and thin borders, as most window managers draw them.
const QMargins decorated(4, 30, 4, 4);

} // namespace

class TestZoomController : public QObject
{
    Q_OBJECT

private slots:
    void stepsAsTheKeysTakeThem_data();
    void stepsAsTheKeysTakeThem();
    void refitsOnlyWhenScreenOrFrameChange_data();
    void refitsOnlyWhenScreenOrFrameChange();
};

void TestZoomController::stepsAsTheKeysTakeThem_data()
{
    // + zoom in, - zoom out, 0 actual size, F full screen on, f off.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QList<bool>>("fullScreen");

    QTest::newRow("four steps in to 200 %") << u"++++"_s << 200 << QList<bool>();
    QTest::newRow("steps end at 400 %, not past") << u"+++++++++"_s << 400 << QList<bool>();
    QTest::newRow("zoom out stops at 100 %, never smaller") << u"+--"_s << 100 << QList<bool>();
    QTest::newRow("actual size goes back to 100 % from any step")
        << u"++++++0"_s << 100 << QList<bool>();
    QTest::newRow("steps change nothing in full screen") << u"F+"_s << 100 << QList{true};
    QTest::newRow("leaving full screen goes back to the zoom before")
        << u"++++Ff"_s << 200 << QList{true, false};
}

void TestZoomController::stepsAsTheKeysTakeThem()
{
    QFETCH(QString, steps);
    QFETCH(int, zoom);
    QFETCH(QList<bool>, fullScreen);

    FakeSurface surface;
    surface.room = QSize(1920, 1080);
    ZoomController controller(surface);
    for (QChar step : steps) {
        if (step == u'+')
            controller.zoomIn();
        else if (step == u'-')
            controller.zoomOut();
        else if (step == u'0')
            controller.showActualSize();
        else
            controller.setFullScreen(step == u'F');
    }
    QCOMPARE(controller.zoom(), zoom);
    QCOMPARE(surface.fullScreen, fullScreen);
    // The window is shown at the zoom it ends at, not only told of it.
    QCOMPARE(surface.shown.isEmpty() ? 100 : surface.shown.last(), zoom);
}

void TestZoomController::refitsOnlyWhenScreenOrFrameChange_data()
{
    QTest::addColumn<QMargins>("frameAfterShow");
    QTest::addColumn<QSize>("roomAfterMove");
    QTest::addColumn<QList<int>>("shown");

    // 400 % asked before the window is shown: the frame is not known yet.
    QTest::newRow("a move that changes nothing resizes nothing")
        << QMargins() << QSize(1024, 768) << QList{321};
    QTest::newRow("the frame, once known, needs room too")
        << decorated << QSize(1024, 768) << QList{321, 318};
    QTest::newRow("moved to a smaller screen, capped again")
        << QMargins() << QSize(800, 600) << QList{321, 250};
}

void TestZoomController::refitsOnlyWhenScreenOrFrameChange()
{
    QFETCH(QMargins, frameAfterShow);
    QFETCH(QSize, roomAfterMove);
    QFETCH(QList<int>, shown);

    FakeSurface surface;
    ZoomController zoom(surface);
    zoom.setZoom(400);
    surface.frame = frameAfterShow;
    zoom.windowMoved();
    surface.room = roomAfterMove;
    zoom.windowMoved();
    QCOMPARE(surface.shown, shown);
    QCOMPARE(zoom.zoom(), shown.last());
}

QTEST_GUILESS_MAIN(TestZoomController)
#include "tst_zoom_controller.moc"
