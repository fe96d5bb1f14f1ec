#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"

namespace Corvane {

namespace people_counting_camera_model {

// The largest number of checked items by mode; 0: no limit.
int CheckLimit(PeopleCountingModelType eModelType)
{
    switch (eModelType) {
        case OneCameraTwoPeriods:
        case OneGroupTwoPeriods:
        case OneCameraOnePeriod:
            return 1;
        case MultiCameraOnePeriod:
        case MultiGroupOnePeriod:
            return 2;
    }
    return 0;
}

}  // namespace people_counting_camera_model

CPeopleCountingCameraModel::CPeopleCountingCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                                                       PeopleCountingModelType eModelType)
    : CReportCameraModel(groupManager, parent, InitNodeParam(eModelType)), m_eModelType(eModelType)
{
    InitCameraModel();
}

CPeopleCountingCameraModel::~CPeopleCountingCameraModel() = default;

Dataloom::LogicNodeParam CPeopleCountingCameraModel::InitNodeParam(PeopleCountingModelType eModelType)
{
    // The group modes choose groups: their trees hold no cameras.
    return NodeParam(eModelType != MultiGroupOnePeriod && eModelType != OneGroupTwoPeriods);
}

void CPeopleCountingCameraModel::InitCameraModel()
{
    InitTree(tr("All"), people_counting_camera_model::CheckLimit(m_eModelType));
}

}  // namespace Corvane
