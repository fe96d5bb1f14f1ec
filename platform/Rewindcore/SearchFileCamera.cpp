#include "Rewindcore/SearchFileCamera.h"

#include <algorithm>
#include <string>

#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/Rewindcore.h"
#include "Rewindcore/SearchCore.h"
#include "Rewindcore/SearchParams.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"

namespace Rewindcore {

namespace {

constexpr int kAnyValue = 255;

CSearchCore::Files FindRecordFiles(const CameraSource& source, std::time_t begin, std::time_t end, int recordType,
                                   int fileKind)
{
    CSearchCore::Files files;
    const std::vector<simsite::RecordSpan> spans =
        simsite::CSite::Instance()->Media().FindRecordings(source.strChannelGUID, source.iChannelNo, begin, end + 1);
    for (const simsite::RecordSpan& span : spans) {
        if ((recordType != kAnyValue && span.recordType != recordType) ||
            (fileKind != kAnyValue && span.fileKind != fileKind))
            continue;
        files.push_back(MakeRecordFile(span.fileKind, span.fileName, span.begin, span.end, span.sizeBytes,
                                       span.recordType, span.card));
    }
    return files;
}

// The part of a file's bytes that falls into [begin, end + 1).
std::uint64_t BytesWithin(const CPlaybackFile& file, std::time_t begin, std::time_t end)
{
    const std::time_t length = file.GetFileEndTime() - file.GetFileBegTime();
    const std::time_t from = std::max(file.GetFileBegTime(), begin);
    const std::time_t to = std::min(file.GetFileEndTime(), end + 1);
    if (length <= 0 || to <= from)
        return 0;
    return static_cast<std::uint64_t>(static_cast<long double>(file.GetFileSize()) * (to - from) / length);
}

}  // namespace

bool CSearchFileCamera::SearchRecordFiles(const SearchCameraRecordFilesParam& param)
{
    if (param.pCamera == nullptr || param.tmEnd < param.tmBegin)
        return FailCommand(kErrorBadArgument);
    const CameraSource source = SourceOf(*param.pCamera, param.iStreamFlag == 1);
    if (!BeginCommand("SearchRecordFiles",
                      {source.strChannelGUID, std::to_string(param.tmBegin), std::to_string(param.tmEnd),
                       std::to_string(param.iStreamFlag), std::to_string(param.iRecordType),
                       std::to_string(param.iFileKind), std::to_string(param.eATMInfoType), param.strATMText,
                       std::to_string(param.iTransactionType), std::to_string(param.uATMValue)}))
        return false;
    return m_pCore->Start(source, [begin = param.tmBegin, end = param.tmEnd, recordType = param.iRecordType,
                                   fileKind = param.iFileKind](const CameraSource& searched) {
        return FindRecordFiles(searched, begin, end, recordType, fileKind);
    });
}

std::uint64_t CSearchFileCamera::CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const
{
    std::vector<CPlaybackFile*> files;
    GetFiles(files);
    std::uint64_t bytes = 0;
    for (const CPlaybackFile* file : files)
        bytes += BytesWithin(*file, begin, end);
    return bytes;
}

}  // namespace Rewindcore
