#pragma once

#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace CorvaGUIToolkit {
class CGenericDS;
}

namespace Corvane {

class CClientReaderProperty;

// The windows and tabs the previous run left open, read once from
// "ClientRestore.xml" in the data directory when the manager is first used.
// The splash and the main window ask it where to stand. Writing the file and
// the list of the windows open now come with the drag frames; until then
// nothing is saved and the main window opens its default page. GUI thread.
class CClientRestoreManager : public CorvaGUIToolkit::CUiSingleton<CClientRestoreManager>
{
public:
    static const char* const kFileName;

    CClientRestoreManager();
    virtual ~CClientRestoreManager();
    CClientRestoreManager(const CClientRestoreManager&) = delete;
    CClientRestoreManager& operator=(const CClientRestoreManager&) = delete;

    // True only when the file holds at least one tab and no tab without a
    // frame ID; the windows read before a bad entry are kept all the same.
    bool Load();
    bool IsLoadSuccess() const { return m_bLoadSuccess; }
    void Clear();

    // Null when there is no saved window i.
    CClientReaderProperty* GetReaderProperty(int i) const;
    // The same, moved to screen 0 at (0, 0) when its saved rectangle no
    // longer meets its screen's available area (a screen that is gone).
    CClientReaderProperty* GetAvailableReaderProperty(int i) const;
    int GetReaderCount() const { return m_vecReaders.size(); }

private:
    bool ReadWindow(const CorvaGUIToolkit::CGenericDS& views);

    bool m_bLoadSuccess = false;
    QVector<CClientReaderProperty*> m_vecReaders;
};

}  // namespace Corvane
