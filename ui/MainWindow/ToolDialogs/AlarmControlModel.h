#pragma once

#include <cstdint>
#include <string>

#include <QString>

#include "CorvaGUIToolkit/StandardItemModel.h"

// One row of the I/O control's table: an alarm output of a device.
struct DeviceInfo
{
    QString strName;
    QString strAddress;
    std::int32_t nOutputNo = 0;
    std::string strDeviceGUID;
    // 1: the output is off, a click switches it on.
    std::int32_t nOffFlag = 1;
};

// The I/O control's table: index, output name, device address and the
// output's switch, whose cell carries what a click needs (the roles below).
class CAlarmControlModel : public CorvaGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        IndexColumn,
        NameColumn,
        AddressColumn,
        OperationColumn,
    };
    // Operation cell: 1 switches the output on, 0 off.
    static constexpr int NextActionRole = Qt::UserRole;
    static constexpr int OutputNoRole = 732;
    // Address cell: "All|<address>|<GUID>", what the device filter matches.
    static constexpr int FilterTextRole = 1355;

    explicit CAlarmControlModel(QObject* parent = nullptr);

    void InitModel();
    void AddItem(const DeviceInfo& info);
    void Clear();
    // The operation cell of the device's output: the one of row when it still
    // shows that output, else the first that does; null when none does.
    QStandardItem* FindSwitch(int row, const std::string& guid, int output) const;

    // The operation cell's state look after a switch: picture, tool tip and action.
    static void ShowSwitchState(QStandardItem& item, bool on, const QString& toolTip);
    static QString StateTip(bool on);
};
