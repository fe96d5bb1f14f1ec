#include "ui/EventManagement/ClientActionRows.h"

#include <algorithm>
#include <list>

#include <QComboBox>
#include <QString>
#include <QStringList>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/FormTextFit.h"
#include "ui/Public/PublicWidget/NameListWidth.h"

namespace Corvane {

namespace {

// At least this much of a sound's name stays in view.
constexpr int kLeastSoundCharacters = 4;

}  // namespace

bool HasEMapPlugin()
{
    return Foundry::CSingleton<corvane::CPluginManager>::Instance()->FindAppPlugin("CartaPlugin") != nullptr;
}

bool SupportsMonitorWarning()
{
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller)
        return false;
    std::list<corvane::Device::DeviceCategory> types;
    controller->GetSupportDeviceTypeList(types);
    // 4, the cascading server, has no name of its own in the client's categories.
    return std::any_of(types.begin(), types.end(), [](corvane::Device::DeviceCategory type) {
        return type == corvane::Device::DecodeDevice || static_cast<int>(type) == 4;
    });
}

void ShowEMapRow(CorvaGUIToolkit::CTableWidget& table, int row, bool eMap)
{
    if (table.TopLevelItemCount() > row)
        table.setRowHidden(row, table.rootIndex(), !eMap);
}

void AddUncheckedRows(CorvaGUIToolkit::CTableWidget& table, const QStringList& texts)
{
    for (const QString& text : texts) {
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, text);
        table.SetCheckState(row, 0, false);
    }
}

bool AddMonitorRow(CorvaGUIToolkit::CTableWidget& table, int rows, const QString& text)
{
    if (table.TopLevelItemCount() == rows) {
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, text);
        table.SetCheckState(row, 0, false);
    }
    return table.TopLevelItemCount() > rows;
}

void PlaceSoundChoice(CCheckTableWidgetEx& table, QComboBox& sound)
{
    LetNamesShareTheWidth(sound, kLeastSoundCharacters);
    table.SetItemWidget(0, 1, &sound);
    const auto refit = [&table] { FitClientActionTable(table); };
    QAbstractItemModel* names = sound.model();
    QObject::disconnect(names, nullptr, &table, nullptr);  // placed again: follow the list once
    QObject::connect(names, &QAbstractItemModel::rowsInserted, &table, refit);
    QObject::connect(names, &QAbstractItemModel::rowsRemoved, &table, refit);
    QObject::connect(names, &QAbstractItemModel::modelReset, &table, refit);
}

}  // namespace Corvane
