#pragma once

#include <QPointer>
#include <QSize>

#include "CorvaGUIToolkit/ComboBox.h"

class QAbstractItemModel;

namespace CorvaGUIToolkit {

class CFilterViewContainer;

// A combo box whose popup is a view container of its owner's (a tree, say)
// over a location model of its own; the combo box's item list only shows the
// choice the owner writes into it.
class CLocationComboBox : public CComboBox
{
    Q_OBJECT

public:
    CLocationComboBox(QWidget* parent = nullptr, bool editable = false);

    // The popup shown in place of the item list; the owner gives it a parent.
    void SetViewContainer(CFilterViewContainer* container);
    CFilterViewContainer* GetViewContainer() const;
    // Width -1 follows the combo box's width.
    void SetViewSize(int width, int height);
    // Shown by the popup's view; not owned.
    virtual void SetLocationModel(QAbstractItemModel* model);
    QAbstractItemModel* LocationModel() const { return m_pLocationModel; }

    void showPopup() override;
    void hidePopup() override;

private:
    QPointer<CFilterViewContainer> m_pContainer;
    QPointer<QAbstractItemModel> m_pLocationModel;
    QSize m_sizeView{-1, 300};
};

}  // namespace CorvaGUIToolkit
