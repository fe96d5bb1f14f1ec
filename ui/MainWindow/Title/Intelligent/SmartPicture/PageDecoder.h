#pragma once

// The picture-search pages decode and cut their pictures on a pool of their
// own, side by side; the GUI thread only turns the images into pixmaps and
// lays the cells out.

#include <QImage>
#include <QList>
#include <QPixmap>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QObject;
class QThreadPool;
template <typename T>
class QFutureWatcher;

namespace Corvane::PageDecoding {

struct DecodedCell
{
    DecodedCell() = default;
    DecodedCell(QImage picture, bool decoded) : image(std::move(picture)), bDecoded(decoded) {}

    QImage image;
    // False when the picture did not decode (the cell is then empty).
    bool bDecoded = false;
    // The image as a cell of the page's picture size shows it (see Scaled).
    QImage scaled;
};
using DecodedPage = std::vector<DecodedCell>;
using CellJob = std::function<DecodedCell()>;

// The pool the pages' pictures are decoded on.
QThreadPool* Pool();

// The cell with its image scaled here as a list whose pictures are
// pictureSize large shows it, so the GUI thread only puts it up.
DecodedCell Scaled(DecodedCell cell, const QSize& pictureSize);
// The scaled images of the cells as pixmaps, in page order.
QList<QPixmap> ScaledPixmaps(const DecodedPage& cells);

// The lanes a page's pictures are downloaded on: the client's part of one
// download (the exchange, the check that it is a picture) goes on while the
// device answers another.
inline constexpr int kDownloadLanes = 4;

// The cells of count jobs, in their order: prepare(i) runs here, one after
// another (a download, say), and the job it gives runs on the pool beside the
// others. A caller on a pool thread takes a job not yet started itself while
// it waits, so the wait cannot starve the pool. With lanes above 1, that many
// prepare in turn side by side, here and on the pool, each taking the next
// number not yet taken; prepare must then allow calls from several threads.
DecodedPage RunEach(std::size_t count, const std::function<CellJob(std::size_t)>& prepare, int lanes = 1);

// Runs one page's work on the pool and hands its cells to the GUI thread. A
// later Start() or a Drop() discards what an earlier one still brings, and so
// does the end of the context: the work holds copies only, never the page.
class CPageDecoder
{
public:
    explicit CPageDecoder(QObject* context) : m_pContext(context) {}
    ~CPageDecoder();
    CPageDecoder(const CPageDecoder&) = delete;
    CPageDecoder& operator=(const CPageDecoder&) = delete;

    void Start(std::function<DecodedPage()> work, std::function<void(const DecodedPage&)> show);
    void Drop();

private:
    QObject* m_pContext;
    QFutureWatcher<DecodedPage>* m_pWatcher = nullptr;
};

}  // namespace Corvane::PageDecoding
