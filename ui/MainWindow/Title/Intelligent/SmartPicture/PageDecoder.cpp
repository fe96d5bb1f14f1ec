#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>
#include <utility>

#include "CorvaGUIToolkit/PicLabelList.h"

namespace Corvane::PageDecoding {

QThreadPool* Pool()
{
    static QThreadPool pool;
    return &pool;
}

DecodedCell Scaled(DecodedCell cell, const QSize& pictureSize)
{
    cell.scaled = CorvaGUIToolkit::CPicLabel::ShownAt(cell.image, pictureSize);
    return cell;
}

QList<QPixmap> ScaledPixmaps(const DecodedPage& cells)
{
    QList<QPixmap> pixmaps;
    for (const DecodedCell& cell : cells)
        pixmaps.append(QPixmap::fromImage(cell.scaled));
    return pixmaps;
}

DecodedPage RunEach(std::size_t count, const std::function<CellJob(std::size_t)>& prepare, int lanes)
{
    std::vector<QFuture<DecodedCell>> futures(count);
    std::atomic<std::size_t> next{0};
    const auto lane = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            futures[i] = QtConcurrent::run(Pool(), prepare(i));
    };
    std::vector<QFuture<void>> others;
    for (int i = 1; i < lanes && static_cast<std::size_t>(i) < count; ++i)
        others.push_back(QtConcurrent::run(Pool(), lane));
    lane();
    // A lane not started yet is taken here and finds nothing left to prepare.
    for (QFuture<void>& other : others)
        other.waitForFinished();
    DecodedPage cells;
    cells.reserve(futures.size());
    for (QFuture<DecodedCell>& future : futures)
        cells.push_back(future.result());
    return cells;
}

CPageDecoder::~CPageDecoder()
{
    Drop();
}

void CPageDecoder::Start(std::function<DecodedPage()> work, std::function<void(const DecodedPage&)> show)
{
    Drop();
    auto* watcher = new QFutureWatcher<DecodedPage>(m_pContext);
    QObject::connect(watcher, &QFutureWatcherBase::finished, m_pContext, [this, watcher, show = std::move(show)] {
        if (watcher != m_pWatcher)
            return;
        const DecodedPage cells = watcher->result();
        const auto showCells = show;
        Drop();
        showCells(cells);
    });
    watcher->setFuture(QtConcurrent::run(Pool(), std::move(work)));
    m_pWatcher = watcher;
}

void CPageDecoder::Drop()
{
    if (!m_pWatcher)
        return;
    m_pWatcher->disconnect();
    m_pWatcher->deleteLater();
    m_pWatcher = nullptr;
}

}  // namespace Corvane::PageDecoding
