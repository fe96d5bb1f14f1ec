#pragma once

#include "ui/MainWindow/Title/Intelligent/PeopleCountingModelType.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane {

// The people-counting report's camera tree for one search mode: the mode
// fixes how many items may be checked, and the group modes (2 and 4) list
// groups without their cameras. A page replaces it at every mode change.
class CPeopleCountingCameraModel : public CReportCameraModel
{
    Q_OBJECT

public:
    CPeopleCountingCameraModel(corvane::IGroupManager* groupManager, QObject* parent,
                               PeopleCountingModelType eModelType);
    ~CPeopleCountingCameraModel() override;

    static Dataloom::LogicNodeParam InitNodeParam(PeopleCountingModelType eModelType);

    void InitCameraModel();

private:
    PeopleCountingModelType m_eModelType;
};

}  // namespace Corvane
