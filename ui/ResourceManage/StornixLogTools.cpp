#include "ui/ResourceManage/StornixLogTools.h"

#include "ui/LocalLog/LoadStornixLogFile.h"
#include "ui/LocalLog/StornixLogWidget.h"

namespace Corvane {

void CStornixLogTools::OpenLogSearch(int loginHandle, QWidget* parent)
{
    auto* page = new CStornixLogWidget(parent);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->SetLoginHandle(loginHandle);
    page->Init();
    page->show();
}

void CStornixLogTools::OpenLogFile(QWidget* parent)
{
    auto* viewer = new LoadStornixLogFile(parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

}  // namespace Corvane
