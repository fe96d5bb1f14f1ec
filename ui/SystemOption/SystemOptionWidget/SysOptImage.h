#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

// The Image page: how the play windows show video (display scale, hardware
// decoding, play performance, stream switching and the overlay switches). A
// saved scale goes at once to the open play windows.
class CSysOptImage : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptImage(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);
    ~CSysOptImage() override;

    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
};

}  // namespace Corvane
