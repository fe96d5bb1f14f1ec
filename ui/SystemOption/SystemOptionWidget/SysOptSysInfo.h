#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

class QLineEdit;

namespace Corvane {

// The General page: log retention, network performance, maximisation, login,
// time synchronisation, alarm pictures and the client's listening ports.
class CSysOptSysInfo : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptSysInfo(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    // The retention days of each item of the log-expiry list.
    static const std::uint32_t kLogRetentionDays[4];
    // The item showing a stored retention: the first at least as long; -1 past the last.
    static int LogRetentionIndex(std::uint32_t days);

private slots:
    void OnEnableDeviceAutoUpgradeCheckStateChanged(int iState);

private:
    // The days the operator picked; false while the list shows none, which
    // leaves a stored retention of another length as it is.
    bool PickedRetention(std::uint32_t& days) const;
    bool CheckPortField(QLineEdit* field, int bottom, const QString& rangeText) const;
    void RefuseField(QLineEdit* field, const QString& text, bool conflict) const;
};

}  // namespace Corvane
