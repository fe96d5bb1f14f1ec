#pragma once

#include <QImage>
#include <QRectF>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QWidget;

// The picture of one video in the window the client gave, for the multimedia
// library's local-file player and for the live-view and playback libraries. The surface is a child widget of that window that fills it
// and lets the mouse through; it is made, shown, fed and removed on the GUI
// thread only. A render thread hands its frames to the link, which passes the
// newest one on with one queued call at a time.
namespace Avlink {

class CVideoSurface;

class CSurfaceLink : public std::enable_shared_from_this<CSurfaceLink>
{
public:
    // Places a surface in the widget with this native handle: at once on the
    // GUI thread, else by a queued call. A handle of no widget of this
    // program is logged and shows nothing.
    static std::shared_ptr<CSurfaceLink> Create(void* nativeWindow);
    ~CSurfaceLink();

    // Takes the surface out of its window (on the GUI thread, as Create).
    void Remove();

    // The surface's size; 0 x 0 until it is placed and after it is removed.
    int Width() const { return m_nWidth.load(); }
    int Height() const { return m_nHeight.load(); }

    // Any thread.
    void Publish(const QImage& frame);
    void Clear();
    void SetShown(bool shown);
    // The part of the picture shown, as fractions; an empty one is the whole.
    void SetRegion(const QRectF& region);
    void Refresh();

private:
    friend class CVideoSurface;

    CSurfaceLink() = default;
    void Place(void* nativeWindow);
    void Present();
    void SetSize(int width, int height);
    // Runs the call on the GUI thread while the link lives: at once there,
    // else queued.
    void OnGuiThread(std::function<void(CSurfaceLink&)> call);
    // Queues the call for the GUI thread; nothing without an application.
    // The one place the library hands work to Qt's posted-event queue.
    static void PostToGuiThread(std::function<void()> call);

    std::atomic<int> m_nWidth{0};
    std::atomic<int> m_nHeight{0};

    std::mutex m_mutex;
    QImage m_frame;
    bool m_bPending = false;
    bool m_bShown = true;
    QRectF m_region;

    // GUI thread only; the surface clears it when its window deletes it.
    CVideoSurface* m_pSurface = nullptr;
};

}  // namespace Avlink
