#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "CorvaPlayWindow/controller/Playback/SearchFileEvent.h"
#include "CorvaPlayWindow/controller/Playback/TransactionTypeDef.h"
#include "Rewindcore/RecordTypes.h"
#include "Rewindcore/SearchObserver.h"
#include "logical/Common/NoticeQueue.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Rewindcore {
class CPlaybackFile;
class CSearchFileCamera;
class CSearchLabelFile;
struct SearchCameraRecordFilesParam;
}  // namespace Rewindcore

// The record-file and tag searches of the playback library with a Qt face.
// The library reports on its own thread; the observer side only copies the
// notice into a CSearchFileEvent and hands it to the controller's (the GUI)
// thread, in order, so every state change and every signal below happens
// there.
namespace CorvaPlayWindow {

// Base of every search controller of the module. It keeps the searching flag
// (true from a search the library accepted until its end is reported) and
// turns the library's notices into plain search signals.
class CAbstractSearchFileController : public QObject, public Rewindcore::CSearchObserver
{
    Q_OBJECT

public:
    explicit CAbstractSearchFileController(QObject* parent = nullptr);
    ~CAbstractSearchFileController() override;

    // Any thread may ask: picture searches poll it from a pool thread.
    bool IsSearching() const;

    virtual void Interrupt() = 0;
    virtual void ClearFiles() = 0;
    // Empties files first; false, leaving them empty, while a search runs.
    // The pointers stay the library's.
    virtual bool GetFiles(std::vector<Rewindcore::CPlaybackFile*>& files) = 0;
    virtual void Clear() = 0;
    virtual std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) = 0;
    virtual QString GetSearchFailedUiInfo() = 0;

    // Library thread: copies the notice and hands it on, nothing else.
    void UpdateSearchState(const Rewindcore::CSearchObserver::Param& param) override;

signals:
    void SignalAboutToClearSearch();
    void SignalClearSearch();
    void SignalSearchFileStart();
    void SignalSearchFileFailed();
    void SignalSearchFileSucc();
    void SignalSearchFileInterrupt();
    void SignalSearchFileComplete();
    // Kind 0 (exception, with error module and code), 1 or 2 of a cloud
    // playback notice.
    void SignalSkyletPlay(int iType, int iErrorModule, int iErrorCode);

protected:
    // A start operation's outcome. Accepted: the flag is set until the end of
    // this search is reported. Refused: the error box with the last error,
    // the camera's name and GetSearchFailedUiInfo(), then the start, failed
    // and complete signals. Returns accepted.
    bool BeginSearch(bool bAccepted, const std::string& strCameraName);
    // The flag and notice bookkeeping of a start without its signals: the
    // flag is set to bAccepted. Returns bAccepted.
    bool AcceptSearch(bool bAccepted);
    // The error box of a failed search.
    void ShowSearchError(const QString& strError, const std::string& strCameraName);
    // The same with the text of a library error.
    void ShowSearchError(std::int32_t iErrorModule, std::int32_t iErrorCode, const std::string& strCameraName);
    // The notice of ShowSearchError naming what failed in its own words; an
    // empty strWhatFailed leaves only the camera's name and the error's text.
    void ShowSearchNotice(const QString& strError, const std::string& strCameraName, const QString& strWhatFailed);
    // The text of a library error; empty without the public client controller.
    static QString ErrorText(std::int32_t iErrorModule, std::int32_t iErrorCode);
    // The text of the calling thread's last error; empty without the public
    // client controller.
    static QString LastErrorText();

private:
    void OnSearchFileEvent(const CSearchFileEvent& eventSearch);

    // The library tells every search it accepted started once and ended
    // once, in order. Notices of a search the controller left behind by
    // starting another one are dropped, so they cannot end the new one.
    // Notices of searches the controller did not start are reported.
    class CNoticeCount
    {
    public:
        // The notices still due become stale.
        void Abandon();
        void Expect();
        // Whether the next notice is to be reported.
        bool Take();

    private:
        int m_iStale = 0;
        int m_iExpected = 0;
    };

    void OnSearchEnded(const CSearchFileEvent& eventSearch);

