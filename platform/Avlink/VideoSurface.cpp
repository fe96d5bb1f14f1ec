#include "Avlink/VideoSurface.h"

#include "libFoundry/Log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <utility>

namespace Avlink {

namespace {

const char kSurfaceLogger[] = "Avlink";

bool OnGuiThreadNow()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

}  // namespace

// A child of the client's video widget that fills it and shows the newest
// frame; mouse input goes through to the widget below.
class CVideoSurface : public QWidget
{
public:
    CVideoSurface(QWidget* window, std::weak_ptr<CSurfaceLink> link) : QWidget(window), m_link(std::move(link))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("AvlinkVideoSurface"));
        setGeometry(window->rect());
        window->installEventFilter(this);
        show();
        TellSize();
    }

    ~CVideoSurface() override
    {
        if (const std::shared_ptr<CSurfaceLink> link = m_link.lock())
            link->m_pSurface = nullptr;
    }

    void Show(const QImage& frame, bool shown, const QRectF& region)
    {
        m_frame = frame;
        m_bShown = shown;
        m_region = region;
        if (updatesEnabled())
            update();
        else
            PaintPastBlockedWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            TellSize();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!m_bShown || m_frame.isNull()) {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        // The opaque picture covers the whole surface: nothing to clear.
        const QRectF whole(QPointF(0, 0), QSizeF(m_frame.size()));
        const QRectF source = m_region.isEmpty()
                                  ? whole
                                  : QRectF(m_region.left() * whole.width(), m_region.top() * whole.height(),
                                           m_region.width() * whole.width(), m_region.height() * whole.height());
        painter.drawImage(QRectF(rect()), m_frame, source);
    }

private:
    // The library paints its picture whatever the client does with Qt's
    // painting of the window: a client that turns the window's updates off,
    // to keep Qt from painting over the video, still sees the frames. The
    // frame is painted through the window once the current event is over (a
    // paint event may have asked for it).
    void PaintPastBlockedWindow()
    {
        if (std::exchange(m_bPaintPosted, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bPaintPosted = false;
                QWidget* window = parentWidget();
                const bool blockedByWindowOnly =
                    !window->updatesEnabled() && (!window->parentWidget() || window->parentWidget()->updatesEnabled());
                if (!blockedByWindowOnly) {
                    update();
                    return;
                }
                window->setUpdatesEnabled(true);
                repaint();
                window->setUpdatesEnabled(false);
            },
            Qt::QueuedConnection);
    }

    void TellSize()
    {
        if (const std::shared_ptr<CSurfaceLink> link = m_link.lock())
            link->SetSize(width(), height());
    }

    std::weak_ptr<CSurfaceLink> m_link;
    QImage m_frame;
    bool m_bShown = true;
    QRectF m_region;
    bool m_bPaintPosted = false;
};

void CSurfaceLink::PostToGuiThread(std::function<void()> call)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
}

std::shared_ptr<CSurfaceLink> CSurfaceLink::Create(void* nativeWindow)
{
    std::shared_ptr<CSurfaceLink> link(new CSurfaceLink());
    link->OnGuiThread([nativeWindow](CSurfaceLink& self) { self.Place(nativeWindow); });
    return link;
}

CSurfaceLink::~CSurfaceLink() = default;

void CSurfaceLink::OnGuiThread(std::function<void(CSurfaceLink&)> call)
{
    if (OnGuiThreadNow()) {
        call(*this);
        return;
    }
    // The call keeps the link alive until it has run, so a surface placed
    // late is still removed.
    PostToGuiThread([self = shared_from_this(), call = std::move(call)] { call(*self); });
}

void CSurfaceLink::Place(void* nativeWindow)
{
    QWidget* window = QWidget::find(reinterpret_cast<WId>(nativeWindow));
    if (!window) {
        FOUNDRY_LOG_ERROR(kSurfaceLogger,
                          "No widget of the program has the native window handle %p; the preview shows nothing.",
                          nativeWindow);
        return;
    }
    delete m_pSurface;
    m_pSurface = new CVideoSurface(window, weak_from_this());
}

void CSurfaceLink::Remove()
{
    OnGuiThread([](CSurfaceLink& self) {
        delete self.m_pSurface;
        self.SetSize(0, 0);
    });
}

void CSurfaceLink::SetSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
}

void CSurfaceLink::Publish(const QImage& frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frame = frame;
        if (std::exchange(m_bPending, true))
            return;
    }
    PostToGuiThread([weak = weak_from_this()] {
        if (const std::shared_ptr<CSurfaceLink> self = weak.lock())
            self->Present();
    });
}

void CSurfaceLink::Present()
{
    QImage frame;
    bool shown = true;
    QRectF region;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        frame = m_frame;
        shown = m_bShown;
        region = m_region;
        m_bPending = false;
    }
    if (m_pSurface)
        m_pSurface->Show(frame, shown, region);
}

void CSurfaceLink::Clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frame = QImage();
    }
    Refresh();
}

void CSurfaceLink::SetShown(bool shown)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bShown = shown;
    }
    Refresh();
}

void CSurfaceLink::SetRegion(const QRectF& region)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_region = region;
    }
    Refresh();
}

void CSurfaceLink::Refresh()
{
    OnGuiThread([](CSurfaceLink& self) { self.Present(); });
}

}  // namespace Avlink
