#pragma once

// The split chooser: a small pop-up under a host's split button with one
// button per window layout of the layout manager (the offered standard ones,
// then the operator's custom ones) and a button that opens the custom layout
// editor. A click on a layout button emits its split type and closes the
// pop-up. Layouts needing more windows than the host has are hidden, or
// shown disabled when the host asks so.
#include <QFrame>
#include <QVector>

#include "CorvaGUIToolkit/SplitTypeData.h"

class QGridLayout;
class QToolButton;

namespace CorvaGUIToolkit {

class CWidgetLayoutMgr;

class CSelectCutNum : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kButtonsPerRow = 4;

    // The layout manager stays the caller's; parent is the button the chooser belongs to.
    CSelectCutNum(CWidgetLayoutMgr* layoutMgr, QWidget* parent);

    // The split types of the chooser's layouts in button order, custom ones last.
    void GetSupportSplitType(QVector<struSplitTypeData::SplitType>& types) const;
    // Layouts with more windows than maxWndNum are hidden, or shown disabled
    // with showDisabled.
    void SetMaxWndNum(int maxWndNum, bool showDisabled);
    int GetMaxWndNum() const { return m_iMaxWndNum; }
    // Rebuilds the buttons from the layout manager's current layouts.
    void UpdatetCustomLayoutBtns();

signals:
    void SignalClickedBtn(int iSplitType);
    void SignalClickedEditCustomBtn();

private:
    void RebuildButtons();
    QToolButton* AddLayoutButton(struSplitTypeData::SplitType type, int position);
    void UpdateButtonStates();

    CWidgetLayoutMgr* m_pLayoutMgr = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QToolButton* m_pBtnEditCustom = nullptr;
    QVector<QToolButton*> m_vecButtons;
    int m_iMaxWndNum = 64;
    bool m_bShowDisabled = false;
};

}  // namespace CorvaGUIToolkit
