#pragma once

// Cuts of a found picture around its target (a face, a person, a vehicle),
// the target given as fractions of the picture. The picture passed in is
// never changed; a target the device reports outside the picture gives the
// picture back whole. Stateless; any thread.

class QImage;
class QSize;

namespace Corvane::SmartPictureCuts {

// The target with a fifth of its size added on each side, edges on
// multiples of 16.
QImage GetSubFaceImage(const QImage& image, float x, float y, float width, float height);

// The target with one target size added on each side, clipped to the picture.
QImage NewGetSubFaceImage(const QImage& image, float x, float y, float w, float h);

// The target widened or heightened to the proportions of a result cell of
// cellSize pixels.
QImage GetSubFaceImageZoom(const QImage& image, float x, float y, float w, float h, const QSize& cellSize);

// The size of one cell of the result list of listSize pixels: five cells a
// row and a column, with 25 pixels of spacing.
QSize ResultCellSize(const QSize& listSize);

}  // namespace Corvane::SmartPictureCuts
