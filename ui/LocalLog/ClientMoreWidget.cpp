#include "ui/LocalLog/ClientMoreWidget.h"

#include "ui_ClientMoreWidget.h"

namespace Corvane {

CClientMoreWidget::CClientMoreWidget(QWidget* parent)
    : CLogFilterDialog(parent), m_pUi(std::make_unique<Ui_ClientMoreWidgetUi>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    Ui_ClientMoreWidgetUi& ui = *m_pUi;
    Fields fields = FormFields(ui);
    fields.columns = {{ui.pConditionD, 1}, {ui.pConditionA, 2}, {ui.pConditionB, 3},
                      {ui.pConditionE, 4}, {ui.pConditionF, 5}, {ui.pConditionG, 7},
                      {ui.pConditionH, 8}, {ui.pConditionI, 9}, {ui.pConditionJ, 6}};
    // Log type and description (columns 2, 3) are left for the page to insert.
    fields.keywordFields = {ui.pConditionD, ui.pConditionE, ui.pConditionF, ui.pConditionJ,
                            ui.pConditionG, ui.pConditionH, ui.pConditionI};
    InitFields(tr("Client Log Filter"), QSize(500, 450), std::move(fields));
    // The detail is too long to choose from, yet its list still takes part in the keyword lists.
    ui.pLblJ->hide();
    ui.pConditionJ->hide();
}

CClientMoreWidget::~CClientMoreWidget() = default;

}  // namespace Corvane
