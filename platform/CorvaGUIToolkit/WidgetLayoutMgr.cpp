#include "CorvaGUIToolkit/WidgetLayoutMgr.h"

#include <algorithm>

#include <QFileInfo>
#include <QGridLayout>
#include <QWidget>

#include "CorvaGUIToolkit/WidgetLayoutFile.h"
#include "CorvaGUIToolkit/XmlFile.h"
#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

namespace {

const char kLayoutLogger[] = "CorvaGUIToolkit";

CLayoutElementConfig NotOfferedLayout(CLayoutElementConfig layout)
{
    layout.SetOffered(false);
    return layout;
}

const CLayoutElementConfig* FindLayoutOfType(const QVector<CLayoutElementConfig>& layouts,
                                             struSplitTypeData::SplitType type)
{
    const auto found = std::find_if(layouts.begin(), layouts.end(),
                                    [type](const CLayoutElementConfig& layout) { return layout.GetType() == type; });
    return found == layouts.end() ? nullptr : &*found;
}

// Replaces the layout of the same type in place, or appends it.
void PutLayoutOfType(QVector<CLayoutElementConfig>& layouts, const CLayoutElementConfig& layout)
{
    for (CLayoutElementConfig& present : layouts) {
        if (present.GetType() == layout.GetType()) {
            present = layout;
            return;
        }
    }
    layouts.append(layout);
}

// The layouts a file may hold: the standard file no custom type, the custom
// file only custom types.
QVector<CLayoutElementConfig> AcceptedFileLayouts(const WidgetLayoutFile::Content& content, const QString& path,
                                                  bool custom)
{
    for (const QString& reason : content.skipped)
        FOUNDRY_LOG_ERROR(kLayoutLogger, "Layout file '%s': %s; the layout is left out.", qUtf8Printable(path),
                          qUtf8Printable(reason));
    QVector<CLayoutElementConfig> accepted;
    for (const CLayoutElementConfig& layout : content.layouts) {
        if (IsCustomSplitType(layout.GetType()) != custom) {
            FOUNDRY_LOG_ERROR(kLayoutLogger, "Layout file '%s': layout type %d does not belong in it; left out.",
                              qUtf8Printable(path), int(layout.GetType()));
            continue;
        }
        PutLayoutOfType(accepted, layout);
    }
    return accepted;
}

}  // namespace

const QString CWidgetLayoutMgr::kStandardLayoutFile = QStringLiteral("WidgetLayout/WidgetLayout.xml");
const QString CWidgetLayoutMgr::kCustomLayoutFile = QStringLiteral("WidgetLayout/CustomWidgetLayout.xml");

CWidgetLayoutMgr::CWidgetLayoutMgr() : m_vecStandard(BuiltInStandardLayouts()) {}

CWidgetLayoutMgr::~CWidgetLayoutMgr() = default;

QVector<CLayoutElementConfig> CWidgetLayoutMgr::BuiltInStandardLayouts()
{
    using S = struSplitTypeData;
    return {
        CLayoutElementConfig(S::Split1, 1, 1),
        CLayoutElementConfig(S::Split4, 2, 2),
        CLayoutElementConfig(S::Split9, 3, 3),
        CLayoutElementConfig(S::Split16, 4, 4),
        CLayoutElementConfig(S::Split25, 5, 5),
        CLayoutElementConfig(S::Split36, 6, 6),
        CLayoutElementConfig(S::Split49, 7, 7),
        CLayoutElementConfig(S::Split64, 8, 8),
        CLayoutElementConfig(S::Split6, 3, 3,
                             {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}}),
        CLayoutElementConfig(S::Split8, 4, 4,
                             {{0, 0, 3, 3},
                              {0, 3, 1, 1},
                              {1, 3, 1, 1},
                              {2, 3, 1, 1},
                              {3, 0, 1, 1},
                              {3, 1, 1, 1},
                              {3, 2, 1, 1},
                              {3, 3, 1, 1}}),
        CLayoutElementConfig(S::Split10, 4, 4,
                             {{0, 0, 2, 2},
                              {0, 2, 2, 2},
                              {2, 0, 1, 1},
                              {2, 1, 1, 1},
                              {2, 2, 1, 1},
                              {2, 3, 1, 1},
                              {3, 0, 1, 1},
                              {3, 1, 1, 1},
                              {3, 2, 1, 1},
                              {3, 3, 1, 1}}),
        CLayoutElementConfig(S::Split13, 4, 4,
                             {{1, 1, 2, 2},
                              {0, 0, 1, 1},
                              {0, 1, 1, 1},
                              {0, 2, 1, 1},
                              {0, 3, 1, 1},
                              {1, 0, 1, 1},
                              {1, 3, 1, 1},
                              {2, 0, 1, 1},
                              {2, 3, 1, 1},
                              {3, 0, 1, 1},
                              {3, 1, 1, 1},
                              {3, 2, 1, 1},
                              {3, 3, 1, 1}}),
        CLayoutElementConfig(S::Split3, 2, 2, {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}),
        NotOfferedLayout(CLayoutElementConfig(S::Split2, 1, 2)),
    };
}

