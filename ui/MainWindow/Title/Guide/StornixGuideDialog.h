#pragma once

#include "ui/MainWindow/Title/Guide/GuideDialog.h"

namespace Corvane {

// The host of the recorder edition's guide: the guide dialog with the
// recorder delegate installed. Its type is the general guide's, which the
// type alone would have chosen.
class CStornixGuideDialog : public CGuideDialog
{
    Q_OBJECT

public:
    explicit CStornixGuideDialog(QWidget* parent);
};

}  // namespace Corvane
