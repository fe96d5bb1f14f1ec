#include "SiteFrames/FrameFile.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>

namespace simsite {

namespace {

constexpr char kFrameFileHeader[] = "CVFRAME1";
constexpr qint64 kFrameHeaderSize = 8;
constexpr qint64 kFramePrefixSize = 12;
// No frame of the site comes near it; a longer one marks a damaged file.
constexpr std::uint32_t kLargestPicture = 64u << 20;
constexpr int kJpegQuality = 80;

QByteArray EncodeJpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    return writer.write(picture) ? bytes : QByteArray();
}

QByteArray FramePrefix(std::int64_t timeMs, std::uint32_t length)
{
    QByteArray prefix(kFramePrefixSize, '\0');
    qToLittleEndian<qint64>(timeMs, prefix.data());
    qToLittleEndian<quint32>(length, prefix.data() + 8);
    return prefix;
}

}  // namespace

CFrameFileWriter::CFrameFileWriter() = default;

CFrameFileWriter::~CFrameFileWriter()
{
    Close();
}

bool CFrameFileWriter::Create(const std::string& path)
{
    Close();
    auto file = std::make_unique<QFile>(QString::fromStdString(path));
    // NewOnly: an existing file is never written over.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        file->write(kFrameFileHeader, kFrameHeaderSize) != kFrameHeaderSize) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Video file %s not made: %s.", path.c_str(),
                          file->errorString().toLocal8Bit().constData());
        return false;
    }
    m_file = std::move(file);
    m_strPath = path;
    m_nFrames = 0;
    m_nFirstMs = -1;
    m_nLastMs = -1;
    return true;
}

bool CFrameFileWriter::Append(std::int64_t timeMs, const QImage& picture)
{
    if (!m_file) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Frame not written: no video file is open.");
        return false;
    }
    const QByteArray jpeg = EncodeJpeg(picture);
    if (jpeg.isEmpty()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Frame of %s not written: the picture cannot be encoded.", m_strPath.c_str());
        return false;
    }
    const std::int64_t time = std::max(timeMs, m_nLastMs);
    const QByteArray record = FramePrefix(time, static_cast<std::uint32_t>(jpeg.size())) + jpeg;
    if (m_file->write(record) != record.size() || !m_file->flush()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Video file %s closed after a failed write (%s); its %zu frames stay.",
                          m_strPath.c_str(), m_file->errorString().toLocal8Bit().constData(), m_nFrames);
        Close();
        return false;
    }
    if (m_nFrames++ == 0)
        m_nFirstMs = time;
    m_nLastMs = time;
    return true;
}

void CFrameFileWriter::Close()
{
    if (m_file)
        m_file->close();
    m_file.reset();
}

bool CFrameFileWriter::IsOpen() const
{
    return m_file != nullptr;
}

CFrameFileReader::CFrameFileReader() = default;

CFrameFileReader::~CFrameFileReader() = default;

bool CFrameFileReader::Open(const std::string& path)
{
    Close();
    auto file = std::make_unique<QFile>(QString::fromStdString(path));
    if (!file->open(QIODevice::ReadOnly) || file->read(kFrameHeaderSize) != QByteArray(kFrameFileHeader)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Video file %s cannot be read or is no video file of the site.", path.c_str());
        return false;
    }
    const qint64 size = file->size();
    qint64 offset = kFrameHeaderSize;
    while (offset + kFramePrefixSize <= size) {
        file->seek(offset);
        const QByteArray prefix = file->read(kFramePrefixSize);
        if (prefix.size() != kFramePrefixSize)
            break;
        FrameEntry entry;
        entry.timeMs = qFromLittleEndian<qint64>(prefix.constData());
        entry.length = qFromLittleEndian<quint32>(prefix.constData() + 8);
        entry.offset = offset + kFramePrefixSize;
        if (entry.length == 0 || entry.length > kLargestPicture || entry.offset + entry.length > size)
            break;
        m_vecFrames.push_back(entry);
        offset = entry.offset + entry.length;
    }
    if (offset != size)
        FOUNDRY_LOG_WARN(kSiteLogger, "Video file %s ends in a damaged frame; its first %zu frames are read.",
                         path.c_str(), m_vecFrames.size());
    m_file = std::move(file);
    return true;
}

void CFrameFileReader::Close()
{
    m_file.reset();
    m_vecFrames.clear();
}

std::int64_t CFrameFileReader::BeginMs() const
{
    return m_vecFrames.empty() ? -1 : m_vecFrames.front().timeMs;
}

std::int64_t CFrameFileReader::EndMs() const
{
    return m_vecFrames.empty() ? -1 : m_vecFrames.back().timeMs;
}

QByteArray CFrameFileReader::ReadPicture(std::size_t index) const
{
    if (!m_file || index >= m_vecFrames.size())
        return QByteArray();
    const FrameEntry& entry = m_vecFrames[index];
    if (!m_file->seek(entry.offset))
        return QByteArray();
    QByteArray bytes = m_file->read(entry.length);
    return bytes.size() == static_cast<int>(entry.length) ? bytes : QByteArray();
}

// A frame that states more pixels than any camera takes is not decoded: its
// few bytes would ask for gigabytes.
QImage CFrameFileReader::ReadFrame(std::size_t index) const
{
    return Foundry::OutsidePicture::Decode(ReadPicture(index), kSiteLogger, "JPG");
}

std::size_t CFrameFileReader::FrameAt(std::int64_t timeMs) const
{
    const auto after = std::upper_bound(m_vecFrames.begin(), m_vecFrames.end(), timeMs,
                                        [](std::int64_t time, const FrameEntry& entry) { return time < entry.timeMs; });
    return after == m_vecFrames.begin() ? 0 : static_cast<std::size_t>(after - m_vecFrames.begin() - 1);
}

}  // namespace simsite
