#include "ui/CorvaApplication/PicturesAhead.h"

#include <QDir>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimerEvent>

namespace Corvane {

namespace {

bool IsResource(const QString& folder)
{
    return folder.startsWith(QLatin1Char(':'));
}

}  // namespace

CPicturesAhead::CPicturesAhead(QObject* parent) : QObject(parent) {}

void CPicturesAhead::Start(const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (!IsResource(folder))
            continue;
        const QDir directory(folder);
        for (const QString& file : directory.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            m_lstPending.append(directory.filePath(file));
    }
    if (!m_lstPending.isEmpty() && m_nTimerID == 0)
        m_nTimerID = startTimer(0);
}

void CPicturesAhead::Stop()
{
    if (m_nTimerID != 0)
        killTimer(m_nTimerID);
    m_nTimerID = 0;
}

// The cache limit is in kilobytes.
void CPicturesAhead::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerID)
        return QObject::timerEvent(event);
    const QPixmap picture(m_lstPending.takeFirst());
    m_nDecodedBytes += qint64(picture.width()) * picture.height() * picture.depth() / 8;
    if (m_lstPending.isEmpty() || m_nDecodedBytes * 2 >= qint64(QPixmapCache::cacheLimit()) * 1024)
        Stop();
}

}  // namespace Corvane
