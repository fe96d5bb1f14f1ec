#pragma once

// The group tree of one resource kind on the import page: the data
// controller's logic model, whose group and resource rows carry two row
// actions, Delete and Modify.

#include "Dataloom/LogicModel.h"

namespace Corvane {

class CImportGroupResModel : public Dataloom::CLogicModel
{
    Q_OBJECT

public:
    CImportGroupResModel(Dataloom::LogicNodeParam param, QObject* parent);
    ~CImportGroupResModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::DropActions supportedDropActions() const override;
};

}  // namespace Corvane