    // Written on the controller's thread, read from any.
    std::atomic<bool> m_bSearching{false};
    CNoticeCount m_startNotices;
    CNoticeCount m_endNotices;
    corvane::CNoticeQueue<CSearchFileEvent> m_notices{
        [this](const CSearchFileEvent& eventSearch) { OnSearchFileEvent(eventSearch); }};
};

// The record files of one camera in a time range, and the cloud sessions the
// library hands out for cloud cameras.
class CSearchCameraFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    explicit CSearchCameraFileController(QObject* parent = nullptr);
    // Clears, then unregisters from the library's searches and deletes them:
    // no notice reaches the controller afterwards.
    ~CSearchCameraFileController() override;

    // False at once for a null camera; otherwise starts over with a new
    // search and tells whether the library accepted it.
    bool SearchRecordFiles(const corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd);
    bool SearchATMRecordFiles(const corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd, int iRecordType,
                              Rewindcore::ATMInfoType::Type eInfoType, const QString& strText,
                              CTransactionTypeDef::Type eTransactionType, unsigned int uValue);

    void Interrupt() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Rewindcore::CPlaybackFile*>& files) override;
    // Interrupts, empties the results and forgets the camera and times; the
    // searching flag drops only when the library reports the interruption.
    void Clear() override;
    std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) override;
    // Whether a found recording touches [begin, end] (bounds inclusive).
    bool IsExistFile(std::time_t begin, std::time_t end);

    // The notice of a search that ran and found no recording of its camera:
    // the camera's name and why nothing plays, no search failure.
    void ShowNoRecording();

    const corvane::ICamera* GetCamera() const { return m_pCamera; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::time_t GetBeginTime() const { return m_tmBegin; }
    std::time_t GetEndTime() const { return m_tmEnd; }
    QString GetSearchFailedUiInfo() override;

    std::string GetSkyletSession() const { return m_strSkyletSession; }
    std::string GetSkyletDownloadSession() const { return m_strSkyletDownloadSession; }
    void FreeSession();
    void FreeDownloadSession();
    // Searches the remembered camera's range again for a cloud download; its
    // progress arrives like any other search's.
    bool SearchSkyletDownloadFiles();

private:
    bool StartSearch(const corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd,
                     const Rewindcore::SearchCameraRecordFilesParam& param);
    void ReleaseSearch(std::unique_ptr<Rewindcore::CSearchFileCamera>& search);

    std::unique_ptr<Rewindcore::CSearchFileCamera> m_pSearchFile;
    const corvane::ICamera* m_pCamera = nullptr;
    corvane::CameraStruct m_struCamera;
    std::time_t m_tmBegin = -1;
    std::time_t m_tmEnd = -1;
    std::string m_strSkyletSession;
    std::unique_ptr<Rewindcore::CSearchFileCamera> m_pSearchDownloadFile;
    std::string m_strSkyletDownloadSession;
};

// The tags inside a camera's record files, and the setting, renaming and
// removing of single tags.
class CSearchLabelFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    static constexpr unsigned int kNoLabel = 0xFFFFFFFFu;

    explicit CSearchLabelFileController(QObject* parent = nullptr);
    ~CSearchLabelFileController() override;

    // False at once for an empty file list (the previous results stay);
    // otherwise starts over and tells whether the library accepted it.
    bool SearchLabelFiles(const corvane::ICamera* pCamera, std::vector<Rewindcore::CPlaybackFile*> files,
                          const std::string& strText);
    // The new tag's index, kNoLabel on failure (silently without a camera).
    unsigned int InsertLabelFile(std::time_t tmTime, int iStreamHandle, std::string strName);
    bool ModifyLabelFile(unsigned int uIndex, const std::string& strName);
    bool DeleteLabelFiles(unsigned int uIndex);

    const corvane::ICamera* GetCamera() const { return m_pCamera; }

    void Interrupt() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Rewindcore::CPlaybackFile*>& files) override;
    void Clear() override;
    // Tags take no room of their own: always 0.
    std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) override;
    QString GetSearchFailedUiInfo() override;

signals:
    void SignalInsertLabelFile(uint uIndex);
    void SignalDeleteLabelFile(uint uIndex);
    void SignalModifyLabelName(uint uIndex, std::string strName);

private:
    std::unique_ptr<Rewindcore::CSearchLabelFile> m_pSearchFile;
    const corvane::ICamera* m_pCamera = nullptr;
};

}  // namespace CorvaPlayWindow
