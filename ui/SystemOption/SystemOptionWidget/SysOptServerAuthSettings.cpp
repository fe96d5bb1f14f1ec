#include "ui/SystemOption/SystemOptionWidget/SysOptServerAuthSettings.h"

#include <QFileDialog>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "KPX/File.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/System/AuthenticationManager.h"
#include "ui/Public/ClientObjects.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

namespace {

constexpr std::int32_t kImportCertificateLog = 4100;
constexpr std::int32_t kExportCertificateLog = 4101;

corvane::CAuthenticationManager* AuthenticationSettings()
{
    return Foundry::CSingleton<corvane::CAuthenticationManager>::Instance();
}

void WriteLog(std::int32_t type)
{
    if (CPublicClientController* controller = PublicController())
        controller->WriteOtherLog(type);
}

}  // namespace

CSysOptServerAuthSettings::CSysOptServerAuthSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    connect(m_ui.m_pBtnImport, &QPushButton::clicked, this, &CSysOptServerAuthSettings::OnBtnImport);
    connect(m_ui.m_pBtnExport, &QPushButton::clicked, this, &CSysOptServerAuthSettings::OnBtnExport);
    if (!HasWritePermission()) {
        m_ui.m_pBtnImport->setEnabled(false);
        m_ui.m_pBtnExport->setEnabled(false);
    }
}

bool CSysOptServerAuthSettings::Load()
{
    m_bLoaded = true;
    return true;
}

QString CSysOptServerAuthSettings::Filter() const
{
    return tr("XML files") + QStringLiteral("(*.xml)");
}

bool CSysOptServerAuthSettings::MayChange()
{
    if (HasWritePermission())
        return true;
    FOUNDRY_LOG_WARN("kelm", "Authentication settings left alone: the user lacks the local parameter right.");
    Notify(tr("You have no permission for this operation."));
    return false;
}

void CSysOptServerAuthSettings::Notify(const QString& text)
{
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

void CSysOptServerAuthSettings::OnBtnExport()
{
    if (!MayChange())
        return;
    const QString file = QFileDialog::getSaveFileName(this, tr("Select File"), QStringLiteral("."), Filter());
    if (file.isNull())
        return;
    const std::string path = CorvaGUIToolkit::ConvertFromUnicode(file);
    if (!AuthenticationSettings()->ExportAuthCfgInfo(path)) {
        // No half-written export is left behind.
        KPX_DeleteFile(path.c_str());
        Notify(tr("Export failed."));
        return;
    }
    Notify(tr("Export succeeded."));
    WriteLog(kExportCertificateLog);
}

void CSysOptServerAuthSettings::OnBtnImport()
{
    if (!MayChange())
        return;
    const QString file = QFileDialog::getOpenFileName(this, tr("Open File"), QStringLiteral("."), Filter());
    if (file.isNull())
        return;
    if (!AuthenticationSettings()->ImportAuthCfgInfo(CorvaGUIToolkit::ConvertFromUnicode(file))) {
        Notify(tr("Import failed.") + tr("Please check if the file contents are correct."));
        return;
    }
    Notify(tr("Import succeeded.") + tr("Please restart the software."));
    WriteLog(kImportCertificateLog);
}

}  // namespace Corvane
