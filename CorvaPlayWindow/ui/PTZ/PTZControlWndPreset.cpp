// The PTZ panel's Preset tab: listing, calling, setting, naming and removing
// presets of device, cloud and fish-eye cameras.
#include <algorithm>
#include <cstring>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTextCodec>

#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaPlayWindow/ui/PTZ/InputPresetInfoDlg.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PTZMgr.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace {

using ptz_panel::Information;

constexpr int kDefaultPresetCount = 255;
constexpr int kNumberedPresets = 256;
constexpr int kNameBytes = int(sizeof(tagNVX_PRESET_NAME::byName));


QString Number(int number)
{
    return QString::asprintf("%02d", number);
}

// The record's name field, filled with the text's bytes; false when they do
// not fit it.
bool PutName(tagNVX_PRESET_NAME& record, const QString& name)
{
    const std::string bytes = CorvaGUIToolkit::ConvertFromUnicode(name);
    if (bytes.size() > std::size_t(kNameBytes))
        return false;
    std::memset(record.byName, 0, sizeof(record.byName));
    std::memcpy(record.byName, bytes.data(), bytes.size());
    return true;
}

}  // namespace

QString CPTZControlWnd::GetPresetName(int number, bool bDefault) const
{
    const QString defaultName = tr("Preset") + QLatin1Char(' ') + QString::number(number);
    if (bDefault)
        return defaultName;
    const QString stored = m_pPTZControl->GetPresetName(unsigned(number));
    return stored.isEmpty() ? defaultName : stored;
}

QString CPTZControlWnd::DecodeName(const tagNVX_PRESET_NAME& record) const
{
    const char* end = static_cast<const char*>(std::memchr(record.byName, 0, sizeof(record.byName)));
    const QByteArray bytes(record.byName, end ? int(end - record.byName) : kNameBytes);
    QTextCodec::ConverterState state;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0)
        return CorvaGUIToolkit::ConvertToUnicode(bytes.toStdString());
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(bytes) : QString::fromLatin1(bytes);
}

void CPTZControlWnd::InitPresetTable()
{
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPreset;
    table->SetColumnCount(2);
    table->SetHeaderLabels({tr("No."), tr("Name")});
    table->header()->hide();
    table->setColumnWidth(0, 30);
    table->Clear();
    for (int row = 0; row < kDefaultPresetCount; ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, 0, Number(row + 1));
        table->SetText(row, 1, GetPresetName(row + 1, true));
    }
    table->setCurrentIndex(table->GetIndex(0, 0));
}

void CPTZControlWnd::GetPresetInfo()
{
    if (!IsUsable())
        return;
    if (m_presetAbility.bSupport) {
        if (m_presetAbility.bCount) {
            // The device's count is outside input: the records hold 300 names.
            m_iPresetCount = std::clamp(m_presetAbility.iCount, 0, kPresetRecords);
            if (m_presetAbility.iCount != m_iPresetCount)
                FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow, "The device offers %d presets; %d are listed.",
                                 m_presetAbility.iCount, m_iPresetCount);
        }
        m_bPresetNamesRead = m_presetAbility.bNames;
        if (m_bPresetNamesRead && m_iPresetCount > 0)
            m_pPTZControl->GetPresetName(m_presetNames, m_iPresetCount);
    } else {
        m_iPresetCount = kDefaultPresetCount;
        m_bPresetNamesRead = false;
    }
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPreset;
    table->Clear();
    if (m_bHostDrivenPtz) {
        m_pUi->m_pTabPreset->setEnabled(true);
        m_vecFishEyePresets.clear();
        m_pPTZControl->FishEyeStream()->GetAllPresets(m_vecFishEyePresets);
        for (const Livecore::FishEyePresetInfo& preset : m_vecFishEyePresets) {
            const int row = table->AddBottomLevelItem();
            table->SetText(row, 0, Number(int(preset.dwPresetIndex) + 1));
            table->SetText(row, 1, GetPresetName(int(preset.dwPresetIndex) + 1, true));
        }
        if (!m_vecFishEyePresets.empty())
            table->setCurrentIndex(table->GetIndex(0, 0));
        return;
    }
    const int rows = m_bCloudCamera ? kPresetRecords : m_iPresetCount;
    for (int row = 0; row < rows; ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, 0, Number(row + 1));
        table->SetText(row, 1, m_bPresetNamesRead ? DecodeName(m_presetNames[row]) : GetPresetName(row + 1, false));
    }
}

