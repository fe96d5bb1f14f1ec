#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"

#include <QPushButton>
#include <QString>

namespace Corvane {

void ShowMaxButtonState(QPushButton& button, bool maximized, const QString& toolTip)
{
    const QString state = maximized ? QStringLiteral("recovery") : QStringLiteral("expand");
    button.setToolTip(toolTip);
    button.setStyleSheet(
        QStringLiteral("QPushButton#m_pBtnMax{border-image:url(:/Corvane/Icon/Images/Public/Icon/%1nor.png);} \n"
                       "QPushButton#m_pBtnMax:hover{border-image:url(:/Corvane/Icon/Images/Public/Icon/%1hov.png);}\n"
                       "QPushButton#m_pBtnMax:pressed{border-image:url(:/Corvane/Icon/Images/Public/Icon/%1sel.png);}\n"
                       "QPushButton#m_pBtnMax{background-color: rgb(31, 31, 31)}\n"
                       "QPushButton#m_pBtnMax{border: none;}")
            .arg(state));
}

}  // namespace Corvane
