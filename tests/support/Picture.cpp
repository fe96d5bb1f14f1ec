#include "support/Picture.h"

#include <jpeglib.h>
#include <zlib.h>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

namespace corvane::test {

namespace {

int PictureByte(const QByteArray& bytes, int at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

void PicturePut16(QByteArray& bytes, int at, int value)
{
    bytes[at] = static_cast<char>((value >> 8) & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

void PictureAppend16(QByteArray& bytes, quint16 value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

void PictureAppend32(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

// The BMP with its rows stored top-down: a negative height.
QByteArray TopDown(QByteArray bmp)
{
    char height[4];
    qToLittleEndian<qint32>(-qFromLittleEndian<qint32>(bmp.constData() + 22), height);
    return bmp.replace(22, 4, height, 4);
}

// A BMP of 24 bits a pixel whose header states 8193 x 8193 stored top-down,
// and 4 KiB of pixels: the reader alone would decode it to 192 MiB.
QByteArray TopDownBmpOverTheCap()
{
    QByteArray bmp("BM");
    PictureAppend32(bmp, 54 + 4096);
    PictureAppend32(bmp, 0);
    PictureAppend32(bmp, 54);
    PictureAppend32(bmp, 40);
    PictureAppend32(bmp, 8193);
    PictureAppend32(bmp, static_cast<quint32>(-8193));
    PictureAppend16(bmp, 1);
    PictureAppend16(bmp, 24);
    for (const quint32 value : {0u, 4096u, 2835u, 2835u, 0u, 0u})
        PictureAppend32(bmp, value);
    return bmp.append(4096, '\0');
}

// The JPEG with its first scan holding only the first component: the
// decoder then keeps the coefficients of the whole picture. The scan
// header: its length, the count, two bytes a component, three more.
QByteArray ScannedApart(QByteArray jpeg)
{
    const int scan = jpeg.indexOf("\xFF\xDA");
    const int count = PictureByte(jpeg, scan + 4);
    jpeg.remove(scan + 7, 2 * (count - 1));
    PicturePut16(jpeg, scan + 2, 6 + 2);
    jpeg[scan + 4] = 1;
    return jpeg;
}

QByteArray Gzip(const QByteArray& bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed(static_cast<int>(deflateBound(&stream, static_cast<uLong>(bytes.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// A picture of one colour written in the format.
QByteArray Written(int width, int height, const char* format, bool progressive)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

}  // namespace

QByteArray PictureBytes(int width, int height, const char* format)
{
    return Written(width, height, format, false);
}

// The segments after the start marker, each a marker and a length that
// counts itself; a baseline frame header (0xC0) holds precision, height and
// width.
QByteArray WithStatedJpegSize(QByteArray jpeg, int width, int height)
{
    for (int at = 2; at + 9 <= jpeg.size() && PictureByte(jpeg, at) == 0xFF;
         at += 2 + (PictureByte(jpeg, at + 2) << 8) + PictureByte(jpeg, at + 3)) {
        const int marker = PictureByte(jpeg, at + 1);
        if (marker == 0xC0 || marker == 0xC2) {
            PicturePut16(jpeg, at + 5, height);
            PicturePut16(jpeg, at + 7, width);
            break;
        }
    }
    return jpeg;
}

QByteArray ProgressiveJpeg(int width, int height)
{
    return Written(width, height, "JPEG", true);
}

QByteArray WithLastScanAgain(QByteArray jpeg, int times)
{
    const int scan = jpeg.lastIndexOf("\xFF\xDA");
    const int end = jpeg.size() - 2;
    return jpeg.insert(end, jpeg.mid(scan, end - scan).repeated(times));
}

QByteArray ArithmeticJpeg(int width, int height, bool progressive)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (progressive)
        jpeg_simple_progression(&info);
    info.arith_code = TRUE;
    jpeg_start_compress(&info, TRUE);
    const QByteArray line = QByteArray("\x28\x5a\xa0").repeated(width);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(line.constData()));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray jpeg(reinterpret_cast<const char*>(bytes), static_cast<int>(size));
    std::free(bytes);
    return jpeg;
}

QByteArray MonoPng(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray DeepPng(int width, int height)
{
    QImage image(2, 2, QImage::Format_RGBA64);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The header chunk: its length, "IHDR", 13 bytes of data from 16, and
    // their checksum, which the reader checks, at 29.
    qToBigEndian<quint32>(static_cast<quint32>(width), bytes.data() + 16);
    qToBigEndian<quint32>(static_cast<quint32>(height), bytes.data() + 20);
    const quint32 checksum = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()) + 12, 17));
    qToBigEndian<quint32>(checksum, bytes.data() + 29);
    return bytes;
}

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    chunk.append(type, 4).append(data);
    char checksum[4];
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()) + 4,
                                                     static_cast<uInt>(chunk.size() - 4))),
                          checksum);
    return chunk.append(checksum, 4);
}

// The signature and IHDR take 33 bytes; IEND, the last chunk, 12.
QByteArray WithPngChunks(QByteArray png, const QByteArray& chunks, bool after)
{
    return png.insert(after ? png.size() - 12 : 33, chunks);
}

// tEXt: the keyword, a NUL, the text. zTXt: the keyword, a NUL, the method
// (0), the text in zlib's format. iTXt: the keyword, a NUL, whether it is
// compressed, the method, a language and a translated keyword each ended by
// a NUL, the text.
QByteArray PngTextChunk(const char* type, const QByteArray& keyword, const QByteArray& text, bool compressed)
{
    const QByteArray name(type, 4);
    QByteArray data = keyword + QByteArray(1, '\0');
    if (name == "iTXt")
        data.append(compressed ? '\1' : '\0').append("\0\0\0", 3);
    else if (name == "zTXt")
        data.append('\0');
    if (name == "tEXt" || (name == "iTXt" && !compressed))
        return PngChunk(type, data + text);
    uLongf packedLength = compressBound(static_cast<uLong>(text.size()));
    QByteArray packed(static_cast<int>(packedLength), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedLength, reinterpret_cast<const Bytef*>(text.constData()),
              static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    packed.resize(static_cast<int>(packedLength));
    return PngChunk(type, data + packed);
}

// Each of the seven passes of an interlaced PNG takes the pixels from its
// first column and row, a step apart; one not interlaced is a single pass.
// Each row begins with a filter byte.
QByteArray ClearPng(int width, int height, int colourType, bool interlaced)
{
    struct Pass
    {
        int column, row, across, down;
    };
    static const QList<Pass> kAdam7 = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static const QList<Pass> kWhole = {{0, 0, 1, 1}};
    const int bytesPerPixel = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray packed;
    char out[1 << 16];
    const auto pack = [&](const QByteArray& bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            packed.append(out, static_cast<int>(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    for (const Pass& pass : interlaced ? kAdam7 : kWhole) {
        const int columns = width > pass.column ? (width - pass.column + pass.across - 1) / pass.across : 0;
        const int rows = height > pass.row ? (height - pass.row + pass.down - 1) / pass.down : 0;
        const QByteArray line(1 + columns * bytesPerPixel, '\0');
        for (int row = 0; columns > 0 && row < rows; ++row)
            pack(line, Z_NO_FLUSH);
    }
    pack(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    // IHDR: width, height, bit depth, colour type, compression, filter, interlace (Adam7 1).
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(width), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(height), header.data() + 4);
    header[8] = 8;
    header[9] = static_cast<char>(colourType);
    header[12] = interlaced ? 1 : 0;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", packed) +
           PngChunk("IEND", QByteArray());
}

QByteArray IconFile(quint16 type, const QList<QByteArray>& pictures)
{
    QByteArray file;
    PictureAppend16(file, 0);
    PictureAppend16(file, type);
    PictureAppend16(file, static_cast<quint16>(pictures.size()));
    quint32 offset = 6 + 16 * pictures.size();
    for (const QByteArray& picture : pictures) {
        file.append(4, '\0');      // width, height, colours, reserved
        PictureAppend16(file, 1);  // planes, or the cursor's hot spot
        PictureAppend16(file, 32);
        PictureAppend32(file, static_cast<quint32>(picture.size()));
        PictureAppend32(file, offset);
        offset += static_cast<quint32>(picture.size());
    }
    for (const QByteArray& picture : pictures)
        file += picture;
    return file;
}

QByteArray IconOverTheCap()
{
    return IconFile(1, {MonoPng(8193, 8193)});
}

QByteArray Gif(quint16 screenWidth, quint16 screenHeight, const QList<GifFrame>& frames, int colourBits)
{
    QByteArray gif("GIF89a");
    PictureAppend16(gif, screenWidth);
    PictureAppend16(gif, screenHeight);
    gif.append(char(colourBits > 0 ? 0x80 | (colourBits - 1) : 0)).append(2, '\0');
    if (colourBits > 0)
        gif.append(3 << colourBits, '\x7f');
    for (const GifFrame& frame : frames) {
        gif.append(frame.before).append(',');
        for (const quint16 value : {frame.left, frame.top, frame.width, frame.height})
            PictureAppend16(gif, value);
        gif.append(char(frame.interlaced ? 0x40 : 0));
        gif.append("\x02\x02\x44\x01\0", 5);  // the code size, the first pixel's codes, the end of the frame
    }
    return gif.append(';');
}

QByteArray OnePixelGif(quint16 screenWidth, quint16 screenHeight)
{
    return Gif(screenWidth, screenHeight, {{0, 0, 1, 1}});
}

QList<OutsidePicture> OutsidePictures()
{
    const QByteArray jpeg = PictureBytes(80, 60);
    const QByteArray progressive = ProgressiveJpeg(80, 60);
    const QByteArray png = PictureBytes(64, 48, "PNG");
    const QByteArray gif = Gif(80, 60, {{0, 0, 80, 60}});
    const QByteArray svg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48'>"
        "<rect width='64' height='48' fill='#285aa0'/></svg>");
    // 235 bytes; the GIF inside has a screen of 12289 x 12336.
    const QByteArray svgHoldingGif(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='10' "
        "height='10'><image width='10' height='10' "
        "xlink:href='data:image/gif;base64,R0lGODlhATAwMIEAAAAAAP///4CAgEBAQCwAAAAAAQABAAACAkQBADs='/></svg>");
    QByteArray wrongSignature = gif;
    wrongSignature.replace(0, 6, "GIF00a");
    const QSize no;
    return {
        {"a JPEG", "small.jpg", jpeg, {80, 60}, true},
        {"a JPEG named in capitals", "SMALL.JPG", jpeg, {80, 60}, true},
        {"a progressive JPEG", "progressive.jpeg", progressive, {80, 60}, true},
        {"a PNG", "small.png", png, {64, 48}, true},
        {"a PNG of 16 bits a channel", "deep.png", DeepPng(2, 2), {2, 2}, true},
        {"an interlaced PNG", "interlaced.png", ClearPng(64, 48, 4, true), {64, 48}, true},
        {"a BMP", "small.bmp", PictureBytes(30, 20, "BMP"), {30, 20}, true},
        {"a BMP stored top-down", "top-down.bmp", TopDown(PictureBytes(30, 20, "BMP")), {30, 20}, true},
        {"a GIF", "small.gif", gif, {80, 60}, true},
        {"a JPEG named as a GIF", "photo.gif", jpeg, {80, 60}, false},
        {"a progressive JPEG of as many scans as a picture takes",
         "scans.jpg",
         WithLastScanAgain(progressive, kMostScans - kWrittenScans),
         {80, 60},
         true},
        {"a progressive JPEG of one scan more", "scans.jpg",
         WithLastScanAgain(progressive, kMostScans - kWrittenScans + 1), no, true},
        {"an arithmetic-coded JPEG", "arithmetic.jpg", ArithmeticJpeg(80, 60, false), {80, 60}, true},
        {"a progressive arithmetic-coded JPEG", "arithmetic.jpg", ArithmeticJpeg(80, 60, true), {80, 60}, true},
        {"a progressive arithmetic-coded JPEG of one scan more than a picture takes", "arithmetic.jpg",
         WithLastScanAgain(ArithmeticJpeg(80, 60, true), kMostScans - kWrittenScans + 1), no, true},
        {"a JPEG whose header states more than the cap", "large.jpg", WithStatedJpegSize(jpeg, 8193, 8193), no, true},
        {"a progressive JPEG of 8192 x 8192, as many pixels as the cap of a picture once was", "large.jpg",
         WithStatedJpegSize(progressive, 8192, 8192), no, true},
        {"a progressive JPEG within the cap of pixels, its coefficients over that of bytes", "large.jpg",
         WithStatedJpegSize(progressive, 6000, 6000), no, true},
        {"a JPEG as large whose components are scanned apart", "large.jpg",
         ScannedApart(WithStatedJpegSize(jpeg, 6000, 6000)), no, true},
        {"a PNG over the cap", "large.png", MonoPng(8193, 8193), no, true},
        {"a PNG of 16 bits a channel within the cap of pixels, over that of bytes", "deep.png", DeepPng(4096, 4096), no,
         true},
        {"an interlaced PNG within the cap of its pixels, over it with the passes the reader keeps", "interlaced.png",
         ClearPng(5000, 5000, 4, true), no, true},
        {"a BMP stored top-down over the cap", "top-down.bmp", TopDownBmpOverTheCap(), no, true},
        {"a GIF whose screen is 0 wide and whose frame stands far to the right", "far.gif",
         Gif(0, 8193, {{8192, 0, 1, 1}}), no, true},
        {"an SVG", "drawing.svg", svg, no, false},
        {"an SVG named as a JPEG", "drawing.jpg", svg, no, false},
        {"an SVGZ", "drawing.svgz", Gzip(svg), no, false},
        {"an SVG holding a GIF over the cap", "drawing.svg", svgHoldingGif, no, false},
        {"an XPM", "small.xpm", "/* XPM */\nstatic char *p[] = {\"2 2 1 1\", \"a c #285aa0\", \"aa\", \"aa\"};\n", no,
         false},
        {"an XBM", "small.xbm", "#define p_width 8\n#define p_height 2\nstatic char p_bits[] = {0x0f, 0xf0};\n", no,
         false},
        {"a PBM", "small.pbm", "P1\n2 2\n0 1\n1 0\n", no, false},
        {"a PGM", "small.pgm", "P2\n2 2\n255\n0 64\n128 255\n", no, false},
        {"a PPM", "small.ppm", "P3\n1 1\n255\n40 90 160\n", no, false},
        {"an icon holding a PNG", "small.ico", IconFile(1, {png}), no, false},
        {"a cursor holding a PNG", "small.cur", IconFile(2, {png}), no, false},
        {"an icon named in capitals holding a PNG over the cap", "large.ICO", IconOverTheCap(), no, false},
        {"a GIF's bytes under a wrong signature, named as a GIF", "wrong.gif", wrongSignature, no, false},
    };
}

}  // namespace corvane::test
