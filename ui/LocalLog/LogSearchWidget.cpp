#include "ui/LocalLog/LogSearchWidget.h"

#include <QVBoxLayout>

#include "ui/LocalLog/LocalLogWidget.h"

namespace Corvane {

CLogSearchWidget::CLogSearchWidget(QWidget* parent) : CorvaGUIToolkit::CBaseDialog(parent)
{
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CLocalLogWidget(GetSetUpUiWidget()));
    SetTitle(tr("Log Search"));
    setFixedSize(800, 600);
    SetCloseBtnVisible(true);
}

}  // namespace Corvane