void CPTZControlWnd::OnSetTablesDefault()
{
    if (m_bHostDrivenPtz)
        return;
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPreset;
    const int rows = std::min(kDefaultPresetCount, table->TopLevelItemCount());
    for (int row = 0; row < rows; ++row)
        table->SetText(row, 1, GetPresetName(row + 1, true));
    table->setCurrentIndex(table->GetIndex(0, 0));
    if (m_pUi->m_pTreeViewPatrol->TopLevelItemCount() > 0)
        m_pUi->m_pTreeViewPatrol->Clear();
}

bool CPTZControlWnd::ValidPresetRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model();
}

void CPTZControlWnd::OnClickBtnPresetRun()
{
    const QModelIndex index = m_pUi->m_pTreeViewPreset->currentIndex();
    if (IsUsable() && ValidPresetRow(index))
        CallPreset(unsigned(index.row() + 1));
}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& index)
{
    if (IsUsable() && IsEnableControl() && ValidPresetRow(index))
        CallPreset(unsigned(index.row() + 1));
}

bool CPTZControlWnd::IsDuplicateName(const QString& name, int rows, int skipRow) const
{
    const CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPreset;
    const int count = std::min(rows, table->TopLevelItemCount());
    for (int row = 0; row < count; ++row) {
        if (row != skipRow && table->GetText(row, 1) == name)
            return true;
    }
    return false;
}

void CPTZControlWnd::OnClickBtnPresetAdd()
{
    if (!IsUsable())
        return;
    CInputPresetInfoDlg dialog(this, false);
    MoveWndAtSuitedPos(this, &dialog);
    dialog.SetTitle(tr("Add Preset"));
    connect(&dialog, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnAddPreset);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
}

