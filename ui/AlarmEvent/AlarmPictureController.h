#pragma once

// The picture widget's end of the alarm picture downloader: starts one
// picture's download from the storage server, the device or the cloud, and
// carries the downloader's notices from the notify loop to the GUI thread.
#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "logical/Alarm/AlarmImageDownloaderObserver.h"
#include "logical/Common/NoticeQueue.h"

namespace corvane {
class CAlarmImageDownloader;
class IAbstractChannel;
class ICamera;
struct AbstractMarbDeviceStruct;
}  // namespace corvane

namespace Corvane {

// A channel copy of the interface registry, given back when it goes.
struct ChannelCopyReturn
{
    void operator()(corvane::IAbstractChannel* channel) const;
};
using ChannelCopy = std::unique_ptr<corvane::IAbstractChannel, ChannelCopyReturn>;

// The camera's channel as the maker-device manager has it; null when none.
ChannelCopy CopyCameraChannel(const corvane::ICamera& camera);
// The record of the storage server that records the channel; false when no
// storage server does or the server is unknown.
bool FindStorageServer(const corvane::IAbstractChannel& channel, corvane::AbstractMarbDeviceStruct& server);

// One downloader notice as it travels to the GUI thread.
class CAlarmImageDownloadEvent : public QEvent
{
public:
    CAlarmImageDownloadEvent();
    explicit CAlarmImageDownloadEvent(const corvane::CAlarmImageDownloaderObserver::Param& param);

    // 1, 2 and 3 as they are; anything else is 0, a run's start.
    int SwitchState(corvane::CAlarmImageDownloaderObserver::State state) const;
    int GetState() const { return m_iState; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }
    const std::string& GetUrl() const { return m_strUrl; }

private:
    int m_iState = 0;
    int m_iErrorModule = -1;
    int m_iErrorCode = -1;
    std::string m_strUrl;
};

class CAlarmPictureController : public QObject, public corvane::CAlarmImageDownloaderObserver
{
    Q_OBJECT

public:
    explicit CAlarmPictureController(QObject* parent);
    // Leaves a download in progress to end on its own thread.
    ~CAlarmPictureController() override;

    // from 0: the storage server logged in as id; 2: the device logged in as id.
    void DownloadAlarmImage(int id, const std::string& url,
                            const corvane::ImageDownloadParam::DownloadFromType& from);
    void DownloadAlarmImageFromSkylet(unsigned int cloudChannelId, const std::string& url);
    // The running download stops before its next picture.
    void StopDownloadImage();
    // The picture of url kept by the current run; false when there is none.
    bool GetAlarmImage(corvane::AlarmImageStruct& image, const std::string& url) const;

    // The storage server's channel that records the camera channel, 0 when none.
    static unsigned int GetChannelNoInStorageServer(corvane::IAbstractChannel* channel, int storageServerLoginId);
    static bool IsSupportAlarmImage(corvane::IAbstractChannel* channel, int storageServerLoginId);

    // Notify-loop thread.
    void UpdateAlarmImageDownloaderState(const corvane::CAlarmImageDownloaderObserver::Param& param) override;

    // The current run has not sent its last notice yet.
    bool IsDownloading() const;

signals:
    void SignalAlarmImageDownloadSucceed(QByteArray strImageUrl);
    void SignalAlarmImageDownloadFailed(QByteArray strImageUrl, QString strErrorInfo);
    void SignalAlarmImageDownloadFinished(QString strErrorInfo);

private:
    void OnImageDownloadEvent(const CAlarmImageDownloadEvent& eventImageDownload);
    // The downloader for a new run: a fresh one while the last run still
    // downloads, so that the GUI thread never waits for it.
    corvane::CAlarmImageDownloader& ReadyDownloader();
    // Unhooks the downloader and lets it finish and go on a worker thread.
    void RetireDownloader();
    void ReportRefused(bool started);

    std::unique_ptr<corvane::CAlarmImageDownloader> m_pDownloader;
    corvane::CNoticeQueue<CAlarmImageDownloadEvent> m_notices{
        [this](const CAlarmImageDownloadEvent& eventImageDownload) { OnImageDownloadEvent(eventImageDownload); }};
};

}  // namespace Corvane
