#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"

#include "CorvaGUIToolkit/WindowUtil.h"

namespace Corvane {

CIntelligentSearchManager::CIntelligentSearchManager(QObject* parent)
    : QObject(parent), m_pHeatMap(new CHeatMapSearchManager(this)),
      m_pPeopleCounting(new CPeopleCountingSearchManager(this)), m_pFaceCapture(new CFaceCaptureSearchManager(this))
{
}

CIntelligentSearchManager::~CIntelligentSearchManager() = default;

QWidget* CIntelligentSearchManager::ParentWindow() const
{
    return CorvaGUIToolkit::GetParentWindow(const_cast<CIntelligentSearchManager*>(this));
}

void CIntelligentSearchManager::SearchHeatMapData(QVector<corvane::CameraStruct> cameras, long beginTime, long endTime,
                                                  int type)
{
    m_pHeatMap->SetParentWidget(ParentWindow());
    m_pHeatMap->SearchHeatMapData(std::move(cameras), beginTime, endTime, type);
}

void CIntelligentSearchManager::SearchPeopleCountingData(corvane::CameraStruct& camera, QVector<long> beginTimes,
                                                         QVector<long> endTimes, int type)
{
    m_pPeopleCounting->SetParentWidget(ParentWindow());
    m_pPeopleCounting->SearchPeopleCountingData(camera, std::move(beginTimes), std::move(endTimes), type, false);
}

void CIntelligentSearchManager::SearchPeopleCountingData(unsigned int groupId, QVector<long> beginTimes,
                                                         QVector<long> endTimes, int type)
{
    m_pPeopleCounting->SetParentWidget(ParentWindow());
    m_pPeopleCounting->SearchPeopleCountingData(groupId, std::move(beginTimes), std::move(endTimes), type, false);
}

void CIntelligentSearchManager::SearchPeopleCountingData(QVector<corvane::CameraStruct> cameras, long beginTime,
                                                         long endTime, int type)
{
    m_pPeopleCounting->SetParentWidget(ParentWindow());
    m_pPeopleCounting->SearchPeopleCountingData(std::move(cameras), beginTime, endTime, type, false);
}

void CIntelligentSearchManager::SearchPeopleCountingData(QVector<unsigned int> groupIds, long beginTime, long endTime,
                                                         int type)
{
    m_pPeopleCounting->SetParentWidget(ParentWindow());
    m_pPeopleCounting->SearchPeopleCountingData(std::move(groupIds), beginTime, endTime, type, false);
}

void CIntelligentSearchManager::SearchFaceCaptureData(const corvane::CameraStruct& camera, QVector<long> beginTimes,
                                                      QVector<long> endTimes, int type)
{
    m_pFaceCapture->SetParentWidget(ParentWindow());
    m_pFaceCapture->SearchFaceCaptureData(camera, std::move(beginTimes), std::move(endTimes), type, false);
}

void CIntelligentSearchManager::GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& out)
{
    m_pHeatMap->GetHeatMapData(out);
}

void CIntelligentSearchManager::GetPeopleCountingData(QVector<PeopleCountingResultStruct>& out)
{
    m_pPeopleCounting->GetPeopleCountingData(out);
}

void CIntelligentSearchManager::GetFaceCaptureData(QVector<FaceCaptureResultStruct>& out)
{
    m_pFaceCapture->GetFaceCaptureData(out);
}

}  // namespace Corvane
