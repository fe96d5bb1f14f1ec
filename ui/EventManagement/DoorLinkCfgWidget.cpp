#include "ui/EventManagement/DoorLinkCfgWidget.h"

namespace ACC {

CDoorLinkCfgWidget::CDoorLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_list(MakeLinkCfgList(this, {tr("Name"), tr("Open"), tr("Close")}))
{
}

// The always-open and always-closed choices add two columns.
void CDoorLinkCfgWidget::SetAlwaysOption(bool always)
{
    QStringList headers{tr("Name"), tr("Open"), tr("Close")};
    if (always)
        headers << tr("Normally Open") << tr("Normally Close");
    SetLinkCfgHeaders(m_list, headers);
}

}  // namespace ACC
