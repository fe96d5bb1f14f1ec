#pragma once

#include <vector>

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

class QListWidgetItem;

namespace Corvane {

// The Toolbar page: which buttons the preview and playback tool bars of the
// video windows show, and in which order. A click shows or hides a button;
// dragging an icon reorders its own tool bar.
class CSysOptToolbarSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptToolbarSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    // Runs each time the page is shown (it never counts as loaded), which drops unsaved edits.
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;

    // The button's name; empty for a type outside 0 to 11.
    static QString ToolTypeToString(int type);
    // The resource of the button's icon, shown or hidden; empty for an unknown type.
    static QString GetIconPath(int type, bool shown);

public slots:
    void OnModifyToolIcon(QListWidgetItem* item);

private:
    void ReadViews();

    std::vector<int> m_vecPreviewType;
    std::vector<bool> m_vecPreviewShown;
    std::vector<int> m_vecPlaybackType;
    std::vector<bool> m_vecPlaybackShown;
};

}  // namespace Corvane
