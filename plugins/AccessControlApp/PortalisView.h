#pragma once

#include <QMap>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace AccessControlApp {

// The access-control and video-intercom page over the site's hosts: a bar
// that chooses one of its views (persons, access rights, video intercom),
// the scene the operator works in, and the chosen view. A wizard that embeds
// the page chooses the views itself, so the bar is hidden meanwhile. GUI thread.
class CPortalisView : public QWidget
{
    Q_OBJECT

public:
    enum View
    {
        PersonView = 0,
        AccessView = 2,
        IntercomView = 4,
    };
    enum Scene
    {
        IntercomScene = 1,
        DoorAccessScene = 2,
    };

    explicit CPortalisView(QWidget* parent = nullptr);

    // False, changing nothing, for a view the page does not have.
    bool ShowView(int view);
    void SetEmbedded(bool embedded);
    // The video-intercom scene while the site has intercom stations, until the operator chooses.
    int GetScene() const;

private:
    void FillTables();
    void AddView(int view, const QString& name, const QString& description);

    QWidget* m_pViewBar = nullptr;
    QButtonGroup* m_pViewButtons = nullptr;
    QComboBox* m_pSceneBox = nullptr;
    QLabel* m_pViewTitle = nullptr;
    QLabel* m_pViewHint = nullptr;
    QStackedWidget* m_pViews = nullptr;
    QMap<int, QWidget*> m_mapViews;
};

}  // namespace AccessControlApp
