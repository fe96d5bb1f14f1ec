#pragma once

#include <QHeaderView>

namespace CorvaGUIToolkit {

// A header that draws a check box in every section whose role 386
// (HeaderCheckableRole) is true, showing the section's check state; a click on
// such a section checks or unchecks it through the model (which ties it to the rows).
class CCheckHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CCheckHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool IsSectionCheckable(int logicalIndex) const;
    // Where the check box of a section lying in rect is drawn.
    QRect CheckBoxRect(const QRect& sectionRect) const;
    // The state the section's box shows: the model's header check state.
    virtual Qt::CheckState SectionCheckState(int logicalIndex) const;

protected:
    // A click on a checkable section: toggles the model's header check state.
    virtual void CheckBoxClicked(int logicalIndex);
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace CorvaGUIToolkit
