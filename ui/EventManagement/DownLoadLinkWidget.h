#pragma once

#include <memory>
#include <string>

#include <QList>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QStandardItemModel;

namespace CorvaGUIToolkit {
class CStandardItemModel;
}
namespace Ui {
class CDownLoadLinkWidget;
}

namespace ACC {

// The dialog in which the operator ticks the devices that linkage settings go
// to: a tree of groups holding device rows with check boxes. On confirming it
// hands back, in tree order, each ticked device's value under the role the
// caller names; with none it says so and stays open.
class CDownLoadLinkWidget : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDownLoadLinkWidget(QWidget* parent = nullptr);
    ~CDownLoadLinkWidget() override;

    // The model is not owned.
    void SetModel(CorvaGUIToolkit::CStandardItemModel* model);
    void ExpandAll();
    // Where the result goes once the dialog is accepted, and the role whose
    // values it holds; empties the list. Called before the dialog is run.
    void GetSelectedDevice(QList<std::string>& list, int role);
    // Clears the search text, unless the search box is hidden.
    void InitSelectedDeviceList(QStandardItemModel* model);
    void SetSearchWidgetHide();
    void SetOperateName(const QString& name);
    void SetHeaderHide(bool hide);
    void SetIndentation(int indentation);

private slots:
    void OnOkBtnClicked();

private:
    std::unique_ptr<Ui::CDownLoadLinkWidget> m_pUi;
    bool m_bSearchShown = true;
    QList<std::string>* m_pListSelected = nullptr;
    CorvaGUIToolkit::CStandardItemModel* m_pDeviceModel = nullptr;
    int m_iDataRole = 0;
};

}  // namespace ACC
