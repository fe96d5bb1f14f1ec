#pragma once

#include "ui/MainWindow/WindowTitle.h"

namespace Corvane {

// The title bar of a window that tabs were moved into: the logo and the
// lock, resolution and close buttons; the resolution button opens the
// window-size menu. GUI thread.
class CAuxiliaryWindowTitle : public CWindowTitle
{
    Q_OBJECT

public:
    explicit CAuxiliaryWindowTitle(QWidget* parent);

private:
    void InitButtonLooks();
};

}  // namespace Corvane
