#include "CorvaPlayWindow/ui/Playback/PlaybackEditTag.h"

#include <QPushButton>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TagEditDialog.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/BaseTagFileModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui_PlaybackEditTag.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kTimeColumn = 2;
constexpr int kNameColumn = 1;

Dataloom::CInformationMgr& Information()
{
    return *CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

}  // namespace

CPlaybackEditTag::CPlaybackEditTag(CSearchLabelFileController* pLabels, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pForm(std::make_unique<Ui_CPlaybackEditTagClass>()), m_pLabels(pLabels)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();
    m_pModel = new CEditTagFileModel(pLabels, m_pForm->m_pViewLog);
    m_pForm->m_pViewLog->setModel(m_pModel);
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        m_pForm->m_pViewLog->setColumnWidth(
            column, m_pModel->headerData(column, Qt::Horizontal, CorvaGUIToolkit::ColumnWidthRole).toInt());
    resize(650, 600);
    OnUpdateTitle();
    connect(m_pForm->m_pViewLog, &CorvaGUIToolkit::CTableView::SignalClicked, this, &CPlaybackEditTag::OnClickAction);
    if (pLabels) {
        connect(pLabels, &CAbstractSearchFileController::SignalSearchFileStart, this,
                &CPlaybackEditTag::OnUpdateTitle);
        connect(pLabels, &CAbstractSearchFileController::SignalClearSearch, this, &CPlaybackEditTag::OnUpdateTitle);
    }
}

CPlaybackEditTag::~CPlaybackEditTag() = default;

void CPlaybackEditTag::OnUpdateTitle()
{
    QString name;
    if (m_pLabels && m_pLabels->GetCamera()) {
        name = CorvaGUIToolkit::ConvertToUnicode(m_pLabels->GetCamera()->GetCameraName());
        m_strCameraName = name;
    }
    SetTitle(tr("Edit Tag") + (name.isEmpty() ? QString() : "(" + name + ")"));
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& miIndex)
{
    if (!miIndex.isValid())
        return;
    const int type =
        m_pModel->headerData(miIndex.column(), Qt::Horizontal, CorvaGUIToolkit::ColumnTypeRole).toInt();
    switch (type) {
    case CBaseFileModel::Edit: {
        CorvaGUIToolkit::CTagEditDialog input(this);
        input.SetTagTime(m_pModel->index(miIndex.row(), kTimeColumn).data().toString());
        input.SetInputText(m_pModel->index(miIndex.row(), kNameColumn).data().toString());
        connect(&input, &CorvaGUIToolkit::CTagEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnModifyName);
        input.exec();
        break;
    }
    case CBaseFileModel::Delete:
        DeleteTag(miIndex.row());
        break;
    case CBaseFileModel::Locating:
        emit SignalSetPlaybackTime(static_cast<time_t>(
            static_cast<std::uint32_t>(miIndex.data(CorvaGUIToolkit::LocatingTimeRole).toLongLong())));
        break;
    default:
        break;
    }
}

void CPlaybackEditTag::DeleteTag(int row)
{
    Tell(m_pModel->DeleteLabel(static_cast<unsigned int>(row)), QT_TR_NOOP("delete label successful."),
         QT_TR_NOOP("delete label failed!"));
}

void CPlaybackEditTag::OnModifyName(const QString& /*strTagTime*/, const QString& strTagName)
{
    const int row = m_pForm->m_pViewLog->currentIndex().row();
    const std::string name = CorvaGUIToolkit::ConvertFromUnicode(strTagName).c_str();
    Tell(row >= 0 && m_pModel->ModifyLabelName(static_cast<unsigned int>(row), name),
         QT_TR_NOOP("modify label successful."), QT_TR_NOOP("modify label failed!"));
}

void CPlaybackEditTag::Tell(bool bDone, const char* done, const char* failed)
{
    if (bDone) {
        Information().ShowInformationAtScreenRightBottom(m_strCameraName + " " + tr(done), this, false, false, false);
        return;
    }
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const QString error = controller ? controller->GetErrorInfo() : QString();
    Information().ShowLastErrorInfo(error, m_strCameraName, tr(failed), this);
}

}  // namespace CorvaPlayWindow
