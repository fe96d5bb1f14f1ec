#include "CorvaGUIToolkit/DeferredIcon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace CorvaGUIToolkit {

namespace {

// Stands in for the icon Qt makes of the file until the picture is needed,
// then answers everything from that icon.
class CDeferredIconEngine final : public QIconEngine
{
public:
    explicit CDeferredIconEngine(const QString& path) : m_strPath(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QIconEngine* clone() const override { return new CDeferredIconEngine(*this); }

    QString key() const override { return QStringLiteral("CorvaGUIToolkitDeferredIcon"); }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::AvailableSizesHook) {
            auto& argument = *static_cast<QIconEngine::AvailableSizesArgument*>(data);
            argument.sizes = Icon().availableSizes(argument.mode, argument.state);
        } else if (id == QIconEngine::IsNullHook) {
            // The header was read: the icon is not null.
            *static_cast<bool*>(data) = false;
        } else {
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& Icon()
    {
        if (m_icon.isNull())
            m_icon = QIcon(m_strPath);
        return m_icon;
    }

    QString m_strPath;
    QIcon m_icon;
};

}  // namespace

QIcon DeferredIcon(const QString& path)
{
    QImageReader header(path);
    if (!header.canRead() || !header.size().isValid())
        return QIcon();
    return QIcon(new CDeferredIconEngine(path));
}

}  // namespace CorvaGUIToolkit
