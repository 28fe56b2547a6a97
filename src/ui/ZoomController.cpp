#include "ZoomController.h"

#include "Zoom.h"

void ZoomController::setZoom(int percent)
{
    if (!m_fullScreen)
        m_frame = m_surface.frameMargins();
    m_screenRoom = m_surface.screenRoom();
    m_zoom = fittingZoom(percent, roomForPicture());
    if (!m_fullScreen)
        m_surface.showAtZoom(m_zoom);
}

QSize ZoomController::roomForPicture() const
{
    return m_screenRoom.shrunkBy(m_frame);
}

void ZoomController::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    m_surface.showFullScreen(on);
    if (!on)
        m_surface.showAtZoom(m_zoom);
}

bool ZoomController::zoomTo(int percent)
{
    // In full screen the picture already fills the screen.
    if (m_fullScreen)
        return false;
    setZoom(percent);
    m_surface.keepOnScreen();
    return true;
}

bool ZoomController::zoomIn()
{
    return zoomTo(zoomInStep(m_zoom));
}

bool ZoomController::zoomOut()
{
    return zoomTo(zoomOutStep(m_zoom));
}

bool ZoomController::showActualSize()
{
    return zoomTo(smallestZoom);
}

void ZoomController::windowMoved()
{
    // The design's size is shown whatever the screen, and full screen fills whichever it is on.
    if (m_fullScreen || m_zoom == smallestZoom)
        return;
    if (m_surface.frameMargins() == m_frame && m_surface.screenRoom() == m_screenRoom)
        return;
    setZoom(m_zoom);
}
