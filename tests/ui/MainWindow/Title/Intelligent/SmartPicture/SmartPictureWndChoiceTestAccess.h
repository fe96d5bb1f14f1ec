#pragma once

// Reaches the state of a picture-search page that the camera-choice and
// result-selection tests arrange or read back and no control shows.

#include <QPixmap>

#include <cstddef>
#include <mutex>
#include <vector>

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Corvane {

class SmartPictureWndChoiceTestAccess
{
public:
    explicit SmartPictureWndChoiceTestAccess(CSmartPictureWnd& page) : m_page(page) {}

    int FaceSearchType() const { return m_page.m_iFaceSearchType; }
    void SetFaceSearchType(int type) { m_page.m_iFaceSearchType = type; }
    bool CaptureDevice() const { return m_page.m_bCaptureDevice; }
    bool HumanEventTypes() const { return m_page.m_bHumanEventTypes; }
    corvane::ICamera* CurrentCamera() const { return m_page.m_pCurrentCamera; }
    const std::vector<corvane::ICamera*>& SearchCameras() const { return m_page.m_vecSearchCameras; }
    const QList<unsigned int>& ResultIds() const { return m_page.m_listResultPicIds; }
    int RecordCount() const { return m_page.m_mapPictureRecords.size(); }
    void SetSelectMode(bool on) { m_page.m_bSelectMode = on; }
    void SetSelected(int id) { m_page.m_iSelectedIndex = id; }
    void SetDetailPictures(const QPixmap& big, const QPixmap& second)
    {
        m_page.m_pixBigPicture = big;
        m_page.m_pixSecondPicture = second;
    }
    bool HasSecondPicture() const { return !m_page.m_pixSecondPicture.isNull(); }
    std::size_t NextHumanCount()
    {
        std::lock_guard<std::mutex> lock(m_page.m_cacheMutex);
        return m_page.m_vecHumanNext.size();
    }

private:
    CSmartPictureWnd& m_page;
};

}  // namespace Corvane
