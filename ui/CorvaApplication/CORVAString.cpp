#include "ui/CorvaApplication/CORVAString.h"

#include <QCoreApplication>
#include <QVariant>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"

namespace Corvane {

namespace {

constexpr int kBrandedBuild = 1;

}  // namespace

QString CCORVAString::GetWindowTitle() const
{
    const QVariant custom = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
        Dataloom::CCustomConfigMgr::AppName);
    if (!custom.isNull())
        return CorvaGUIToolkit::ConvertToUnicode(custom.toByteArray().toStdString());
    if (CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType() == kBrandedBuild)
        return QStringLiteral("Orvel CMS");
    return QCoreApplication::translate("CCORVAString", "Corvane");
}

QString CCORVAString::GetAppName() const
{
    return GetWindowTitle();
}

}  // namespace Corvane