void CWidgetLayoutMgr::Init(const QStringList& files, QWidget* host, const QList<QWidget*>& windows, SplitType initial)
{
    if (files.size() > 0)
        LoadStandardLayouts(files.at(0));
    if (files.size() > 1)
        ReLoadCustomLayout(files.at(1));
    ClearGrid();
    for (const QPointer<QWidget>& window : m_listWindows) {
        if (window && !windows.contains(window))
            window->hide();
    }
    m_pHost = host;
    m_listWindows.clear();
    for (QWidget* window : windows) {
        if (window && host && window->parentWidget() != host)
            window->setParent(host);
        m_listWindows.append(window);
    }
    m_pMaximized = nullptr;
    if (initial != struSplitTypeData::SplitNone && ReDisplay(initial))
        return;
    for (const QPointer<QWidget>& window : m_listWindows) {
        if (window)
            window->hide();
    }
    m_enumSplitType = struSplitTypeData::SplitNone;
}

void CWidgetLayoutMgr::LoadStandardLayouts(const QString& file)
{
    m_vecStandard = BuiltInStandardLayouts();
    if (!QFileInfo::exists(file)) {
        FOUNDRY_LOG_ERROR(kLayoutLogger, "The standard layout file '%s' is missing; the built-in layouts are used.",
                          qUtf8Printable(file));
        return;
    }
    WidgetLayoutFile::Content content;
    QString error;
    if (!WidgetLayoutFile::Read(file, content, error)) {
        FOUNDRY_LOG_ERROR(kLayoutLogger,
                          "The standard layout file '%s' cannot be read (%s); the built-in layouts are used.",
                          qUtf8Printable(file), qUtf8Printable(error));
        return;
    }
    for (const CLayoutElementConfig& layout : AcceptedFileLayouts(content, file, false))
        PutLayoutOfType(m_vecStandard, layout);
}

int CWidgetLayoutMgr::GetWndCountByType(SplitType type) const
{
    const CLayoutElementConfig* layout = GetLayoutConfig(type);
    return layout ? layout->GetWndCount() : 0;
}

const CLayoutElementConfig* CWidgetLayoutMgr::GetLayoutConfig(SplitType type) const
{
    return IsCustomSplitType(type) ? FindLayoutOfType(m_vecCustom, type) : FindLayoutOfType(m_vecStandard, type);
}

void CWidgetLayoutMgr::GetOfferedStandardTypes(QVector<SplitType>& types) const
{
    types.clear();
    for (const CLayoutElementConfig& layout : m_vecStandard) {
        if (layout.IsOffered())
            types.append(layout.GetType());
    }
}

void CWidgetLayoutMgr::GetCustomLayoutType(QVector<SplitType>& types) const
{
    types.clear();
    for (const CLayoutElementConfig& layout : m_vecCustom) {
        if (IsConfigurableCustomSplitType(layout.GetType()))
            types.append(layout.GetType());
    }
}

