#pragma once

// The custom layout editor: the operator's custom window layouts of a layout
// manager, each an even grid of rows and columns, added, changed and deleted
// in the custom layout file. Every stored change is announced, with whether
// hosts showing that layout should follow it.
#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/SplitTypeData.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace CorvaGUIToolkit {

class CLayoutElementConfig;
class CWidgetLayoutMgr;

class CCustomLayoutEdit : public CBaseDialog
{
    Q_OBJECT

public:
    enum ConfigChangedType
    {
        ConfigAdded = 0,
        ConfigModified = 1,
        ConfigDeleted = 2,
    };
    Q_ENUM(ConfigChangedType)

    // The layout manager stays the caller's; its custom layout file is edited.
    CCustomLayoutEdit(CWidgetLayoutMgr* layoutMgr, QWidget* parent = nullptr);

    // The custom layout being edited, SplitNone when the list is empty.
    struSplitTypeData::SplitType GetCurrentType() const;

signals:
    void SignalConfigChanged(CorvaGUIToolkit::CCustomLayoutEdit::ConfigChangedType enumType,
                             CorvaGUIToolkit::struSplitTypeData::SplitType enumSplitType, bool bApply);

public slots:
    void OnAddClicked();
    void OnSaveClicked();
    void OnDeleteClicked();

private slots:
    void OnCurrentRowChanged(int row);
    void OnGridChanged();

private:
    void BuildForm();
    QString CustomFile() const;
    void FillList(struSplitTypeData::SplitType select);
    // The first configurable type no custom layout uses; SplitNone when all are used.
    struSplitTypeData::SplitType FreeType() const;
    CLayoutElementConfig EditedLayout() const;
    void ShowPreview(const CLayoutElementConfig& layout);
    void ShowResult(const QString& text);

    CWidgetLayoutMgr* m_pLayoutMgr = nullptr;
    QListWidget* m_pListLayouts = nullptr;
    QLineEdit* m_pEditName = nullptr;
    QSpinBox* m_pSpinRows = nullptr;
    QSpinBox* m_pSpinColumns = nullptr;
    QLabel* m_pLabelPreview = nullptr;
    QLabel* m_pLabelResult = nullptr;
    QCheckBox* m_pChkApply = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    QPushButton* m_pBtnSave = nullptr;
    QPushButton* m_pBtnDelete = nullptr;
};

}  // namespace CorvaGUIToolkit
