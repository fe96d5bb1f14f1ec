#include "ui/SystemOption/SystemOptionWidget/SysOptToolbarSettings.h"

#include <QPixmap>

#include "CorvaGUIToolkit/ToolIconView.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"

namespace Corvane {

namespace {

constexpr int kPreviewButtons = 8;  // positions 0 to 7; 8 to 11 are the playback tool bar's
const char kIconDir[] = ":/Corvane/ToolbarCfg/Images/Public/Control/Toolbar/";

struct ToolButton
{
    const char* name;
    const char* icon;  // the hidden icon; the shown one adds "_click"
};

const ToolButton kButtons[corvane::ToolbarStruct::kButtonCount] = {
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Stop Preview"), "cfg_stopsmall"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Snapshot"), "cfg_snapshotsmall"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Record"), "cfg_record"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "PTZ Control"), "cfg_ptz"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Talking"), "cfg_speech"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Digital Zoom"), "cfg_ezoom"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Playback"), "cfg_switch"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Config"), "cfg_remoteconfigure"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Snapshot"), "cfg_snapshotsmall"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Record"), "cfg_record"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Digital Zoom"), "cfg_ezoom"},
    {QT_TRANSLATE_NOOP("Corvane::CSysOptToolbarSettings", "Download"), "cfg_download"},
};

bool IsKnown(int type)
{
    return type >= 0 && type < corvane::ToolbarStruct::kButtonCount;
}

corvane::CToolbarConfig* ToolbarConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetToolbarConfig();
}

// The view's items stored from first position on; a type foreign to the tool
// bar keeps the position's own.
void StoreView(const CorvaGUIToolkit::CToolIconView& view, int first, int lastType, corvane::ToolbarStruct& layout)
{
    std::vector<int> types;
    std::vector<bool> shown;
    view.GetAllAddedToolType(types, shown);
    for (std::size_t i = 0; i < types.size() && first + i < corvane::ToolbarStruct::kButtonCount; ++i) {
        layout.bVisible[first + i] = shown[i];
        if (types[i] >= first && types[i] <= lastType)
            layout.iButtonID[first + i] = types[i];
    }
}

}  // namespace

CSysOptToolbarSettings::CSysOptToolbarSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    for (CorvaGUIToolkit::CToolIconView* view : {m_ui.m_pListWidgetPreview, m_ui.m_pListWidgetPlayback}) {
        view->setFixedSize(463, 156);
        view->setIconSize(QSize(62, 62));
        view->setSpacing(10);
        // Two rows of four named icons fill the fixed view without a scroll bar.
        view->setGridSize(QSize(104, 76));
        connect(view, &QListWidget::itemClicked, this, &CSysOptToolbarSettings::OnModifyToolIcon);
    }
    m_ui.m_pListWidgetPreview->SetDragDataType(QStringLiteral("Preview"));
    m_ui.m_pListWidgetPlayback->SetDragDataType(QStringLiteral("Playback"));
    if (!HasWritePermission())
        m_ui.pageToolbar->setEnabled(false);
}

QString CSysOptToolbarSettings::ToolTypeToString(int type)
{
    return IsKnown(type) ? tr(kButtons[type].name) : QString();
}

QString CSysOptToolbarSettings::GetIconPath(int type, bool shown)
{
    if (!IsKnown(type))
        return QString();
    return QLatin1String(kIconDir) + QLatin1String(kButtons[type].icon) +
           (shown ? QStringLiteral("_click.png") : QStringLiteral(".png"));
}

void CSysOptToolbarSettings::ReadViews()
{
    m_ui.m_pListWidgetPreview->GetAllAddedToolType(m_vecPreviewType, m_vecPreviewShown);
    m_ui.m_pListWidgetPlayback->GetAllAddedToolType(m_vecPlaybackType, m_vecPlaybackShown);
}

bool CSysOptToolbarSettings::Load()
{
    m_ui.m_pListWidgetPreview->clear();
    m_ui.m_pListWidgetPlayback->clear();
    const corvane::CToolbarConfig* config = ToolbarConfig();
    if (!config)
        return false;
    const corvane::ToolbarStruct layout = config->GetToolbarStruct();
    for (int i = 0; i < corvane::ToolbarStruct::kButtonCount; ++i) {
        const int type = layout.iButtonID[i];
        const bool shown = layout.bVisible[i];
        CorvaGUIToolkit::CToolIconView* view =
            i < kPreviewButtons ? m_ui.m_pListWidgetPreview : m_ui.m_pListWidgetPlayback;
        view->AddToolIcon(QPixmap(GetIconPath(type, shown)), ToolTypeToString(type), type, shown);
    }
    ReadViews();
    return true;
}

bool CSysOptToolbarSettings::IsChanged() const
{
    std::vector<int> previewTypes;
    std::vector<bool> previewShown;
    std::vector<int> playbackTypes;
    std::vector<bool> playbackShown;
    m_ui.m_pListWidgetPreview->GetAllAddedToolType(previewTypes, previewShown);
    m_ui.m_pListWidgetPlayback->GetAllAddedToolType(playbackTypes, playbackShown);
    return previewTypes != m_vecPreviewType || previewShown != m_vecPreviewShown ||
           playbackTypes != m_vecPlaybackType || playbackShown != m_vecPlaybackShown;
}

bool CSysOptToolbarSettings::Save(SavedResult& result)
{
    corvane::CToolbarConfig* config = ToolbarConfig();
    if (!config)
        return false;
    corvane::ToolbarStruct layout;  // the default order and visibility
    StoreView(*m_ui.m_pListWidgetPreview, 0, kPreviewButtons - 1, layout);
    StoreView(*m_ui.m_pListWidgetPlayback, kPreviewButtons, corvane::ToolbarStruct::kButtonCount - 1, layout);
    config->SetToolbarStruct(layout);
    ReadViews();
    config->Save();
    result.iResult = 1;
    return true;
}

void CSysOptToolbarSettings::OnModifyToolIcon(QListWidgetItem* item)
{
    if (!item)
        return;
    const bool shown = !item->data(CorvaGUIToolkit::CToolIconView::kToolShownRole).toBool();
    const int type = item->data(CorvaGUIToolkit::CToolIconView::kToolTypeRole).toInt();
    CorvaGUIToolkit::CToolIconView* view =
        type >= kPreviewButtons ? m_ui.m_pListWidgetPlayback : m_ui.m_pListWidgetPreview;
    view->EditToolIcon(QPixmap(GetIconPath(type, shown)), type, shown);
}

}  // namespace Corvane
