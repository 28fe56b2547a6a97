// Zoom and full screen against a fake screen: what the window is asked to do as the screen, the
// window manager's frame change.
#include "ui/ZoomController.h"

#include <QTest>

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
    void refitsOnlyWhenScreenOrFrameChange_data();
    void refitsOnlyWhenScreenOrFrameChange();
};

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
