#pragma once

#include <QObject>

namespace simsite {
class CSite;
}

namespace Dataloom {

class CLogicModel;

// Tells the site which devices have a camera in one of the client's groups,
// as the camera tree shows them, each time the tree's rows change: the
// site's reports that wait for a group (the demo call point's calls) start
// from then.
class CSiteGroupedDevices : public QObject
{
    Q_OBJECT

public:
    // The tree and the site must outlive the watcher; it tells the site at once.
    CSiteGroupedDevices(CLogicModel& tree, simsite::CSite& site, QObject* parent = nullptr);

private:
    void TellSite();

    CLogicModel& m_tree;
    simsite::CSite& m_site;
};

}  // namespace Dataloom
