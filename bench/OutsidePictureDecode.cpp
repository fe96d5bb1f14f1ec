// Pictures from outside at the cap of what their decoding may take, in each
// format the client reads, decoded whole as a page shows them and scaled to
// a thumbnail as the picture lists read them; with them the costliest shapes
// the bound still lets through (a progressive JPEG of as many scans as it
// allows, arithmetic-coded too, an interlaced PNG) and a PNG of one pixel
// carrying text chunks of 8 MB each, which is read without them.
// Goal: each decodes well within a second, scaled or not (within half of
// one on a quiet machine); the PNG of text as fast as the small PNG.
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QImage>
#include <QSize>

#include "libFoundry/OutsidePicture.h"
#include "support/Picture.h"

namespace {

using corvane::test::ClearPng;
using corvane::test::kMostScans;
using corvane::test::kWrittenScans;

struct Shape
{
    const char* name;
    std::function<QByteArray()> make;
};

QByteArray OnePixelWithText()
{
    QByteArray chunks;
    for (int i = 0; i < 8; ++i)
        chunks += corvane::test::PngTextChunk("zTXt", "Comment" + QByteArray::number(i), QByteArray(8000000, 'a'));
    return corvane::test::WithPngChunks(ClearPng(1, 1, 6, false), chunks);
}

// Each just within the cap of 192 MiB with a thumbnail's scaled picture.
const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = {
        {"PngOfTextChunks", OnePixelWithText},
        {"SmallPng", [] { return ClearPng(64, 48, 6, false); }},
        {"Jpeg", [] { return corvane::test::PictureBytes(8192, 6100, "JPEG"); }},
        {"ProgressiveJpegOfMostScans",
         [] {
             return corvane::test::WithLastScanAgain(corvane::test::ProgressiveJpeg(5800, 4500),
                                                     kMostScans - kWrittenScans);
         }},
        {"ArithmeticJpegOfMostScans",
         [] {
             return corvane::test::WithLastScanAgain(corvane::test::ArithmeticJpeg(5800, 4500, true),
                                                     kMostScans - kWrittenScans);
         }},
        {"Png", [] { return ClearPng(6300, 6300, 6, false); }},
        {"InterlacedPng", [] { return ClearPng(4700, 4700, 6, true); }},
        {"Bmp", [] { return corvane::test::PictureBytes(6300, 6300, "BMP"); }},
        {"Gif",
         [] {
             return corvane::test::Gif(6000, 4180, {{0, 0, 1, 1}});
         }},
    };
    return shapes;
}

// Arguments: the shape, and whether it is scaled to a thumbnail.
void BM_DecodeOutsidePicture(benchmark::State& state)
{
    const Shape& shape = Shapes().at(static_cast<std::size_t>(state.range(0)));
    const QByteArray bytes = shape.make();
    const QSize fit = state.range(1) ? QSize(160, 120) : QSize();
    state.SetLabel(shape.name);
    for (auto _ : state) {
        const QImage image = Foundry::OutsidePicture::Decode(bytes, "OutsidePictureBench", nullptr, fit);
        if (image.isNull()) {
            state.SkipWithError("not decoded");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeOutsidePicture)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(Shapes().size()) - 1, 1), {0, 1}})
    ->ArgNames({"shape", "scaled"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
