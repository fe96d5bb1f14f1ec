#pragma once

#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

// The video-wall client's entry ("VideoWall Client"), a dialog page that only
// an application plug-in hands out; opening it makes sure the link to the
// video-wall client process exists.
class CVideoWallClientInterface : public CDialogPage
{
public:
    CVideoWallClientInterface();

    void ShowDialog(QWidget* parent) override;
};

}  // namespace Corvane
