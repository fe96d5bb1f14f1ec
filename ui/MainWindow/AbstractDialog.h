#pragma once

#include "ui/MainWindow/IAbstractWidget.h"

class QWidget;

namespace Corvane {

// A page that opens as a dialog instead of a tab: page opening calls
// ShowDialog and never gives it a tab.
class CAbstractDialog : public corvane::IAbstractWidget
{
public:
    virtual void ShowDialog(QWidget* parent) = 0;
};

}  // namespace Corvane
