#include "CorvaGUIToolkit/CustomLayoutEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/LayoutElementConfig.h"
#include "CorvaGUIToolkit/LayoutPreview.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

namespace {

const QSize kEditorPreviewSize(120, 90);

QSpinBox* NewGridSpinBox(const QString& objectName, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(objectName);
    spin->setRange(1, CLayoutElementConfig::kMaxGridSide);
    return spin;
}

QPushButton* NewEditorButton(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

}  // namespace

CCustomLayoutEdit::CCustomLayoutEdit(CWidgetLayoutMgr* layoutMgr, QWidget* parent)
    : CBaseDialog(parent), m_pLayoutMgr(layoutMgr)
{
    // Hosts may take the change signal across threads or into a signal spy.
    qRegisterMetaType<ConfigChangedType>();
    qRegisterMetaType<struSplitTypeData::SplitType>();
    setObjectName(QStringLiteral("CCustomLayoutEdit"));
    SetTitle(tr("Custom Window Division"));
    SetCloseBtnVisible(true);
    BuildForm();
    if (!m_pLayoutMgr) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "The custom layout editor has no layout manager; nothing can be edited.");
        GetSetUpUiWidget()->setEnabled(false);
        return;
    }
    m_pLayoutMgr->ReLoadCustomLayout(CustomFile());
    FillList(struSplitTypeData::SplitNone);
}

void CCustomLayoutEdit::BuildForm()
{
    QWidget* area = GetSetUpUiWidget();
    m_pListLayouts = new QListWidget(area);
    m_pListLayouts->setObjectName(QStringLiteral("m_pListLayouts"));
    m_pEditName = new QLineEdit(area);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    m_pSpinRows = NewGridSpinBox(QStringLiteral("m_pSpinRows"), area);
    m_pSpinColumns = NewGridSpinBox(QStringLiteral("m_pSpinColumns"), area);
    m_pLabelPreview = new QLabel(area);
    m_pLabelPreview->setObjectName(QStringLiteral("m_pLabelPreview"));
    m_pLabelPreview->setFixedSize(kEditorPreviewSize);
    m_pChkApply = new QCheckBox(tr("Apply to the windows in use"), area);
    m_pChkApply->setObjectName(QStringLiteral("m_pChkApply"));
    m_pChkApply->setChecked(true);
    m_pLabelResult = new QLabel(area);
    m_pLabelResult->setObjectName(QStringLiteral("m_pLabelResult"));
    m_pBtnAdd = NewEditorButton(QStringLiteral("m_pBtnAdd"), tr("Add"), area);
    m_pBtnSave = NewEditorButton(QStringLiteral("m_pBtnSave"), tr("Save"), area);
    m_pBtnDelete = NewEditorButton(QStringLiteral("m_pBtnDelete"), tr("Delete"), area);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Name") + QLatin1Char(':'), m_pEditName);
    fields->addRow(tr("Rows") + QLatin1Char(':'), m_pSpinRows);
    fields->addRow(tr("Columns") + QLatin1Char(':'), m_pSpinColumns);
    fields->addRow(m_pLabelPreview);
    fields->addRow(m_pChkApply);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnAdd);
    buttons->addWidget(m_pBtnSave);
    buttons->addWidget(m_pBtnDelete);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(m_pLabelResult);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* row = new QHBoxLayout(area);
    row->addWidget(m_pListLayouts);
    row->addLayout(right);

    connect(m_pListLayouts, &QListWidget::currentRowChanged, this, &CCustomLayoutEdit::OnCurrentRowChanged);
    connect(m_pSpinRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &CCustomLayoutEdit::OnGridChanged);
    connect(m_pSpinColumns, QOverload<int>::of(&QSpinBox::valueChanged), this, &CCustomLayoutEdit::OnGridChanged);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &CCustomLayoutEdit::OnAddClicked);
    connect(m_pBtnSave, &QPushButton::clicked, this, &CCustomLayoutEdit::OnSaveClicked);
    connect(m_pBtnDelete, &QPushButton::clicked, this, &CCustomLayoutEdit::OnDeleteClicked);
}

QString CCustomLayoutEdit::CustomFile() const
{
    const QString file = m_pLayoutMgr->GetCustomLayoutFile();
    return file.isEmpty() ? GetTargetPathFile(CWidgetLayoutMgr::kCustomLayoutFile) : file;
}

struSplitTypeData::SplitType CCustomLayoutEdit::GetCurrentType() const
{
    const QListWidgetItem* item = m_pListLayouts->currentItem();
    return item ? struSplitTypeData::SplitType(item->data(Qt::UserRole).toInt()) : struSplitTypeData::SplitNone;
}