void CPTZControlWnd::OnAddPreset(QString strName, int /*iPreset*/, QPoint point)
{
    if (IsDuplicateName(strName, kPresetRecords, -1)) {
        CorvaGUIToolkit::CToolTip::ShowText(point, tr("This preset name already exist."));
        return;
    }
    unsigned int number = 0;
    if (m_pPTZControl->PTZSkyletPreset(8, number) && number >= 1 && number <= unsigned(kPresetRecords)) {
        m_pPTZControl->SetPresetName(strName, number);
        m_pUi->m_pTreeViewPreset->SetText(int(number) - 1, 1, strName);
        Information()->ShowInfoAtRightBottomANDAddEvent(
            tr("Index") + QString::number(number) + QLatin1Char(' ') + tr("Add success."), this);
    }
    emit ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetEdit()
{
    if (!IsUsable())
        return;
    const QModelIndex index = m_pUi->m_pTreeViewPreset->currentIndex();
    if (!m_bHostDrivenPtz && !ValidPresetRow(index))
        return;
    CInputPresetInfoDlg dialog(this, m_bHostDrivenPtz);
    MoveWndAtSuitedPos(this, &dialog);
    if (m_bHostDrivenPtz) {
        dialog.SetTitle(tr("Add Preset"));
    } else {
        const int row = index.row();
        const bool named = !m_pPTZControl->GetPresetName(unsigned(row + 1)).isEmpty();
        dialog.SetTitle(named || m_bCloudCamera ? tr("Modify Preset") : tr("Add Preset"));
        // The device's name field holds 32 bytes.
        const int length = m_presetAbility.bNames && m_presetAbility.iNameLength > 0
                               ? std::min(m_presetAbility.iNameLength, kNameBytes)
                               : kNameBytes;
        dialog.SetNameValidator(unsigned(length));
        dialog.SetName(m_pUi->m_pTreeViewPreset->GetText(row, 1));
    }
    connect(&dialog, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
}

void CPTZControlWnd::OnSavePresetData(QString strName, int iPreset, QPoint point)
{
    if (m_bHostDrivenPtz) {
        emit SignalSetPreset(iPreset);
        emit ClosePresetDlg();
        return;
    }
    const QModelIndex index = m_pUi->m_pTreeViewPreset->currentIndex();
    if (!ValidPresetRow(index))
        return;
    const int row = index.row();
    if (IsDuplicateName(strName, m_bCloudCamera ? kPresetRecords : kNumberedPresets, row)) {
        CorvaGUIToolkit::CToolTip::ShowText(point, tr("This preset name already exist."));
        return;
    }
    if (m_bCloudCamera) {
        m_pPTZControl->SetPresetName(strName, unsigned(row + 1));
        m_pUi->m_pTreeViewPreset->SetText(row, 1, strName);
        emit ClosePresetDlg();
        return;
    }
    bool done = false;
    if (m_presetAbility.bNames) {
        tagNVX_PRESET_NAME record{};
        record.dwSize = sizeof(tagNVX_PRESET_NAME);
        record.wPresetNum = std::uint16_t(row + 1);
        if (!PutName(record, strName)) {
            CorvaGUIToolkit::CToolTip::ShowText(point, tr("The name is too long for the device."));
            return;
        }
        done = m_pPTZControl->SetPresetName(&record, 1);
        if (done && row < kPresetRecords)
            m_presetNames[row] = record;
    } else {
        done = m_pPTZControl->PTZPreset(8, unsigned(row + 1));
    }
    if (done) {
        m_pPTZControl->SetPresetName(strName, unsigned(row + 1));
        m_pUi->m_pTreeViewPreset->SetText(row, 1, strName);
        StopAutoPatternPatrol3DPos(true, true, true, false);
        CPTZMgr::Instance()->UpdateState(this, StatePreset, row + 1);
    }
    emit ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    const QModelIndex index = m_pUi->m_pTreeViewPreset->currentIndex();
    if (!IsUsable() || !ValidPresetRow(index))
        return;
    const int row = index.row();
    const QString oldName = m_pUi->m_pTreeViewPreset->GetText(row, 1);
    if (!CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure want to delete?"), this,
                                                        QPixmap()))
        return;
    if (m_bHostDrivenPtz) {
        if (row < int(m_vecFishEyePresets.size()) &&
            m_pPTZControl->FishEyeStream()->RemovePreset(m_vecFishEyePresets[std::size_t(row)])) {
            m_pUi->m_pTreeViewPreset->RemoveItem(row);
            m_vecFishEyePresets.erase(m_vecFishEyePresets.begin() + row);
        }
        return;
    }
    StopAutoPatternPatrol3DPos(true, true, true, false);
    unsigned int number = unsigned(row + 1);
    const bool done =
        m_bCloudCamera ? m_pPTZControl->PTZSkyletPreset(9, number) : m_pPTZControl->PTZPreset(9, number);
    if (!done) {
        Information()->ShowInfoAtRightBottomANDAddEvent(tr("Delete preset failed: ") + oldName, this);
        return;
    }
    m_pPTZControl->SetPresetName(QString(), unsigned(row + 1));
    m_pUi->m_pTreeViewPreset->SetText(row, 1, GetPresetName(row + 1, true));
    if (!m_bCloudCamera && m_presetAbility.bNames && row < kPresetRecords)
        PutName(m_presetNames[row], GetPresetName(row + 1, true));
    CPTZMgr::Instance()->UpdateState(this, StatePreset, row + 1);
    Information()->ShowInformationAtScreenRightBottom(tr("Delete preset success."), this, false, false, false);
}

void CPTZControlWnd::AddPTZPreset(const Livecore::FishEyePresetInfo& info)
{
    const int number = int(info.dwPresetIndex) + 1;
    if (!m_pPTZControl->FishEyeStream()->AddPreset(info)) {
        Information()->ShowInformationAtScreenRightBottom(
            tr("Preset") + QString::number(number) + QLatin1Char(' ') + tr("Saving failed."), this, false, false,
            false);
        return;
    }
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPreset;
    const std::size_t listed = std::min(m_vecFishEyePresets.size(), std::size_t(table->TopLevelItemCount()));
    for (std::size_t i = 0; i < listed; ++i) {
        if (m_vecFishEyePresets[i].dwPresetIndex == info.dwPresetIndex) {
            m_vecFishEyePresets[i] = info;
            return;
        }
    }
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, Number(number));
    table->SetText(row, 1, GetPresetName(number, true));
    m_vecFishEyePresets.push_back(info);
}

void CPTZControlWnd::MoveWndAtSuitedPos(QWidget* anchor, QWidget* wnd)
{
    if (!anchor || !wnd)
        return;
    const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
    QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int room = area.right() - (topLeft.x() + anchor->width() - 1);
    const int left = room < wnd->width() + 2 ? topLeft.x() - 2 - wnd->width() : topLeft.x() + anchor->width() + 2;
    wnd->move(left, topLeft.y());
}