bool CWidgetLayoutMgr::ReDisplay(SplitType type)
{
    const CLayoutElementConfig* layout = GetLayoutConfig(type);
    if (!layout) {
        FOUNDRY_LOG_WARN(kLayoutLogger, "No window layout of type %d; the windows stay as they are.", int(type));
        return false;
    }
    m_pMaximized = nullptr;
    Place(*layout);
    m_enumSplitType = type;
    return true;
}

bool CWidgetLayoutMgr::ReDisplay(CLayoutElementConfig* config)
{
    const std::unique_ptr<CLayoutElementConfig> owned(config);
    if (!owned)
        return false;
    QString reason;
    if (!IsCustomSplitType(owned->GetType()) || !owned->IsValid(&reason)) {
        FOUNDRY_LOG_ERROR(kLayoutLogger, "Custom layout of type %d refused: %s", int(owned->GetType()),
                          qUtf8Printable(reason.isEmpty() ? QStringLiteral("not a custom type") : reason));
        return false;
    }
    PutLayoutOfType(m_vecCustom, *owned);
    return ReDisplay(owned->GetType());
}

bool CWidgetLayoutMgr::ReLoadCustomLayout(const QString& file)
{
    m_strCustomFile = file;
    if (!QFileInfo::exists(file)) {
        m_vecCustom.clear();
        return true;
    }
    WidgetLayoutFile::Content content;
    QString error;
    if (!WidgetLayoutFile::Read(file, content, error)) {
        FOUNDRY_LOG_ERROR(kLayoutLogger,
                          "The custom layout file '%s' cannot be read (%s); the custom layouts stay as they were.",
                          qUtf8Printable(file), qUtf8Printable(error));
        return false;
    }
    m_vecCustom = AcceptedFileLayouts(content, file, true);
    return true;
}

bool CWidgetLayoutMgr::CustomLayoutConfigSaveAs(SplitType from, SplitType to, const QString& file)
{
    const CLayoutElementConfig* source = GetLayoutConfig(from);
    if (!source || !IsCustomSplitType(to)) {
        FOUNDRY_LOG_ERROR(kLayoutLogger, "Layout %d cannot be saved as custom layout %d.", int(from), int(to));
        return false;
    }
    CLayoutElementConfig saved = *source;
    saved.SetType(to);
    saved.SetOffered(true);
    return StoreCustomLayout(saved, file);
}

bool CWidgetLayoutMgr::SaveCustomLayout(const CLayoutElementConfig& config, const QString& file)
{
    QString reason;
    if (!IsCustomSplitType(config.GetType()) || !config.IsValid(&reason)) {
        FOUNDRY_LOG_ERROR(kLayoutLogger, "Custom layout of type %d not saved: %s", int(config.GetType()),
                          qUtf8Printable(reason.isEmpty() ? QStringLiteral("not a custom type") : reason));
        return false;
    }
    return StoreCustomLayout(config, file);
}

bool CWidgetLayoutMgr::RemoveCustomLayout(SplitType type, const QString& file)
{
    if (!ReLoadCustomLayout(file))
        return false;
    QVector<CLayoutElementConfig> kept = m_vecCustom;
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [type](const CLayoutElementConfig& layout) { return layout.GetType() == type; }),
               kept.end());
    return WriteCustomLayouts(file, kept);
}

bool CWidgetLayoutMgr::StoreCustomLayout(const CLayoutElementConfig& config, const QString& file)
{
    if (QFileInfo::exists(file) && !QFileInfo(file).isFile()) {
        FOUNDRY_LOG_ERROR(kLayoutLogger, "The custom layout file '%s' is no regular file; nothing is saved.",
                          qUtf8Printable(file));
        return false;
    }
    // An unreadable file is kept aside, never written over.
    if (!ReLoadCustomLayout(file)) {
        if (XmlFile::KeepDamaged(file, kLayoutLogger).isEmpty())
            return false;
        m_vecCustom.clear();
    }
    QVector<CLayoutElementConfig> layouts = m_vecCustom;
    PutLayoutOfType(layouts, config);
    return WriteCustomLayouts(file, layouts);
}

