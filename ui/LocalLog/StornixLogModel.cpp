#include "ui/LocalLog/StornixLogModel.h"

namespace {

const char* const kStornixHeaders[CStornixLogModel::kColumns] = {
    QT_TRANSLATE_NOOP("CStornixLogModel", "Operation time"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "Major Type"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "Minor Type"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "Remote Operator"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "Local Operator"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "Remote Host Address"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "Channel Name"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "AlarmIn Name"),
    QT_TRANSLATE_NOOP("CStornixLogModel", "Operation"),
};

}  // namespace

CStornixLogModel::CStornixLogModel(QObject* parent) : CorvaGUIToolkit::CTreeViewModel(parent)
{
    InitModel();
}

CStornixLogModel::~CStornixLogModel() = default;

void CStornixLogModel::InitModel()
{
    SetColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(kStornixHeaders[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}
