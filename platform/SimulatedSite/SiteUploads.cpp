// Picture uploads to storage servers and the pictures they keep, and face
// picture uploads into a device's face library.
#include "SimulatedSite/Site.h"

#include <algorithm>
#include <utility>

namespace simsite {

int CSite::StartUpload(int loginID, std::uint32_t channel, std::vector<std::uint8_t> picture)
{
    int handle = -1;
    std::string url;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const DeviceInfo* device = FindLoggedInNTS(loginID);
        if (!device)
            return -1;
        handle = m_nNextHandle++;
        url = "http://" + device->address + ":" + std::to_string(device->port) + "/pictures/" +
              std::to_string(channel) + "/" + m_pictures.Run() + "-" + std::to_string(handle) + ".jpg";
        const int running = std::max(m_uploadScript.runningPolls, 0);
        const int state = running > 0 ? 2 : m_uploadScript.finalState;
        m_mapUploads[handle] = UploadInfo{loginID, channel, state, url, running, m_uploadScript.finalState};
        if (state == 3 || state == 4)
            return handle;
    }
    // Outside the site's lock: the picture may go to a file.
    if (!m_pictures.Keep(url, std::move(picture)))
        FailUpload(handle);
    return handle;
}

// A disk that does not take the picture fails its upload as a server's would.
void CSite::FailUpload(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapUploads.find(handle);
    if (found == m_mapUploads.end())
        return;
    found->second.state = kUploadFailed;
    found->second.finalState = kUploadFailed;
    found->second.runningPolls = 0;
}

std::optional<UploadInfo> CSite::PollUpload(int handle)
{
    std::optional<UploadInfo> polled;
    bool failed = false;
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
            failed = upload.state == 3 || upload.state == 4;
        }
        KeepFaceRecordNTS(handle, upload);
        polled = upload;
    }
    if (failed)
        m_pictures.Forget(polled->url);
    return polled;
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
    std::string before;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapUploads.find(handle);
        if (found == m_mapUploads.end())
            return false;
        UploadInfo& upload = found->second;
        before = upload.url;
        upload.state = state;
        upload.finalState = state;
        upload.runningPolls = 0;
        upload.url = url;
    }
    if (url == before)
        return true;
    if (std::optional<std::vector<std::uint8_t>> picture = m_pictures.Find(before)) {
        m_pictures.Forget(before);
        m_pictures.Keep(url, std::move(*picture));
    }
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
    m_pictures.Keep(url, std::move(picture));
}

std::optional<std::vector<std::uint8_t>> CSite::FindPicture(const std::string& url) const
{
    return m_pictures.Find(url);
}

bool CSite::KeepPicturesIn(const std::string& folder)
{
    return m_pictures.KeepIn(folder);
}

}  // namespace simsite