bool CWidgetLayoutMgr::WriteCustomLayouts(const QString& file, const QVector<CLayoutElementConfig>& layouts)
{
    QString error;
    if (!WidgetLayoutFile::Write(file, layouts, error)) {
        FOUNDRY_LOG_ERROR(kLayoutLogger, "The custom layout file '%s' cannot be written: %s", qUtf8Printable(file),
                          qUtf8Printable(error));
        return false;
    }
    m_vecCustom = layouts;
    m_strCustomFile = file;
    return true;
}

CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int wndNum, int maxWndNum,
                                                                    QVector<SplitType> types) const
{
    const int wanted = std::max(wndNum, 1);
    SplitType fitting = struSplitTypeData::SplitNone;
    int fittingCount = 0;
    SplitType largest = struSplitTypeData::SplitNone;
    int largestCount = 0;
    for (SplitType type : types) {
        const int count = GetWndCountByType(type);
        if (count <= 0 || count > maxWndNum)
            continue;
        if (count >= wanted && (fittingCount == 0 || count < fittingCount)) {
            fitting = type;
            fittingCount = count;
        }
        if (count > largestCount) {
            largest = type;
            largestCount = count;
        }
    }
    return fittingCount > 0 ? fitting : largest;
}

bool CWidgetLayoutMgr::Maximized(QWidget* window) const
{
    return window && window == m_pMaximized;
}

void CWidgetLayoutMgr::ShowMaximized(QWidget* window)
{
    QGridLayout* grid = Grid();
    if (!window || !grid || !m_listWindows.contains(window)) {
        FOUNDRY_LOG_WARN(kLayoutLogger, "Only a window of the layout can be maximised.");
        return;
    }
    const CLayoutElementConfig* layout = GetLayoutConfig(m_enumSplitType);
    ClearGrid();
    grid->addWidget(window, 0, 0, layout ? layout->GetRowCount() : 1, layout ? layout->GetColumnCount() : 1);
    for (const QPointer<QWidget>& other : m_listWindows) {
        if (other && other != window)
            other->hide();
    }
    window->show();
    m_pMaximized = window;
}

void CWidgetLayoutMgr::ShowNormal()
{
    if (!m_pMaximized)
        return;
    m_pMaximized = nullptr;
    if (const CLayoutElementConfig* layout = GetLayoutConfig(m_enumSplitType))
        Place(*layout);
}

void CWidgetLayoutMgr::Place(const CLayoutElementConfig& layout)
{
    QGridLayout* grid = Grid();
    if (!grid)
        return;
    ClearGrid();
    for (int i = 0; i < CLayoutElementConfig::kMaxGridSide; ++i) {
        grid->setRowStretch(i, i < layout.GetRowCount() ? 1 : 0);
        grid->setColumnStretch(i, i < layout.GetColumnCount() ? 1 : 0);
    }
    const QVector<CLayoutElementConfig::Cell>& cells = layout.GetCells();
    for (int i = 0; i < m_listWindows.size(); ++i) {
        QWidget* window = m_listWindows.at(i);
        if (!window)
            continue;
        if (i < cells.size()) {
            const CLayoutElementConfig::Cell& cell = cells.at(i);
            grid->addWidget(window, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
            window->show();
        } else {
            window->hide();
        }
    }
}

void CWidgetLayoutMgr::ClearGrid()
{
    QGridLayout* grid = m_pHost ? qobject_cast<QGridLayout*>(m_pHost->layout()) : nullptr;
    if (!grid)
        return;
    for (const QPointer<QWidget>& window : m_listWindows) {
        if (window)
            grid->removeWidget(window);
    }
}

QGridLayout* CWidgetLayoutMgr::Grid()
{
    if (!m_pHost)
        return nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(m_pHost->layout()))
        return grid;
    if (QLayout* other = m_pHost->layout()) {
        FOUNDRY_LOG_WARN(kLayoutLogger, "The host '%s' had a layout other than a grid; it is replaced.",
                         qUtf8Printable(m_pHost->objectName()));
        delete other;
    }
    auto* grid = new QGridLayout(m_pHost);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    return grid;
}

}  // namespace CorvaGUIToolkit
