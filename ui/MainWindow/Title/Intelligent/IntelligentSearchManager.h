#pragma once

// One object that serves the heat-map, people-counting and face-capture
// statistics searches together, for plug-ins: each kind is run by that
// report's own search manager, a child of this one, so the kinds keep their
// own pools of at most 16 controllers and their own results. The records
// are those managers' own types, each registered under one meta-type name.

#include <QMap>
#include <QObject>
#include <QVector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"

namespace Corvane {

class CIntelligentSearchManager : public QObject, public CorvaGUIToolkit::CObjectSingleton<CIntelligentSearchManager>
{
    Q_OBJECT

public:
    using SearchHeatMapParamStruct = CHeatMapSearchManager::SearchHeatMapParamStruct;
    using SearchPeopleCountingParamStruct = CPeopleCountingSearchManager::SearchPeopleCountingParamStruct;
    using SearchFaceCaptureParamStruct = CFaceCaptureSearchManager::SearchFaceCaptureParamStruct;

    explicit CIntelligentSearchManager(QObject* parent = nullptr);
    ~CIntelligentSearchManager() override;

    // Each returns once its search has ended or been cancelled (GUI thread),
    // its wait dialog over this manager's window. A search empties its own
    // kind's results only; people counting and face capture search without
    // the smart-capability flag.
    void SearchHeatMapData(QVector<corvane::CameraStruct> cameras, long beginTime, long endTime, int type);
    void SearchPeopleCountingData(corvane::CameraStruct& camera, QVector<long> beginTimes, QVector<long> endTimes,
                                  int type);
    void SearchPeopleCountingData(unsigned int groupId, QVector<long> beginTimes, QVector<long> endTimes, int type);
    void SearchPeopleCountingData(QVector<corvane::CameraStruct> cameras, long beginTime, long endTime, int type);
    void SearchPeopleCountingData(QVector<unsigned int> groupIds, long beginTime, long endTime, int type);
    void SearchFaceCaptureData(const corvane::CameraStruct& camera, QVector<long> beginTimes, QVector<long> endTimes,
                               int type);

    void GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& out);
    void GetPeopleCountingData(QVector<PeopleCountingResultStruct>& out);
    void GetFaceCaptureData(QVector<FaceCaptureResultStruct>& out);

private:
    // The window this manager's searches wait over, handed to the kind's manager.
    QWidget* ParentWindow() const;

    CHeatMapSearchManager* const m_pHeatMap;
    CPeopleCountingSearchManager* const m_pPeopleCounting;
    CFaceCaptureSearchManager* const m_pFaceCapture;
};

}  // namespace Corvane
