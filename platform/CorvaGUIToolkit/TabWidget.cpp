#include "CorvaGUIToolkit/TabWidget.h"

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/TabBar.h"

namespace CorvaGUIToolkit {

CTabWidget::CTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new CTabBar(this));
    setStyleSheet(CFile::ReadAll(QStringLiteral(":/CorvaGUIToolKit/Qss/Qss/CorvaGUIToolkit/Tab.qss")));
}

CFormTabWidget::CFormTabWidget(QWidget* parent) : CTabWidget(parent)
{
    tabBar()->setStyleSheet(styleSheet());
    setStyleSheet(QString());
}

}  // namespace CorvaGUIToolkit
