// The tag search of a camera's record files and the editing of single tags,
// which the device keeps at once and the results follow.
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "Dataloom/InformationMgr.h"
#include "Rewindcore/SearchLabelFile.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

CSearchLabelFileController::CSearchLabelFileController(QObject* parent)
    : CAbstractSearchFileController(parent), m_pSearchFile(std::make_unique<Rewindcore::CSearchLabelFile>())
{
    m_pSearchFile->RegisterObserver(this);
}

CSearchLabelFileController::~CSearchLabelFileController()
{
    Clear();
    m_pSearchFile->SyncUnregisterObserver(this);
}

bool CSearchLabelFileController::SearchLabelFiles(const corvane::ICamera* pCamera,
                                                  std::vector<Rewindcore::CPlaybackFile*> files,
                                                  const std::string& strText)
{
    if (files.empty())
        return false;
    Clear();
    m_pCamera = pCamera;
    const bool bAccepted = m_pSearchFile->SearchLabelFiles(pCamera, std::move(files), strText);
    return BeginSearch(bAccepted, pCamera ? pCamera->GetCameraName() : std::string());
}

unsigned int CSearchLabelFileController::InsertLabelFile(std::time_t tmTime, int iStreamHandle, std::string strName)
{
    if (m_pCamera == nullptr)
        return kNoLabel;
    const unsigned int uIndex = m_pSearchFile->InsertLabelFile(tmTime, iStreamHandle, std::move(strName));
    Dataloom::CInformationMgr* information = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    const QString strCamera = CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName());
    QWidget* parent = CorvaGUIToolkit::GetParentWindow(this);
    if (uIndex == kNoLabel) {
        information->ShowLastErrorInfo(LastErrorText(), strCamera, tr("insert label failed!"), parent);
        return kNoLabel;
    }
    information->ShowInformationAtScreenRightBottom(strCamera + QLatin1Char(' ') + tr("insert label successful."),
                                                    parent, false, false, false);
    emit SignalInsertLabelFile(uIndex);
    return uIndex;
}

bool CSearchLabelFileController::ModifyLabelFile(unsigned int uIndex, const std::string& strName)
{
    if (m_pCamera == nullptr || !m_pSearchFile->ModifyLabelFile(uIndex, strName))
        return false;
    emit SignalModifyLabelName(uIndex, strName);
    return true;
}

bool CSearchLabelFileController::DeleteLabelFiles(unsigned int uIndex)
{
    if (m_pCamera == nullptr || !m_pSearchFile->DeleteLabelFiles(uIndex))
        return false;
    emit SignalDeleteLabelFile(uIndex);
    return true;
}

void CSearchLabelFileController::Interrupt()
{
    m_pSearchFile->InterruptSearch();
}

void CSearchLabelFileController::ClearFiles()
{
    m_pSearchFile->ClearFiles();
}

bool CSearchLabelFileController::GetFiles(std::vector<Rewindcore::CPlaybackFile*>& files)
{
    files.clear();
    if (IsSearching())
        return false;
    return m_pSearchFile->GetFiles(files);
}

void CSearchLabelFileController::Clear()
{
    Interrupt();
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_pCamera = nullptr;
    emit SignalClearSearch();
}

std::uint64_t CSearchLabelFileController::CalculateTotalSizeByTime(std::time_t, std::time_t)
{
    return 0;
}

QString CSearchLabelFileController::GetSearchFailedUiInfo()
{
    return tr("Failed to search label file.");
}

}  // namespace CorvaPlayWindow
