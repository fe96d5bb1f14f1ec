#pragma once

#include <QWidget>

#include "ui/EventManagement/LinkCfgList.h"

namespace ACC {

// A list of linkage targets: a name and two on/off switches per row.
// The rows come from the access-control linkage pages.
class CCardReaderLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCardReaderLinkCfgWidget(QWidget* parent = nullptr);
    void SetHeaderData(const QStringList& headers);

private:
    LinkCfgList m_list;
};

}  // namespace ACC
