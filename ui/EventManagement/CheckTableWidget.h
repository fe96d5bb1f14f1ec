#pragma once

#include "CorvaGUIToolkit/TableWidget.h"

// The check-box table of the event pages' linkage lists: one column whose
// rows carry a check box, under a header box that checks or unchecks them
// all. With a limit set, no more than that many rows stay checked: the first
// ones from the top win, and the operator is told when more were checked.
class CCheckTableWidget : public CorvaGUIToolkit::CTableWidget
{
    Q_OBJECT

public:
    explicit CCheckTableWidget(QWidget* parent);
    ~CCheckTableWidget() override;

    // Unchecks column 0 of every top-level row.
    void ClearCheckState();
    // Switches the table to limit mode with num rows at most; a negative
    // number is refused.
    void SetMaxCheckedNum(int num);
    int GetMaxCheckedNum() const { return m_iMaxCheckedNum; }
    // With rows above 0 the table stands at least as tall as its heading and
    // its first that many rows that are not hidden, as rows come and go.
    void SetLeastShownRows(int rows);
    QSize minimumSizeHint() const override;

private slots:
    void OnModelDataChanged(QModelIndex topleftIndex, QModelIndex rightbottom);
    void OnHeadClicked(Qt::CheckState checkState);

private:
    bool IsRowChecked(int row) const;

    int m_iMaxCheckedNum = -1;
    int m_iLeastShownRows = 0;
};

// The client-action table: a second column holding a widget per row (the
// alarm-sound choice of the first row).
class CCheckTableWidgetEx : public CCheckTableWidget
{
    Q_OBJECT

public:
    explicit CCheckTableWidgetEx(QWidget* parent);
    ~CCheckTableWidgetEx() override;

    // The width the table asks for where the window has room: both columns
    // whole. Its minimum width stays what it needs at least.
    void SetPreferredWidth(int width);
    QSize sizeHint() const override;

private:
    int m_iPreferredWidth = 0;
};
