#include "ui/MainWindow/PortalisInterface.h"

namespace Corvane {

CPortalisInterface::CPortalisInterface()
    : CDialogPage({"Portalis", "CPortalisInterface", QT_TRANSLATE_NOOP("CPortalisInterface", "Portalis"),
                   QT_TRANSLATE_NOOP("CPortalisInterface",
                                     "All Portalis Operation, include Portalis Manager,Alarm,Event Manager"),
                   ":/Corvane/ControlPanel/Images/ControlPanel/Disk.png",
                   ":/Corvane/Navigate/Images/Public/Component/Navigate/disk.png",
                   ":/Corvane/Menu/Images/System/Menu/disk.png"})
{
}

void CPortalisInterface::ShowDialog(QWidget* /*parent*/) {}

}  // namespace Corvane
