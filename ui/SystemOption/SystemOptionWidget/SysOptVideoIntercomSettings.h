#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

// The VideoIntercom page: the call ring file, how long a call rings and the
// longest calls with indoor and outdoor stations (and the hidden card-reader
// model). Shown only with the access-control plug-in.
class CSysOptVideoIntercomSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptVideoIntercomSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    // The ring file's length and the times' lower bounds; the validators hold the upper ones.
    bool CheckInputValid() const override;
};

}  // namespace Corvane
