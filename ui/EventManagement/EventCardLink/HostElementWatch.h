#pragma once

// The doors, card readers and alarm inputs of the card-link page's hosts,
// watched for renames. The plug-in tells them on its own threads; each
// reaches SignalElementRenamed on the watch's thread, queued, and none is
// told once the host is forgotten.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QObject>

namespace corvane {
class IAbstractMarbDeviceManager;
}

namespace ACC {

class CHostElementWatch : public QObject
{
    Q_OBJECT

public:
    // The data controller's item roles of the element kinds.
    static constexpr int kAlarmInputRole = 727;
    static constexpr int kCardReaderRole = 853;
    static constexpr int kDoorRole = 855;

    // The manager must outlive the watch.
    explicit CHostElementWatch(corvane::IAbstractMarbDeviceManager& manager, QObject* parent = nullptr);
    // Forgets every host.
    ~CHostElementWatch() override;

    // Watches the host's elements as the manager lists them now, in place of
    // those watched before.
    void Watch(const std::string& hostGUID);
    void Forget(const std::string& hostGUID);

signals:
    void SignalElementRenamed(const std::string& elementGUID, int role);

private:
    class CWatched;

    template <class Element, class Observer>
    void Add(std::vector<std::unique_ptr<CWatched>>& watched, const std::vector<Element*>& elements,
             std::string (Element::*guid)() const, int role,
             bool (corvane::IAbstractMarbDeviceManager::*giveBack)(const Element*));

    corvane::IAbstractMarbDeviceManager& m_manager;
    std::map<std::string, std::vector<std::unique_ptr<CWatched>>> m_mapHosts;
};

}  // namespace ACC
