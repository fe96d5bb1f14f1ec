#include "Rewindcore/PlaybackFile.h"

#include <utility>

namespace Rewindcore {

CPlaybackFile::CPlaybackFile(PlaybackFileKind::Type kind, std::string name, std::time_t begin, std::time_t end,
                             std::uint64_t sizeBytes)
    : m_eKind(kind), m_strName(std::move(name)), m_tmBegin(begin), m_tmEnd(end), m_uSize(sizeBytes)
{
}

std::unique_ptr<CPlaybackFile> CPlaybackFile::Clone() const
{
    return std::unique_ptr<CPlaybackFile>(new CPlaybackFile(*this));
}

CContinuousFile::CContinuousFile(PlaybackFileKind::Type kind, std::string name, std::time_t begin, std::time_t end,
                                 std::uint64_t sizeBytes, int recordType, bool card)
    : CPlaybackFile(kind, std::move(name), begin, end, sizeBytes), m_iRecordType(recordType), m_bCard(card)
{
}

CDVRContinuousFile::CDVRContinuousFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes,
                                       int recordType, bool card)
    : CContinuousFile(PlaybackFileKind::DVRContinuous, std::move(name), begin, end, sizeBytes, recordType, card)
{
}

std::unique_ptr<CPlaybackFile> CDVRContinuousFile::Clone() const
{
    return std::make_unique<CDVRContinuousFile>(*this);
}

CNASContinuousFile::CNASContinuousFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes,
                                       int recordType, bool card)
    : CContinuousFile(PlaybackFileKind::NASContinuous, std::move(name), begin, end, sizeBytes, recordType, card)
{
}

std::unique_ptr<CPlaybackFile> CNASContinuousFile::Clone() const
{
    return std::make_unique<CNASContinuousFile>(*this);
}

CNVRContinuousFile::CNVRContinuousFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes,
                                       int recordType, bool card)
    : CContinuousFile(PlaybackFileKind::NVRContinuous, std::move(name), begin, end, sizeBytes, recordType, card)
{
}

std::unique_ptr<CPlaybackFile> CNVRContinuousFile::Clone() const
{
    return std::make_unique<CNVRContinuousFile>(*this);
}

CSkyletFile::CSkyletFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes, int recordType)
    : CPlaybackFile(PlaybackFileKind::Skylet, std::move(name), begin, end, sizeBytes), m_iRecordType(recordType)
{
}

std::unique_ptr<CPlaybackFile> CSkyletFile::Clone() const
{
    return std::make_unique<CSkyletFile>(*this);
}

CLabelFile::CLabelFile(int labelID, std::string name, std::time_t time)
    : CPlaybackFile(PlaybackFileKind::Label, std::move(name), time, time, 0), m_iLabelID(labelID)
{
}

std::unique_ptr<CPlaybackFile> CLabelFile::Clone() const
{
    return std::make_unique<CLabelFile>(*this);
}

std::unique_ptr<CPlaybackFile> MakeRecordFile(int kind, std::string name, std::time_t begin, std::time_t end,
                                              std::uint64_t sizeBytes, int recordType, bool card)
{
    switch (kind) {
        case PlaybackFileKind::NASContinuous:
            return std::make_unique<CNASContinuousFile>(std::move(name), begin, end, sizeBytes, recordType, card);
        case PlaybackFileKind::NVRContinuous:
            return std::make_unique<CNVRContinuousFile>(std::move(name), begin, end, sizeBytes, recordType, card);
        case PlaybackFileKind::Skylet:
            return std::make_unique<CSkyletFile>(std::move(name), begin, end, sizeBytes, recordType);
        case PlaybackFileKind::Event:
        case PlaybackFileKind::Picture:
        case PlaybackFileKind::VCA:
            return std::make_unique<CPlaybackFile>(static_cast<PlaybackFileKind::Type>(kind), std::move(name), begin,
                                                   end, sizeBytes);
        default:
            return std::make_unique<CDVRContinuousFile>(std::move(name), begin, end, sizeBytes, recordType, card);
    }
}

int RecordTypeOf(const CPlaybackFile& file)
{
    if (const auto* continuous = dynamic_cast<const CContinuousFile*>(&file))
        return continuous->GetRecordType();
    if (const auto* cloud = dynamic_cast<const CSkyletFile*>(&file))
        return cloud->GetRecordType();
    return -1;
}

}  // namespace Rewindcore
