#include "ui/SystemOption/SystemOptionWidget/SysOptPreviewSettings.h"

#include <QCheckBox>

#include "logical/System/SystemConfig.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

namespace {

using Config = corvane::ISystemConfig;

}  // namespace

CSysOptPreviewSettings::CSysOptPreviewSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    WrapToHeader(*m_ui.m_pChkDisconnectMultiStreams, *m_ui.m_pPreviewInfoLabel);
    if (!HasWritePermission())
        m_ui.pagePreview->setEnabled(false);
}

int CSysOptPreviewSettings::SelectedStreamOffset() const
{
    return m_ui.m_pCmbStreamOffset->currentIndex() < 0 ? 0 : m_ui.m_pCmbStreamOffset->currentData().toInt();
}

bool CSysOptPreviewSettings::Load()
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    m_ui.m_pCmbPictureFmt->clear();
    m_ui.m_pCmbPictureFmt->addItems({QStringLiteral("JPEG"), QStringLiteral("BMP")});
    m_ui.m_pCmbPictureFmt->setCurrentIndex(config->GetSnapshotPicType());
    m_ui.m_pCmbPictureFmt->setEnabled(true);
    m_ui.m_pCmbDownloadFileMode->clear();
    m_ui.m_pCmbDownloadFileMode->addItems({tr("ZeroG"), tr("OneG"), tr("TwoG"), tr("FourG")});
    m_ui.m_pCmbDownloadFileMode->setCurrentIndex(config->GetDownloadFileMode());
    m_ui.m_pCmbSearchFileCameraMode->clear();
    m_ui.m_pCmbSearchFileCameraMode->addItems({tr("StorageServerAndLocalFile"), tr("StorageServer"), tr("LocalFile")});
    m_ui.m_pCmbSearchFileCameraMode->setCurrentIndex(config->GetSearchFileCameraMode());
    m_ui.m_pCmbStreamOffset->clear();
    const struct
    {
        const char* text;
        int offset;
    } offsets[] = {{QT_TR_NOOP("NO Offset"), 1}, {QT_TR_NOOP("5s"), 2},  {QT_TR_NOOP("10s"), 3}, {QT_TR_NOOP("15s"), 4},
                   {QT_TR_NOOP("20s"), 5},       {QT_TR_NOOP("25s"), 6}, {QT_TR_NOOP("30s"), 0}};
    for (const auto& offset : offsets)
        m_ui.m_pCmbStreamOffset->addItem(tr(offset.text), offset.offset);
    m_ui.m_pCmbStreamOffset->setCurrentIndex(m_ui.m_pCmbStreamOffset->findData(config->GetStreamOffset()));
    m_ui.m_pChkEnableToolbar->setChecked(config->IsEnableToolBar());
    m_ui.m_pChkPlaybackPriority->setChecked(config->GetPlaybackPriority() == 1);
    m_ui.m_pChkResumePreview->setChecked(config->IsResumePreview());
    m_ui.m_pChkDisconnectMultiStreams->setChecked(config->IsEnableDisconnectMultiStreams());
    m_ui.m_pChkEnableWheelControlZoom->setChecked(config->IsEnableWheelControlZoom());
    m_ui.m_pChkOnlyPlayVCA->setChecked(config->IsOnlyPlayVCAInVCAPlayBack());
    m_bLoaded = true;
    return true;
}

bool CSysOptPreviewSettings::IsChanged() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    return m_ui.m_pCmbPictureFmt->currentIndex() != config->GetSnapshotPicType() ||
           m_ui.m_pCmbDownloadFileMode->currentIndex() != config->GetDownloadFileMode() ||
           m_ui.m_pCmbSearchFileCameraMode->currentIndex() != config->GetSearchFileCameraMode() ||
           SelectedStreamOffset() != config->GetStreamOffset() ||
           m_ui.m_pChkEnableToolbar->isChecked() != config->IsEnableToolBar() ||
           (m_ui.m_pChkPlaybackPriority->isChecked() ? 1 : 0) != config->GetPlaybackPriority() ||
           m_ui.m_pChkResumePreview->isChecked() != config->IsResumePreview() ||
           m_ui.m_pChkDisconnectMultiStreams->isChecked() != config->IsEnableDisconnectMultiStreams() ||
           m_ui.m_pChkEnableWheelControlZoom->isChecked() != config->IsEnableWheelControlZoom() ||
           m_ui.m_pChkOnlyPlayVCA->isChecked() != config->IsOnlyPlayVCAInVCAPlayBack();
}

bool CSysOptPreviewSettings::Save(SavedResult& result)
{
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    config->SetSnapshotPicType(static_cast<Config::SnapshotPicType>(m_ui.m_pCmbPictureFmt->currentIndex()));
    config->SetDowmloadFileMode(static_cast<Config::DownloadFileMode>(m_ui.m_pCmbDownloadFileMode->currentIndex()));
    const int searchMode = m_ui.m_pCmbSearchFileCameraMode->currentIndex();
    if (searchMode != config->GetSearchFileCameraMode()) {
        result.bSearchFileCameraModeChanged = true;
        config->SetSearchFileCameraMode(static_cast<Config::SearchFileCameraMode>(searchMode));
    }
    const int offset = SelectedStreamOffset();
    if (offset != config->GetStreamOffset()) {
        result.bStreamOffsetChanged = true;
        config->SetStreamOffset(static_cast<Config::StreamOffset>(offset));
    }
    config->SetEnableToolBar(m_ui.m_pChkEnableToolbar->isChecked());
    config->SetPlaybackPriority(static_cast<Config::PlaybackPriority>(m_ui.m_pChkPlaybackPriority->isChecked() ? 1 : 0));
    config->SetResumePreview(m_ui.m_pChkResumePreview->isChecked());
    if (m_ui.m_pChkDisconnectMultiStreams->isChecked() != config->IsEnableDisconnectMultiStreams()) {
        result.bReconnectNeeded = true;
        config->SetEnableDisconnectMultiStreams(m_ui.m_pChkDisconnectMultiStreams->isChecked());
    }
    if (m_ui.m_pChkEnableWheelControlZoom->isChecked() != config->IsEnableWheelControlZoom())
        config->SetEnableWheelControlZoom(m_ui.m_pChkEnableWheelControlZoom->isChecked());
    if (m_ui.m_pChkOnlyPlayVCA->isChecked() != config->IsOnlyPlayVCAInVCAPlayBack()) {
        result.bVCAPlaybackChanged = true;
        config->SetOnlyPlayVCAInVCAPlayBack(m_ui.m_pChkOnlyPlayVCA->isChecked());
    }
    config->Save();
    result.iResult = 1;
    return true;
}

}  // namespace Corvane
