#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;

namespace Ui {
class CSysOptWidget;
}

namespace corvane {
class CSystemConfig;
}

namespace Corvane {

// The controller of one page of the options dialog: it loads the page's
// widgets of the shared form from the stores, tells whether they were edited,
// checks them and writes them back. Never shown; the dialog owns it.
class CBaseSysOpt : public QWidget
{
    Q_OBJECT

public:
    // What a save did, for the dialog's prompt.
    struct SavedResult
    {
        int iResult = 0;  // 1 saved, -1 failed, 0 nothing done
        bool bRestartNeeded = false;
        bool bReconnectNeeded = false;
        bool bPlayPerformanceChanged = false;
        bool bNetworkPerformanceChanged = false;
        bool bDisplayScaleChanged = false;
        bool bWebServerPortChanged = false;
        bool bWebServerEnableChanged = false;
        QString strChangedItems;
        bool bVCAPlaybackChanged = false;
        bool bSearchFileCameraModeChanged = false;
        bool bStreamOffsetChanged = false;
        bool bTethraPortChanged = false;
        bool bNginxPortChanged = false;
    };

    CBaseSysOpt(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    // Refreshes what the page shows from what it holds; most pages hold
    // nothing beyond their widgets and do nothing.
    virtual void UpdateUi() {}
    virtual bool Load() = 0;
    virtual bool IsChanged() const = 0;
    virtual bool Save(SavedResult& result) = 0;
    // Shows its own message for a field it refuses; a page without checks
    // takes every input.
    virtual bool CheckInputValid() const { return true; }

    // Whether the operator may change the local parameters (the dialog's right).
    bool HasWritePermission() const;
    // A refused field: it takes the focus and the text shows as a tool tip at
    // its top-left corner. Always false, for the checks that end with it.
    static bool RefuseField(QWidget* field, const QString& text);
    // A stored sound or ring file as the pages show and play it: a bare name
    // lies in the data directory, a full path stays as it is.
    static QString ShownFile(const QString& file);

    bool m_bLoaded = false;
    QString m_strErrorInfo;

protected:
    // The options the pages edit; null when the system manager holds none.
    static corvane::CSystemConfig* SystemConfig();
    // A check box cannot wrap its text: a long one is broken into lines as
    // wide as the page's header less the box's indicator and indent, so that
    // the dialog's fixed width shows it whole.
    static void WrapToHeader(QCheckBox& box, const QWidget& header);

    Ui::CSysOptWidget& m_ui;
    QWidget* m_pParent;
    int m_lLoginID;
};

}  // namespace Corvane
