#include "NuvexSDK/FaceAnalysisUpload.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"

namespace nvx::details {

namespace {

std::mutex& AnalysisMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<int>& AnalysisHandles()
{
    static std::set<int> handles;
    return handles;
}

// The file's bytes; none when it cannot be read or is empty or too large.
std::optional<std::vector<std::uint8_t>> ReadAnalysisFile(const char* fileName)
{
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > std::streamoff(NVX_MAX_ANALYSIS_FILE))
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        return std::nullopt;
    return bytes;
}

}  // namespace

int StartFaceAnalysis(int loginID, const char* fileName)
{
    if (!fileName)
        return FailHandle(NVX_ERR_PARAMETER);
    if (!simsite::CSite::Instance()->FindDevice(loginID))
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    std::optional<std::vector<std::uint8_t>> bytes = ReadAnalysisFile(fileName);
    if (!bytes)
        return FailHandle(NVX_ERR_PARAMETER);
    const int handle = simsite::CSite::Instance()->StartUpload(loginID, 0, std::move(*bytes));
    if (handle < 0)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    std::lock_guard<std::mutex> lock(AnalysisMutex());
    AnalysisHandles().insert(handle);
    return handle;
}

bool IsFaceAnalysis(int uploadHandle)
{
    std::lock_guard<std::mutex> lock(AnalysisMutex());
    return AnalysisHandles().count(uploadHandle) > 0;
}

void ForgetFaceAnalysis(int uploadHandle)
{
    std::lock_guard<std::mutex> lock(AnalysisMutex());
    AnalysisHandles().erase(uploadHandle);
}

bool FaceAnalysisResult(int uploadHandle, void* out, std::uint32_t size, std::optional<std::uint32_t> reportedCount)
{
    if (!out || size != sizeof(NVX_FACE_ANALYSIS_RESULT))
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::UploadInfo> upload = simsite::CSite::Instance()->FindUpload(uploadHandle);
    if (!upload)
        return Fail(NVX_ERR_UNKNOWN_UPLOAD);
    if (upload->state != NVX_UPLOAD_DONE)
        return Fail(NVX_ERR_UPLOAD_NOT_DONE);
    const std::optional<std::vector<std::uint8_t>> picture = simsite::CSite::Instance()->FindPicture(upload->url);
    const std::vector<simsite::TargetRect> targets =
        picture ? simsite::TargetsOfPicture(*picture) : std::vector<simsite::TargetRect>();
    NVX_FACE_ANALYSIS_RESULT result{};
    result.size = sizeof result;
    result.pictureID = static_cast<std::uint32_t>(uploadHandle);
    const std::size_t filled = std::min<std::size_t>(targets.size(), NVX_MAX_ANALYSIS_TARGETS);
    for (std::size_t i = 0; i < filled; ++i)
        result.rects[i] = {targets[i].x, targets[i].y, targets[i].width, targets[i].height};
    result.count = reportedCount.value_or(static_cast<std::uint32_t>(filled));
    std::memcpy(out, &result, sizeof result);
    return true;
}

}  // namespace nvx::details
