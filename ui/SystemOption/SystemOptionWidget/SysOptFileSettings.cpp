#include "ui/SystemOption/SystemOptionWidget/SysOptFileSettings.h"

#include <QFileDialog>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "logical/System/SystemConfig.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

namespace {

std::string FolderOf(const CorvaGUIToolkit::CPathComboBox* box)
{
    return CorvaGUIToolkit::ConvertFromUnicode(box->currentText());
}

// One kind of folder the page may change and the monitor watches.
struct FolderKind
{
    CorvaGUIToolkit::CPathComboBox* box;
    std::string (corvane::CSystemConfig::*stored)() const;
    bool (corvane::CSystemConfig::*store)(const std::string&);
    bool (CSystemStatusMonitor::*enough)(const std::string&) const;
    void (CSystemStatusMonitor::*watch)(const std::string&);
    const char* shortOfSpace;
};

}  // namespace

CSysOptFileSettings::CSysOptFileSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    if (!HasWritePermission())
        m_ui.pageFile->setEnabled(false);
}

void CSysOptFileSettings::ShowFolder(CorvaGUIToolkit::CPathComboBox* box, const std::string& folder)
{
    box->clear();
    box->addItem(CorvaGUIToolkit::ConvertToUnicode(folder));
    box->SetFileMode(QFileDialog::Directory);
}

bool CSysOptFileSettings::Load()
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    ShowFolder(m_ui.m_pCmbVideoSavePath, config->GetVideoSavedPath());
    ShowFolder(m_ui.m_pCmbPicSavePath, config->GetCaptureSavedPath());
    ShowFolder(m_ui.m_pCmbConfigFileSavePath, config->GetProfileSavedPath());
    m_bLoaded = true;
    return true;
}

bool CSysOptFileSettings::IsChanged() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    return config && (FolderOf(m_ui.m_pCmbVideoSavePath) != config->GetVideoSavedPath() ||
                      FolderOf(m_ui.m_pCmbPicSavePath) != config->GetCaptureSavedPath() ||
                      FolderOf(m_ui.m_pCmbConfigFileSavePath) != config->GetProfileSavedPath());
}

bool CSysOptFileSettings::Save(SavedResult& result)
{
    corvane::CSystemConfig* config = SystemConfig();
    CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    if (!config || !monitor)
        return false;
    const FolderKind kinds[] = {
        {m_ui.m_pCmbVideoSavePath, &corvane::CSystemConfig::GetVideoSavedPath,
         &corvane::CSystemConfig::SetVideoSavedPath, &CSystemStatusMonitor::IsRecordSpaceEnoughForPath,
         &CSystemStatusMonitor::SetRecordPath, QT_TR_NOOP("Video files directory space is not enough.")},
        {m_ui.m_pCmbPicSavePath, &corvane::CSystemConfig::GetCaptureSavedPath,
         &corvane::CSystemConfig::SetCaptureSavedPath, &CSystemStatusMonitor::IsSnapshotSpaceEnoughForPath,
         &CSystemStatusMonitor::SetSnapshotPath, QT_TR_NOOP("Picture files directory space is not enough.")},
    };
    bool refused[2] = {false, false};
    bool stored[2] = {false, false};
    bool tooLong = false;
    QString message;
    // A folder the configuration refuses is neither watched nor reported saved.
    const auto store = [&](const FolderKind& kind, bool& wasStored) {
        const std::string folder = FolderOf(kind.box);
        wasStored = (config->*kind.store)(folder);
        if (wasStored)
            (monitor->*kind.watch)(folder);
        else
            tooLong = true;
    };
    // Each kind is named before a member function is called through it: GCC
    // 12's bounds check of such a call on an indexed element takes the index
    // from a slot it fills only on the way to a virtual member.
    for (int i = 0; i < 2; ++i) {
        const FolderKind& kind = kinds[i];
        const std::string folder = FolderOf(kind.box);
        if (folder == (config->*kind.stored)())
            continue;
        if ((monitor->*kind.enough)(folder)) {
            store(kind, stored[i]);
        } else {
            refused[i] = true;
            message += tr(kind.shortOfSpace) + QStringLiteral(" ");
        }
    }
    result.iResult = 1;
    if (refused[0] || refused[1]) {
        message += tr("Do you still want to save the path(s)?");
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), message, m_pParent) == 1) {
            for (int i = 0; i < 2; ++i) {
                if (refused[i])
                    store(kinds[i], stored[i]);
            }
        } else {
            result.iResult = 0;
            for (int i = 0; i < 2; ++i) {
                const FolderKind& kind = kinds[i];
                if (refused[i])
                    ShowFolder(kind.box, (config->*kind.stored)());
            }
        }
    }
    if (result.iResult == 1)
        result.bRestartNeeded = stored[0];
    std::string profile = FolderOf(m_ui.m_pCmbConfigFileSavePath);
    profile = profile.substr(0, profile.find('\0'));
    tooLong = !config->SetProfileSavedPath(profile) || tooLong;
    config->Save();
    if (tooLong) {
        result.iResult = -1;
        m_strErrorInfo = tr("The path is too long.");
    }
    return true;
}

}  // namespace Corvane
