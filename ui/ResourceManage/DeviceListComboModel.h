#pragma once

#include <map>
#include <string>
#include <utility>

#include <QString>

#include "CorvaGUIToolkit/Combination_Model.h"

namespace CorvaGUIToolkit {
class CModelKeyMapping;
}

// The checkable list of the maker's devices in the batch clock dialog: nick
// name, login address and serial number, over a maker-device model of its own.
class CDeviceListComboModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CDeviceListComboModel(QObject* parent);
    ~CDeviceListComboModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CorvaGUIToolkit::CModelKeyMapping* m_pMapping = nullptr;
    // Login address and serial number by device GUID, read when the list is built.
    std::map<std::string, std::pair<QString, QString>> m_mapDeviceTexts;
};
