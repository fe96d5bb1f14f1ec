#pragma once

// Places a fixed list of windows in a host widget by window layout: window i
// takes cell i of the layout (a grid layout with row and column spans), the
// windows beyond the layout's cells are hidden. The standard layouts come
// from the standard layout file over the built-in ones; the custom layouts
// from the custom layout file. Until Init the standard layouts are the
// built-in ones and there are no custom layouts. GUI thread only; the host
// and the windows stay their owner's.
#include <memory>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CorvaGUIToolkit/LayoutElementConfig.h"
#include "CorvaGUIToolkit/SplitTypeData.h"

class QGridLayout;
class QWidget;

namespace CorvaGUIToolkit {

class CWidgetLayoutMgr
{
public:
    using SplitType = struSplitTypeData::SplitType;

    // The two layout files, named relative to the data directory.
    static const QString kStandardLayoutFile;
    static const QString kCustomLayoutFile;

    CWidgetLayoutMgr();
    ~CWidgetLayoutMgr();
    CWidgetLayoutMgr(const CWidgetLayoutMgr&) = delete;
    CWidgetLayoutMgr& operator=(const CWidgetLayoutMgr&) = delete;

    // The standard layouts of the built-in table, in offering order.
    static QVector<CLayoutElementConfig> BuiltInStandardLayouts();

    // files: the standard layout file, then the custom layout file (full
    // paths); a missing or unreadable standard file leaves the built-in
    // layouts. The windows become the host's children and are laid out by
    // the initial type (none shown for SplitNone or an unknown type).
    void Init(const QStringList& files, QWidget* host, const QList<QWidget*>& windows, SplitType initial);

    SplitType GetSplitType() const { return m_enumSplitType; }
    // The number of windows of the layout; 0 = no usable layout.
    int GetWndCountByType(SplitType type) const;
    // The layout of the type, or null.
    const CLayoutElementConfig* GetLayoutConfig(SplitType type) const;
    // The standard layouts the split chooser offers, in order.
    void GetOfferedStandardTypes(QVector<SplitType>& types) const;
    // The operator's custom layouts, in file order.
    void GetCustomLayoutType(QVector<SplitType>& types) const;
    // The custom layout file given to Init or last reloaded.
    QString GetCustomLayoutFile() const { return m_strCustomFile; }

    // Lays the windows out by a known layout; false, nothing changed, for an
    // unknown one. A maximised window is restored first.
    bool ReDisplay(SplitType type);
    // Takes the configuration, keeps it as the custom layout of its type and
    // lays the windows out by it; false (and the configuration dropped) for
    // null, a non-custom type or an invalid layout.
    bool ReDisplay(CLayoutElementConfig* config);

    // Reads the custom layouts anew; a missing file has none. False, with the
    // previous custom layouts kept, when the file cannot be read.
    bool ReLoadCustomLayout(const QString& file);
    // Writes the layout of type from into the custom layout file as type to,
    // in place of a layout of that type there; also kept in memory.
    bool CustomLayoutConfigSaveAs(SplitType from, SplitType to, const QString& file);
    // Adds or replaces one custom layout in the file and in memory.
    bool SaveCustomLayout(const CLayoutElementConfig& config, const QString& file);
    // Removes one custom layout from the file and from memory.
    bool RemoveCustomLayout(SplitType type, const QString& file);

    // Of the types, the one with the fewest windows that still shows wndNum
    // windows (at least one) and no more than maxWndNum; when none shows that
    // many, the largest within maxWndNum; SplitNone when none fits. Ties go
    // to the earlier type.
    SplitType GetSuitableLayoutType(int wndNum, int maxWndNum, QVector<SplitType> types) const;

    bool Maximized(QWidget* window) const;
    // The window alone over the whole host; the others hidden.
    void ShowMaximized(QWidget* window);
    // Back to the current layout after ShowMaximized.
    void ShowNormal();

private:
    void LoadStandardLayouts(const QString& file);
    bool WriteCustomLayouts(const QString& file, const QVector<CLayoutElementConfig>& layouts);
    // The custom layouts of the file with config in place of its type.
    bool StoreCustomLayout(const CLayoutElementConfig& config, const QString& file);
    void Place(const CLayoutElementConfig& layout);
    void ClearGrid();
    QGridLayout* Grid();

    QVector<CLayoutElementConfig> m_vecStandard;
    QVector<CLayoutElementConfig> m_vecCustom;
    QString m_strCustomFile;
    QPointer<QWidget> m_pHost;
    QList<QPointer<QWidget>> m_listWindows;
    QPointer<QWidget> m_pMaximized;
    SplitType m_enumSplitType = struSplitTypeData::SplitNone;
};

}  // namespace CorvaGUIToolkit