void CCustomLayoutEdit::FillList(struSplitTypeData::SplitType select)
{
    QVector<struSplitTypeData::SplitType> types;
    m_pLayoutMgr->GetCustomLayoutType(types);
    const QSignalBlocker blocker(m_pListLayouts);
    m_pListLayouts->clear();
    int selectRow = 0;
    for (struSplitTypeData::SplitType type : types) {
        const QString name = m_pLayoutMgr->GetLayoutConfig(type)->GetName();
        auto* item = new QListWidgetItem(name.isEmpty() ? QString::number(int(type)) : name, m_pListLayouts);
        item->setData(Qt::UserRole, int(type));
        if (type == select)
            selectRow = m_pListLayouts->count() - 1;
    }
    m_pListLayouts->setCurrentRow(types.isEmpty() ? -1 : selectRow);
    OnCurrentRowChanged(m_pListLayouts->currentRow());
}

void CCustomLayoutEdit::OnCurrentRowChanged(int row)
{
    const CLayoutElementConfig* layout = row < 0 ? nullptr : m_pLayoutMgr->GetLayoutConfig(GetCurrentType());
    for (QWidget* field :
         {static_cast<QWidget*>(m_pBtnSave), static_cast<QWidget*>(m_pBtnDelete), static_cast<QWidget*>(m_pEditName),
          static_cast<QWidget*>(m_pSpinRows), static_cast<QWidget*>(m_pSpinColumns)})
        field->setEnabled(layout != nullptr);
    const QSignalBlocker rowsBlocker(m_pSpinRows);
    const QSignalBlocker columnsBlocker(m_pSpinColumns);
    m_pEditName->setText(layout ? layout->GetName() : QString());
    m_pSpinRows->setValue(layout ? layout->GetRowCount() : 1);
    m_pSpinColumns->setValue(layout ? layout->GetColumnCount() : 1);
    ShowPreview(layout ? *layout : EditedLayout());
}

void CCustomLayoutEdit::OnGridChanged()
{
    ShowPreview(EditedLayout());
}

CLayoutElementConfig CCustomLayoutEdit::EditedLayout() const
{
    CLayoutElementConfig layout(GetCurrentType(), m_pSpinRows->value(), m_pSpinColumns->value());
    layout.SetName(m_pEditName->text().trimmed());
    return layout;
}

void CCustomLayoutEdit::ShowPreview(const CLayoutElementConfig& layout)
{
    m_pLabelPreview->setPixmap(DrawLayoutPreview(layout, kEditorPreviewSize));
}

void CCustomLayoutEdit::ShowResult(const QString& text)
{
    m_pLabelResult->setText(text);
}

struSplitTypeData::SplitType CCustomLayoutEdit::FreeType() const
{
    for (int type = struSplitTypeData::SplitCustomFirst; type <= struSplitTypeData::SplitCustomLast; ++type) {
        if (!m_pLayoutMgr->GetLayoutConfig(struSplitTypeData::SplitType(type)))
            return struSplitTypeData::SplitType(type);
    }
    return struSplitTypeData::SplitNone;
}

void CCustomLayoutEdit::OnAddClicked()
{
    const struSplitTypeData::SplitType type = FreeType();
    if (type == struSplitTypeData::SplitNone) {
        ShowResult(tr("No more custom window divisions can be added."));
        return;
    }
    CLayoutElementConfig layout(type, 2, 2);
    layout.SetName(tr("Custom %1").arg(type - struSplitTypeData::SplitCustom));
    if (!m_pLayoutMgr->SaveCustomLayout(layout, CustomFile())) {
        ShowResult(tr("Saving failed."));
        return;
    }
    ShowResult(QString());
    FillList(type);
    emit SignalConfigChanged(ConfigAdded, type, m_pChkApply->isChecked());
}

void CCustomLayoutEdit::OnSaveClicked()
{
    const struSplitTypeData::SplitType type = GetCurrentType();
    if (type == struSplitTypeData::SplitNone)
        return;
    if (!m_pLayoutMgr->SaveCustomLayout(EditedLayout(), CustomFile())) {
        ShowResult(tr("Saving failed."));
        return;
    }
    ShowResult(tr("Saved."));
    FillList(type);
    emit SignalConfigChanged(ConfigModified, type, m_pChkApply->isChecked());
}

void CCustomLayoutEdit::OnDeleteClicked()
{
    const struSplitTypeData::SplitType type = GetCurrentType();
    if (type == struSplitTypeData::SplitNone)
        return;
    if (!m_pLayoutMgr->RemoveCustomLayout(type, CustomFile())) {
        ShowResult(tr("Deleting failed."));
        return;
    }
    ShowResult(QString());
    FillList(struSplitTypeData::SplitNone);
    emit SignalConfigChanged(ConfigDeleted, type, m_pChkApply->isChecked());
}

}  // namespace CorvaGUIToolkit
