#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

// The Preview and Playback page: snapshot format, download mode, what a file
// search covers, the event playback offset and the preview switches.
class CSysOptPreviewSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptPreviewSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;

private:
    // The offset of the selected item; 0 ("30s") when none is.
    int SelectedStreamOffset() const;
};

}  // namespace Corvane
