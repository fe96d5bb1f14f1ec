#include "ui/MainWindow/ToolDialogs/AutoRun.h"

#include <QCoreApplication>

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

int CAutoRun::ShowAutoRun(QWidget* parent)
{
    Corvane::CUnavailableToolDialog dialog(QCoreApplication::translate("CAutoRun", "AutoRun Configuration"), parent);
    dialog.setObjectName(QStringLiteral("CAutoRun"));
    return dialog.exec();
}
