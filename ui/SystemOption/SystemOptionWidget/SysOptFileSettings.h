#pragma once

#include <string>

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace CorvaGUIToolkit {
class CPathComboBox;
}

namespace Corvane {

// The File page: the folders recordings, captured pictures and device
// configuration files are saved to. A new recording or picture folder short
// of free space is kept only when the operator says so.
class CSysOptFileSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptFileSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;

private:
    static void ShowFolder(CorvaGUIToolkit::CPathComboBox* box, const std::string& folder);
};

}  // namespace Corvane
