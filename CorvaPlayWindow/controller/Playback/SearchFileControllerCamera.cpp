// The record-file search of one camera: plain and card (ATM) searches, the
// spans the results cover and the cloud sessions of cloud cameras.
#include <QString>

#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/Rewindcore.h"
#include "Rewindcore/SearchFileCamera.h"
#include "Rewindcore/SearchParams.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kAnyRecordKind = 255;

int SearchStreamFlag(corvane::Stream::StreamType streamType)
{
    return streamType == corvane::Stream::StreamType(1) ? 1 : 0;
}

bool RecordFileTouchesSpan(const Rewindcore::CPlaybackFile& file, std::time_t begin, std::time_t end)
{
    const std::time_t fileBegin = file.GetFileBegTime();
    const std::time_t fileEnd = file.GetFileEndTime();
    return (fileBegin <= begin && begin <= fileEnd) || (fileBegin <= end && end <= fileEnd) ||
           (begin <= fileBegin && fileEnd <= end);
}

}  // namespace

CSearchCameraFileController::CSearchCameraFileController(QObject* parent)
    : CAbstractSearchFileController(parent), m_pSearchFile(std::make_unique<Rewindcore::CSearchFileCamera>())
{
    m_pSearchFile->RegisterObserver(this);
}

CSearchCameraFileController::~CSearchCameraFileController()
{
    Clear();
    ReleaseSearch(m_pSearchFile);
    ReleaseSearch(m_pSearchDownloadFile);
}

void CSearchCameraFileController::ReleaseSearch(std::unique_ptr<Rewindcore::CSearchFileCamera>& search)
{
    if (!search)
        return;
    search->SyncUnregisterObserver(this);
    search.reset();
}

bool CSearchCameraFileController::SearchRecordFiles(const corvane::ICamera* pCamera, std::time_t tmBegin,
                                                    std::time_t tmEnd)
{
    if (pCamera == nullptr)
        return false;
    Rewindcore::SearchCameraRecordFilesParam param;
    param.iStreamFlag = SearchStreamFlag(pCamera->ToStruct().PlaybackStreamType);
    const bool bAccepted = StartSearch(pCamera, tmBegin, tmEnd, param);
    m_strSkyletSession = m_pSearchFile->GetSkyletSession();
    return bAccepted;
}

bool CSearchCameraFileController::SearchATMRecordFiles(const corvane::ICamera* pCamera, std::time_t tmBegin,
                                                       std::time_t tmEnd, int iRecordType,
                                                       Rewindcore::ATMInfoType::Type eInfoType, const QString& strText,
                                                       CTransactionTypeDef::Type eTransactionType, unsigned int uValue)
{
    if (pCamera == nullptr)
        return false;
    Rewindcore::SearchCameraRecordFilesParam param;
    param.iStreamFlag = SearchStreamFlag(pCamera->ToStruct().StreamType);
    param.iRecordType = iRecordType;
    param.eATMInfoType = eInfoType;
    param.strATMText = strText.toStdString();
    param.iTransactionType = CTransactionTypeDef::SwitchTradeType(eTransactionType);
    param.uATMValue = uValue;
    return StartSearch(pCamera, tmBegin, tmEnd, param);
}

bool CSearchCameraFileController::StartSearch(const corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd,
                                              const Rewindcore::SearchCameraRecordFilesParam& param)
{
    Clear();
    m_pCamera = pCamera;
    m_struCamera = pCamera->ToStruct();
    m_tmBegin = tmBegin;
    m_tmEnd = tmEnd;

    Rewindcore::SearchCameraRecordFilesParam request = param;
    request.pCamera = pCamera;
    request.tmBegin = tmBegin;
    request.tmEnd = tmEnd;
    request.iFileKind = kAnyRecordKind;
    return BeginSearch(m_pSearchFile->SearchRecordFiles(request), pCamera->GetCameraName());
}

void CSearchCameraFileController::ShowNoRecording()
{
    ShowSearchNotice(ErrorText(Rewindcore::kErrorModuleSDK, Rewindcore::kErrorNoRecording), m_struCamera.CameraName,
                     QString());
}

void CSearchCameraFileController::Interrupt()
{
    m_pSearchFile->InterruptSearch();
}

void CSearchCameraFileController::ClearFiles()
{
    m_pSearchFile->ClearFiles();
}

bool CSearchCameraFileController::GetFiles(std::vector<Rewindcore::CPlaybackFile*>& files)
{
    files.clear();
    if (IsSearching())
        return false;
    return m_pSearchFile->GetFiles(files);
}

void CSearchCameraFileController::Clear()
{
    Interrupt();
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    m_tmBegin = -1;
    m_tmEnd = -1;
    emit SignalClearSearch();
}

std::uint64_t CSearchCameraFileController::CalculateTotalSizeByTime(std::time_t begin, std::time_t end)
{
    return m_pSearchFile->CalculateTotalSizeByTime(begin, end);
}

bool CSearchCameraFileController::IsExistFile(std::time_t begin, std::time_t end)
{
    std::vector<Rewindcore::CPlaybackFile*> files;
    GetFiles(files);
    for (const Rewindcore::CPlaybackFile* file : files) {
        if (RecordFileTouchesSpan(*file, begin, end))
            return true;
    }
    return false;
}

QString CSearchCameraFileController::GetSearchFailedUiInfo()
{
    return tr("Failed to search file.");
}

void CSearchCameraFileController::FreeSession()
{
    m_pSearchFile->FreeSession();
    m_strSkyletSession.clear();
}

void CSearchCameraFileController::FreeDownloadSession()
{
    if (!m_pSearchDownloadFile)
        return;
    m_pSearchDownloadFile->FreeSession();
    m_strSkyletDownloadSession.clear();
}

bool CSearchCameraFileController::SearchSkyletDownloadFiles()
{
    if (m_pCamera == nullptr)
        return false;
    if (!m_pSearchDownloadFile) {
        m_pSearchDownloadFile = std::make_unique<Rewindcore::CSearchFileCamera>();
        m_pSearchDownloadFile->RegisterObserver(this);
    }
    Rewindcore::SearchCameraRecordFilesParam request;
    request.pCamera = m_pCamera;
    request.tmBegin = m_tmBegin;
    request.tmEnd = m_tmEnd;
    request.iStreamFlag = SearchStreamFlag(m_struCamera.PlaybackStreamType);
    request.iFileKind = kAnyRecordKind;
    const bool bAccepted = m_pSearchDownloadFile->SearchRecordFiles(request);
    m_strSkyletDownloadSession = m_pSearchDownloadFile->GetSkyletSession();
    return bAccepted;
}

}  // namespace CorvaPlayWindow
