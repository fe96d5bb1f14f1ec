#include "ui/LocalLog/ServerMoreWidget.h"

#include "ui_ServerMoreWidget.h"

namespace Corvane {

CServerMoreWidget::CServerMoreWidget(QWidget* parent)
    : CLogFilterDialog(parent), m_pUi(std::make_unique<Ui_ServerMoreWidgetUi>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    Ui_ServerMoreWidgetUi& ui = *m_pUi;
    Fields fields = FormFields(ui);
    fields.columns = {{ui.pConditionA, 1}, {ui.pConditionB, 2}, {ui.pConditionD, 3}, {ui.pConditionE, 4},
                      {ui.pConditionF, 5}, {ui.pConditionG, 6}, {ui.pConditionH, 7}};
    // Major and minor type (columns 1, 2) are left for the page to insert.
    fields.keywordFields = {ui.pConditionD, ui.pConditionE, ui.pConditionF, ui.pConditionG, ui.pConditionH};
    InitFields(tr("Server Log Filter"), QSize(500, 400), std::move(fields));
}

CServerMoreWidget::~CServerMoreWidget() = default;

}  // namespace Corvane
