#pragma once

#include <vector>

#include "Dataloom/AlarmInputLogicModel.h"

// The alarm-input tree with a check box on every row. Every alarm-input row
// also carries its alarm input's type (AlarmInputTypeRole), for the copy
// dialogs that offer only inputs of the source's type.
class CCheckedAlarmInModel : public Dataloom::CAlarmInputLogicModel
{
    Q_OBJECT

public:
    explicit CCheckedAlarmInModel(QObject* parent);

    // Writes the type of every alarm input the tree holds.
    void InitModel();
    // The IDs of the ticked alarm inputs, group by group, top to bottom.
    std::vector<unsigned int> GetCheckedAlarmIns() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private slots:
    void OnModelRowsInserted(QModelIndex miParent, int iFirst, int iLast);

private:
    void WriteType(const QModelIndex& alarmInput);
};
