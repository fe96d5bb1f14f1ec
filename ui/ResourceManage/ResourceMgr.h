#pragma once

#include <QFrame>

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The device-management page, a panel that is its own view. Until device
// management joins the client it shows the page's name only.
class CResourceMgr : public QFrame, public CEmptyPage
{
    Q_OBJECT

public:
    explicit CResourceMgr(QWidget* parent = nullptr);
};

}  // namespace Corvane
