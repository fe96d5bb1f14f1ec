// Cuts of a found picture around its target. The rectangle comes from the
// device, so it is checked before any pixel arithmetic.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureCuts.h"

#include <QImage>
#include <QLoggingCategory>
#include <QRect>
#include <QSize>
#include <cmath>

namespace Corvane::SmartPictureCuts {

namespace {

Q_LOGGING_CATEGORY(lcCuts, "corvane.smartpicture.cuts")

// A target the picture holds: far edges within 0 to 1 (single-precision
// sums, as the device writes them), and, beyond that, a finite rectangle
// with a non-negative corner and a positive size, so no cut reaches outside
// the picture or starts from a nonsense corner.
bool TargetInPicture(float x, float y, float w, float h)
{
    const float right = x + w;
    const float bottom = y + h;
    if (!std::isfinite(right) || !std::isfinite(bottom) || right < 0.0f || right > 1.0f || bottom < 0.0f ||
        bottom > 1.0f)
        return false;
    if (x < 0.0f || y < 0.0f || w <= 0.0f || h <= 0.0f) {
        qCWarning(lcCuts) << "Target rectangle outside the picture:" << x << y << w << h;
        return false;
    }
    return true;
}

// A fraction of a picture side in whole pixels, the product in single
// precision and truncated.
int Pixels(float fraction, int side)
{
    return static_cast<int>(fraction * static_cast<float>(side));
}

}  // namespace

QImage GetSubFaceImage(const QImage& image, float x, float y, float width, float height)
{
    if (image.isNull() || !TargetInPicture(x, y, width, height))
        return image;
    const int W = image.width();
    const int H = image.height();
    const int px = Pixels(x, W);
    const int py = Pixels(y, H);
    const int pw = Pixels(width, W);
    const int ph = Pixels(height, H);
    int left = qMax(0, px - pw / 5);
    int top = qMax(0, py - ph / 5);
    int cropWidth = pw + (2 * pw) / 5;
    int cropHeight = ph + (2 * ph) / 5;
    left &= ~15;
    top &= ~15;
    cropWidth &= ~15;
    cropHeight &= ~15;
    if (left + cropWidth > W)
        cropWidth = W - left;
    if (top + cropHeight > H)
        cropHeight = H - top;
    // A target under 16 pixels rounds to nothing: the whole picture beats an
    // empty cell.
    if (cropWidth <= 0 || cropHeight <= 0)
        return image;
    return image.copy(QRect(left, top, cropWidth, cropHeight));
}

QImage NewGetSubFaceImage(const QImage& image, float x, float y, float w, float h)
{
    if (image.isNull() || !TargetInPicture(x, y, w, h))
        return image;
    const float left = x >= w ? x - w : 0.0f;
    const float right = x + 2 * w < 1.0f ? x + 2 * w : 1.0f;
    const float top = y >= h ? y - h : 0.0f;
    const float bottom = y + 2 * h < 1.0f ? y + 2 * h : 1.0f;
    const int W = image.width();
    const int H = image.height();
    const QRect cut(Pixels(left, W), Pixels(top, H), Pixels(right - left, W), Pixels(bottom - top, H));
    if (cut.width() <= 0 || cut.height() <= 0)
        return image;
    return image.copy(cut);
}

QImage GetSubFaceImageZoom(const QImage& image, float x, float y, float w, float h, const QSize& cellSize)
{
    const int cw = cellSize.width();
    const int ch = cellSize.height();
    // A list narrower than its spacing has no cell to fit; its proportions
    // would divide by zero.
    if (image.isNull() || cw <= 0 || ch <= 0 || !TargetInPicture(x, y, w, h))
        return image;
    const int W = image.width();
    const int H = image.height();
    int l = Pixels(x, W);
    int t = Pixels(y, H);
    const int tw = Pixels(w, W);
    const int th = Pixels(h, H);
    int width = tw;
    int height = th;
    if (cw - tw > 0 && ch - th > 0) {
        l -= (cw - tw) / 2;
        t -= (ch - th) / 2;
        width = cw;
        height = ch;
    } else {
        const float r = static_cast<float>(cw) / static_cast<float>(ch);
        const bool widen = tw <= cw ? th > ch : static_cast<float>(tw) / static_cast<float>(th) < r;
        if (widen) {
            width = static_cast<int>(r * th);
            l = static_cast<int>(l - (r * th - tw) / 2);
        } else {
            height = static_cast<int>(tw / r);
            t = static_cast<int>(t - (tw / r - th) / 2);
        }
    }
    if (l < 0 || l > W - 1)
        l = 0;
    if (t < 0 || t > H - 1)
        t = 0;
    if (l + width >= W)
        width = W - l;
    if (t + height >= H)
        height = H - t;
    return image.copy(QRect(l & ~2, t & ~2, (width + 16) & ~2, height & ~2));
}

QSize ResultCellSize(const QSize& listSize)
{
    return QSize((listSize.width() - 25) / 5, (listSize.height() - 25) / 5);
}

}  // namespace Corvane::SmartPictureCuts
