#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The face picture search's entry in the main window: frame
// "SmartPictureFace" and a CSmartPictureWnd of its kind. Created by
// application plug-ins.
class CSmartPictureFaceInterface final : public CReportPageDescriptor
{
public:
    CSmartPictureFaceInterface();
    ~CSmartPictureFaceInterface() override;

    // The menu names the face page apart from its panel and tab.
    QString GetMenuName() const override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
