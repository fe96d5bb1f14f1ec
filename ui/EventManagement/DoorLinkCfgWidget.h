#pragma once

#include <QWidget>

#include "ui/EventManagement/LinkCfgList.h"

namespace ACC {

// A list of doors with their linkage switches.
// The rows come from the access-control linkage pages.
class CDoorLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDoorLinkCfgWidget(QWidget* parent = nullptr);
    void SetAlwaysOption(bool always);

private:
    LinkCfgList m_list;
};

}  // namespace ACC
