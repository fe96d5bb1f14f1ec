// A layout plug-in library for the layout manager's tests, built in variants
// (ui/CMakeLists.txt): TEST_LAYOUT_KEY is the layout name it offers, and
// with TEST_LAYOUT_COMPLETE 0 it hands out no title and no tab-scene layout.
// The file is not named .cpp so that the test executable does not compile it.
#include <QObject>
#include <QStringList>

#include "ui/CorvaApplication/IClientControlPanelAPI.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/IClientTabSceneAPI.h"
#include "ui/CorvaApplication/IClientTitleAPI.h"
#include "ui/CorvaApplication/ILayoutPlugin.h"

namespace {

class MainWindowLayout : public Corvane::IClientMainWindowAPI
{
public:
    void LayoutMainWindow(QWidget*, const QMap<int, QWidget*>&, SystemType) override {}
    void LayoutAuxiliaryWindow(QWidget*, const QMap<int, QWidget*>&) override {}
};

class TitleLayout : public Corvane::IClientTitleAPI
{
public:
    void SetTitleMenus(const QMap<int, QMenu*>&) override {}
    void ShowTitleMenus(const QList<int>&) override {}
    void LayoutMainTitle(QWidget*, const QMap<int, QWidget*>&) override {}
    void LayoutAuxiliaryTitle(QWidget*, const QMap<int, QWidget*>&) override {}
};

class TabSceneLayout : public Corvane::IClientTabSceneAPI
{
public:
    int GetTabStyle() const override { return 1; }
    int GetTabBarOrientation() const override { return 2; }
};

class ControlPanelLayout : public Corvane::IClientControlPanelAPI
{
public:
    QWidget* GetOperatorView() override { return nullptr; }
    void InitUi() override {}
    void Close() override {}
    void SetControlPanelManager(Corvane::IControlPanelManager*) override {}
};

}  // namespace

class TestLayoutPlugin : public QObject, public Corvane::ILayoutPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVANE_LAYOUT_PLUGIN_IID)
    Q_INTERFACES(Corvane::ILayoutPlugin)

public:
    QStringList keys() const override { return {QStringLiteral(TEST_LAYOUT_KEY)}; }
    Corvane::IClientMainWindowAPI* GetClientMainWindowAPI() override { return &m_mainWindow; }
    Corvane::IClientTitleAPI* GetClientTitleAPI() override { return TEST_LAYOUT_COMPLETE ? &m_title : nullptr; }
    Corvane::IClientTabSceneAPI* GetClientTabSceneAPI() override
    {
        return TEST_LAYOUT_COMPLETE ? &m_tabScene : nullptr;
    }
    Corvane::IClientControlPanelAPI* GetClientControlPanelAPI() override { return &m_controlPanel; }

private:
    MainWindowLayout m_mainWindow;
    TitleLayout m_title;
    TabSceneLayout m_tabScene;
    ControlPanelLayout m_controlPanel;
};

#include "TestLayoutPlugin.moc"
