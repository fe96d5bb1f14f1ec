#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

// The AccessControl page: the daily automatic synchronisation of the
// access-control events and its time. Every save tells the data controller's
// listeners whether the synchronisation is on.
class CSysOptAccessControlSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptAccessControlSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;

signals:
    void SignalEnableSyncEvent();
    void SignalDisableSyncEvent();

public slots:
    void OnAutoSyncEvent(int iState);
};

}  // namespace Corvane
