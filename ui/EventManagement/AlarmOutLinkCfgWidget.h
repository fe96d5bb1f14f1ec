#pragma once

#include <QWidget>

#include "ui/EventManagement/LinkCfgList.h"

namespace ACC {

// A list of alarm outputs: a name and one on/off switch per row.
// The rows come from the access-control linkage pages.
class CAlarmOutLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmOutLinkCfgWidget(QWidget* parent = nullptr);

private:
    LinkCfgList m_list;
};

}  // namespace ACC
