#include "ui/MainWindow/VideoWallClientInterface.h"

#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"

namespace Corvane {

CVideoWallClientInterface::CVideoWallClientInterface()
    : CDialogPage({"VideoWall Client", "CVideoWallClientInterface",
                   QT_TRANSLATE_NOOP("CVideoWallClientInterface", "VideoWall Client"),
                   QT_TRANSLATE_NOOP("CVideoWallClientInterface",
                                     "All VideoWall Client Operation, include "
                                     "VideoWallClinet Manager,Alarm,Event Manager"),
                   ":/Corvane/ControlPanel/Images/ControlPanel/Disk.png",
                   ":/Corvane/Navigate/Images/Public/Component/Navigate/disk.png",
                   ":/Corvane/Menu/Images/System/Menu/disk.png"})
{
}

void CVideoWallClientInterface::ShowDialog(QWidget* /*parent*/)
{
    Foundry::CSingleton<CVideoWallProcessCommMgr>::Instance()->CreateVideoWallProcess();
}

}  // namespace Corvane
