#pragma once

#include <memory>

#include <QStringList>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QAbstractItemModel;

namespace Ui {
class CopytoDlg;
}

// Which of the three settings groups the user chose to copy.
struct CopyItemChecks
{
    bool bItem1 = false;
    bool bItem2 = false;
    bool bItem3 = false;
};

// "Copy Settings to": the user ticks the target resources in a checkable
// tree of the caller's and, where the caller offers them, up to three groups
// of settings to copy. The caller reads the ticked targets from its own model
// after an accepted run; the dialog never owns the model.
class CCopytoDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CCopytoDlg(const QString& sourceName, QWidget* parent = nullptr);
    ~CCopytoDlg() override;

    // Null is ignored: the tree keeps its model.
    void SetCopyTreeModel(QAbstractItemModel* model);
    // One box per text, at most three; no text hides the settings part.
    void SetCopyItemTexts(const QStringList& texts);
    void HideCopyItems();
    // The boxes' states, shown or not.
    CopyItemChecks GetCopyItems() const;

private slots:
    void OnClickedConfirmBtn();

private:
    std::unique_ptr<Ui::CopytoDlg> m_pUi;
};
