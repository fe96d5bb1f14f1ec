#include "ui/ResourceManage/ResourceMgr.h"

namespace Corvane {

CResourceMgr::CResourceMgr(QWidget* parent)
    : QFrame(parent),
      CEmptyPage({"ResourceManagement", "CResourceMgr", QT_TRANSLATE_NOOP("CResourceMgr", "Device Management"),
                  QT_TRANSLATE_NOOP(
                      "CResourceMgr",
                      "Server resources management and import, export, modify, configure of the group resources."),
                  ":/Corvane/ControlPanel/Images/ControlPanel/ResourceManagement.png",
                  ":/Corvane/Navigate/Images/Public/Component/Navigate/DeviceManagement.png",
                  ":/Corvane/Menu/Images/System/Menu/ResourceManagement.png"},
                 this)
{
}

}  // namespace Corvane
