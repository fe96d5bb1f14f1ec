#include "CorvaPlayWindow/controller/Playback/BaseCameraWithSearchController.h"

#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"

namespace CorvaPlayWindow {

CBaseCameraWithSearchController::CBaseCameraWithSearchController(QObject* parent)
    : CBaseCameraPlaybackController(parent)
{
}

CBaseCameraWithSearchController::~CBaseCameraWithSearchController()
{
    ReleasePlayback();
    m_pSearchCameraFile.clear();
    m_pSearchLabelFile.clear();
}

void CBaseCameraWithSearchController::Clear(bool clearSearches)
{
    Clear();
    if (!clearSearches)
        return;
    if (m_pSearchLabelFile)
        m_pSearchLabelFile->Clear();
    if (m_pSearchCameraFile)
        m_pSearchCameraFile->Clear();
}

void CBaseCameraWithSearchController::SetSearchCameraFile(CSearchCameraFileController* search)
{
    m_pSearchCameraFile = search;
}

CSearchCameraFileController* CBaseCameraWithSearchController::GetCameraSearchFile() const
{
    return m_pSearchCameraFile.data();
}

void CBaseCameraWithSearchController::SetSearchLabelFile(CSearchLabelFileController* search)
{
    m_pSearchLabelFile = search;
}

CSearchLabelFileController* CBaseCameraWithSearchController::GetSearchLabelFile() const
{
    return m_pSearchLabelFile.data();
}

}  // namespace CorvaPlayWindow
