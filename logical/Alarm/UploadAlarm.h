#pragma once

// The upload jobs of the alarm picture uploader: each carries the pictures of
// one alarm pulse (or the duty to capture one) to the storage server that
// records the camera and hands the URL text to the URL forwarder. A job frees
// its pictures and closes its storage-server handles exactly once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class CAlarmImageUploader;
class CAlarmUrlUploader;
class IAbstractChannel;

class CUploadAlarm
{
public:
    using No = std::uint32_t;
    using UserID = std::int32_t;

    // A URL text is stored whole in the alarm log: longer ones are cut at
    // the last picture that fits.
    static constexpr std::size_t kMaxUrlText = 511;

    // The job reads and frees its pictures in store, and forwards to forwarder.
    struct Services
    {
        CAlarmImageUploader& store;
        CAlarmUrlUploader& forwarder;
    };

    CUploadAlarm(const Services& services, std::string pluginID, std::uint32_t alarmID, std::uint32_t pulseNo,
                 std::string channelGUID);
    virtual ~CUploadAlarm() = default;
    CUploadAlarm(const CUploadAlarm&) = delete;
    CUploadAlarm& operator=(const CUploadAlarm&) = delete;

    // Starts what has not been started when the channel's storage server
    // keeps alarm pictures; false ends the job.
    bool UploadPic();
    // Polls the storage server: 1 stored (its URL text forwarded), 2 going
    // on, 3 or 4 failed (4 also when the channel is gone), 0 without handle.
    int GetUploadState();
    // Frees the pictures and closes the handles; only the first call acts.
    bool FinisUploadPic();
    // A handle is open.
    bool IsUploading() const;
    // The URL text went to the forwarder.
    bool IsForwarded() const { return m_bForwarded; }

    std::uint32_t GetAlarmID() const { return m_nAlarmID; }
    std::uint32_t GetPulseNo() const { return m_nPulseNo; }
    const std::string& GetChannelGUID() const { return m_strChannelGUID; }

    // Whether the channel's storage server keeps alarm pictures; its channel
    // number there and its login.
    bool CanStorePic2Server(No& no, UserID& userID) const;
    // The storage server's channel that records the channel, 0 when none.
    static unsigned int GetChannelNoInStorageServer(const IAbstractChannel* channel, int userID);
    static bool IsSupportAlarmImage(No no, UserID userID);

protected:
    // What the class uploads to channel no of the storage server logged in as userID.
    virtual bool UploadTo(No no, UserID userID);
    // The first picture into the first handle, unless it has one.
    bool UploadFirst(std::uint32_t picID, No no, UserID userID);
    // Uploads the stored picture into handle; true when it is not stored
    // (nothing to do) or its upload started, false (logged) when refused.
    bool UploadStored(std::uint32_t picID, No no, UserID userID, int& handle);
    // Uploads bytes into handle; false, logged, when refused.
    bool UploadBytes(const unsigned char* data, std::uint32_t length, No no, UserID userID, int& handle);
    void CloseHandle(int& handle);
    // Frees what the class holds besides the first and second handles.
    virtual void ReleaseOwn() {}

    const Services m_services;
    const std::string m_strPluginID;
    const std::uint32_t m_nAlarmID;
    const std::uint32_t m_nPulseNo;
    int m_nStoreHandle = -1;
    int m_nStoreHandle2 = -1;
    std::vector<int> m_vecSubStoreHandles;
    const std::string m_strChannelGUID;

private:
    // The handle whose state is the job's; null without one.
    const int* LeadHandle() const;

    bool m_bFinished = false;
    bool m_bForwarded = false;
};

class CUploadAlarmWithPic : public CUploadAlarm
{
public:
    CUploadAlarmWithPic(const Services& services, std::string pluginID, std::uint32_t alarmID, std::uint32_t pulseNo,
                        std::string channelGUID, std::uint32_t picID);

protected:
    bool UploadTo(No no, UserID userID) override;
    void ReleaseOwn() override;

private:
    std::uint32_t m_nPicID;
};

class CUploadAlarmWith2Pic : public CUploadAlarm
{
public:
    CUploadAlarmWith2Pic(const Services& services, std::string pluginID, std::uint32_t alarmID,
                         std::uint32_t pulseNo, std::string channelGUID, std::uint32_t picID, std::uint32_t picID2);

protected:
    bool UploadTo(No no, UserID userID) override;
    void ReleaseOwn() override;

private:
    std::uint32_t m_nPicID;
    std::uint32_t m_nPicID2;
};

class CUploadAlarmWithMultiPic : public CUploadAlarm
{
public:
    CUploadAlarmWithMultiPic(const Services& services, std::string pluginID, std::uint32_t alarmID,
                             std::uint32_t pulseNo, std::string channelGUID, std::uint32_t picID,
                             std::vector<std::uint32_t> subPicIDs);

protected:
    bool UploadTo(No no, UserID userID) override;
    void ReleaseOwn() override;

private:
    std::uint32_t m_nPicID;
    std::vector<std::uint32_t> m_vecSubPicIDs;
};

// Captures a picture of the channel and uploads it.
class CUploadAlarmNotWithPic : public CUploadAlarm
{
public:
    using CUploadAlarm::CUploadAlarm;

protected:
    bool UploadTo(No no, UserID userID) override;
    void ReleaseOwn() override;

private:
    std::unique_ptr<unsigned char[]> m_pCapture;
    std::uint32_t m_nCaptureLength = 0;
};

}  // namespace corvane
