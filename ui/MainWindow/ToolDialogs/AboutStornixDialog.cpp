#include "ui/MainWindow/ToolDialogs/AboutStornixDialog.h"

#include <QLabel>
#include <QPixmap>


namespace Corvane {

CAboutStornixDialog::CAboutStornixDialog(QWidget* parent) : CAboutDialog(parent)
{
    findChild<QLabel*>(QStringLiteral("m_pNameLabel"))->setText(tr("Corvane Stornix"));
    findChild<QLabel*>(QStringLiteral("m_pLogoLabel"))
        ->setPixmap(QPixmap(QStringLiteral(":/Corvane/Title/Images/System/Title/EyeAboutStornix.png")));
}

}  // namespace Corvane
