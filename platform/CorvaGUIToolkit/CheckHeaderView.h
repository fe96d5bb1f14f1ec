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
    // The captions of checkable sections break at their spaces onto a second
    // line where the section is narrower than the caption on one line; such a
    // section then asks for no more than its caption on two lines.
    void SetWrapsCaptions(bool wrap);
    // The width a section needs to show its caption on one line.
    int OneLineSectionSize(int logicalIndex) const;

protected:
    // A click on a checkable section: toggles the model's header check state.
    virtual void CheckBoxClicked(int logicalIndex);
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool WrapsCaption(int logicalIndex) const;
    // The caption as the section shows it at the given width: on one line, or
    // broken at the space that lets it fit.
    QString ShownCaption(int logicalIndex, int width) const;
    // The section size that the given caption text needs in the style.
    QSize CaptionSize(int logicalIndex, const QString& text) const;
    void OnSectionResized(int logicalIndex, int oldSize, int newSize);

    bool m_bWrapsCaptions = false;
};

}  // namespace CorvaGUIToolkit
