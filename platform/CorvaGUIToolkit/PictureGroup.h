#pragma once

#include <QList>
#include <QMap>
#include <QScrollArea>
#include <QString>
#include <QStringList>

class QVBoxLayout;

namespace CorvaGUIToolkit {

class CPicBaseLabel;
class CPicLabelList;

// A button that every group's title bar carries.
struct tagTitleBtnInfo
{
    int iID = 0;
    QString strText;
    QString strToolTip;
    QString strIcon;
    bool bShow = true;
};

// Groups of thumbnails one below the other, each under a title bar with a
// fold button, its title and the title buttons; the thumbnails of a group
// wrap to the width. Groups are named by the identifier AddPicGroup gives,
// counted from 1. One thumbnail is selected by a click, more with Ctrl.
class CPictureGroup : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr unsigned int kNoGroup = 0xFFFFFFFFu;

    explicit CPictureGroup(QWidget* parent = nullptr);
    ~CPictureGroup() override;

    // The title bar's height, a thumbnail's size and the space between thumbnails.
    void Init(int titleHeight, int picWidth, int picHeight, int spacing);
    // Given once; every group made later carries them.
    void AddButtoninTitle(const QList<tagTitleBtnInfo>& buttons);
    // One thumbnail per path, in order; kNoGroup when none can be made.
    unsigned int AddPicGroup(const QString& title, const QStringList& paths);
    // Keeps the thumbnails in place and gives them the paths, adding or
    // removing at the end; false for an unknown group.
    bool ModifyPicGroup(unsigned int id, const QString& title, const QStringList& paths);
    bool DelPicGroup(unsigned int id);
    // That group alone; 0 shows them all.
    void ShowCurGroup(unsigned int id);
    bool GetPicListbyLsh(unsigned int id, CPicLabelList** list) const;
    // Per group, in ascending identifier, the numbers of its selected thumbnails.
    bool GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* selected) const;
    bool GetSelectedPics(QList<CPicBaseLabel*>* selected) const;
    // Enables the title button in that group, or in every group for 0.
    void UpdateTitleBtn(int buttonID, bool enabled, unsigned int id);
    void FoldAllPicList();
    void ExpandAllPicList();
    int GroupCount() const { return m_mapGroups.size(); }
    QString GroupTitle(unsigned int id) const;
    bool IsGroupShown(unsigned int id) const;

signals:
    void SignalTitleBtnClicked(int iButtonID, unsigned int uGroupID);
    void SignalPicDbClicked(unsigned int uPicLsh);

public slots:
    // The selection moves on to the thumbnail after the last selected one.
    void OnMoveToNext();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class CGroupFrame;

    CPicBaseLabel* MakeLabel(unsigned int number, const QString& path);
    void OnLabelPressed(CPicBaseLabel* label, Qt::KeyboardModifiers modifiers);
    void ClearSelection();
    QList<CPicBaseLabel*> AllLabels() const;
    int Columns() const;

    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QMap<unsigned int, CGroupFrame*> m_mapGroups;
    QList<tagTitleBtnInfo> m_listButtons;
    unsigned int m_uNextGroup = 1;
    unsigned int m_uNextLsh = 1;
    int m_iTitleHeight = 28;
    QSize m_picSize{95, 75};
    int m_iSpacing = 0;
};

}  // namespace CorvaGUIToolkit
