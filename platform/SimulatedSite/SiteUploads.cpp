// Picture uploads to storage servers and the pictures they keep, and face
// picture uploads into a device's face library.
#include "SimulatedSite/Site.h"

#include <algorithm>
#include <utility>

namespace simsite {

int CSite::StartUpload(int loginID, std::uint32_t channel, std::vector<std::uint8_t> picture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DeviceInfo* device = FindLoggedInNTS(loginID);
    if (!device)
        return -1;
    const int handle = m_nNextHandle++;
    const std::string url = "http://" + device->address + ":" + std::to_string(device->port) + "/pictures/" +
                            std::to_string(channel) + "/" + std::to_string(handle) + ".jpg";
    const int running = std::max(m_uploadScript.runningPolls, 0);
    const int state = running > 0 ? 2 : m_uploadScript.finalState;
    m_mapUploads[handle] = UploadInfo{loginID, channel, state, url, running, m_uploadScript.finalState};
    if (state != 3 && state != 4)
        KeepPictureNTS(url, std::move(picture));
    return handle;
}

std::optional<UploadInfo> CSite::PollUpload(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapUploads.find(handle);
    if (found == m_mapUploads.end())
        return std::nullopt;
    UploadInfo& upload = found->second;
    if (upload.runningPolls > 0) {
        --upload.runningPolls;
        return upload;
    }
    if (upload.state != upload.finalState) {
        upload.state = upload.finalState;
        if (upload.state == 3 || upload.state == 4)
            ForgetPictureNTS(upload.url);
    }
    KeepFaceRecordNTS(handle, upload);
    return upload;
}

int CSite::StartFaceUpload(int loginID, const std::string& faceLibraryID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DeviceInfo* device = FindLoggedInNTS(loginID);
    if (!device)
        return -1;
    const int handle = m_nNextHandle++;
    const int running = std::max(m_uploadScript.runningPolls, 0);
    const int state = running > 0 ? 2 : m_uploadScript.finalState;
    m_mapUploads[handle] = UploadInfo{loginID, 0, state, std::string(), running, m_uploadScript.finalState};
    m_mapFaceUploads[handle] = FaceUpload{device->guid, FaceRecordInfo{faceLibraryID, {}, {}}, false};
    return handle;
}

bool CSite::SendFaceUpload(int handle, std::vector<std::uint8_t> picture, std::string record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapFaceUploads.find(handle);
    if (found == m_mapFaceUploads.end() || found->second.sent)
        return false;
    found->second.record.picture = std::move(picture);
    found->second.record.record = std::move(record);
    found->second.sent = true;
    return true;
}

void CSite::KeepFaceRecordNTS(int handle, const UploadInfo& upload)
{
    const auto found = m_mapFaceUploads.find(handle);
    if (found == m_mapFaceUploads.end() || !found->second.sent || upload.state != 1)
        return;
    m_mapFaceRecords[found->second.deviceGUID].push_back(std::move(found->second.record));
    m_mapFaceUploads.erase(found);
}

std::vector<FaceRecordInfo> CSite::GetFaceRecords(const std::string& deviceGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapFaceRecords.find(deviceGUID);
    return found == m_mapFaceRecords.end() ? std::vector<FaceRecordInfo>() : found->second;
}

void CSite::SetUploadScript(const UploadScript& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_uploadScript = script;
}

std::size_t CSite::OpenUploadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapUploads.size();
}

std::optional<UploadInfo> CSite::FindUpload(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapUploads.find(handle);
    if (found == m_mapUploads.end())
        return std::nullopt;
    return found->second;
}

bool CSite::SetUploadResult(int handle, int state, const std::string& url)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapUploads.find(handle);
    if (found == m_mapUploads.end())
        return false;
    UploadInfo& upload = found->second;
    const auto picture = m_mapPictures.find(upload.url);
    if (picture != m_mapPictures.end() && url != upload.url) {
        std::vector<std::uint8_t> moved = std::move(picture->second);
        ForgetPictureNTS(upload.url);
        KeepPictureNTS(url, std::move(moved));
    }
    upload.state = state;
    upload.finalState = state;
    upload.runningPolls = 0;
    upload.url = url;
    return true;
}

bool CSite::CloseUpload(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapFaceUploads.erase(handle);
    return m_mapUploads.erase(handle) > 0;
}

void CSite::StorePicture(const std::string& url, std::vector<std::uint8_t> picture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    KeepPictureNTS(url, std::move(picture));
}

// A picture stored again under its URL keeps its place among the others.
void CSite::KeepPictureNTS(const std::string& url, std::vector<std::uint8_t> picture)
{
    m_nPictureBytes += picture.size();
    const auto [kept, added] = m_mapPictures.try_emplace(url);
    if (added)
        m_deqPictureURLs.push_back(url);
    else
        m_nPictureBytes -= kept->second.size();
    kept->second = std::move(picture);
    while (m_nPictureBytes > kKeptPictureBytes && m_deqPictureURLs.size() > 1)
        ForgetPictureNTS(m_deqPictureURLs.front());
}

void CSite::ForgetPictureNTS(const std::string& url)
{
    const auto kept = m_mapPictures.find(url);
    if (kept == m_mapPictures.end())
        return;
    m_nPictureBytes -= kept->second.size();
    m_mapPictures.erase(kept);
    m_deqPictureURLs.erase(std::find(m_deqPictureURLs.begin(), m_deqPictureURLs.end(), url));
}

std::optional<std::vector<std::uint8_t>> CSite::FindPicture(const std::string& url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapPictures.find(url);
    if (found == m_mapPictures.end())
        return std::nullopt;
    return found->second;
}

}  // namespace simsite
