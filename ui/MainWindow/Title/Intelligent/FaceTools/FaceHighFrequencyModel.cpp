#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyModel.h"

namespace Corvane {

namespace {
// As many checked items as the header's box may hold.
constexpr int kCheckLimit = 1024;
}  // namespace

CFaceHighFrequencyModel::CFaceHighFrequencyModel(corvane::IGroupManager* groups, QObject* parent)
    : CReportCameraModel(groups, parent, InitNodeParam())
{
    InitCameraModel();
}

CFaceHighFrequencyModel::~CFaceHighFrequencyModel() = default;

Dataloom::LogicNodeParam CFaceHighFrequencyModel::InitNodeParam()
{
    return NodeParam(true);
}

void CFaceHighFrequencyModel::InitCameraModel()
{
    InitTree(tr("All"), kCheckLimit);
}

}  // namespace Corvane
