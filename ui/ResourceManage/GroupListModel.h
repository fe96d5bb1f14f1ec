#pragma once

// The rows of the device-management panel's resource table: the resource
// lists of one group one after the other, as name, IP and serial number.

#include "CorvaGUIToolkit/Combination_Model.h"

namespace CorvaGUIToolkit {
class CModelKeyMapping;
}

namespace Corvane {

class CGroupListModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CGroupListModel(QObject* parent = nullptr);
    ~CGroupListModel() override;

    // Takes every resource list out; the lists stay their owner's.
    void Clear();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A row's address and serial cells are selected and dragged with its name.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CorvaGUIToolkit::CModelKeyMapping* m_pMapping = nullptr;
};

}  // namespace Corvane
