#include "ui/EventManagement/CardReaderLinkCfgWidget.h"

namespace ACC {

CCardReaderLinkCfgWidget::CCardReaderLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_list(MakeLinkCfgList(this, {tr("Name"), tr("Property"), tr("Property")}))
{
}

void CCardReaderLinkCfgWidget::SetHeaderData(const QStringList& headers)
{
    SetLinkCfgHeaders(m_list, headers);
}

}  // namespace ACC
