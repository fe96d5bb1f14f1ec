#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"

namespace ACC {

CAlarmOutLinkCfgWidget::CAlarmOutLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_list(MakeLinkCfgList(this, {tr("Name"), tr("Property")}))
{
}

}  // namespace ACC
