#include "SimulatedSite/NetworkRoutes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <utility>

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace network_routes {

using Key = std::pair<std::string, std::uint16_t>;

struct Table
{
    std::mutex mutex;
    std::map<Key, std::uint16_t> routes;
};

Table& Routes()
{
    static Table table;
    return table;
}

Key KeyOf(std::string host, std::uint16_t port)
{
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return {std::move(host), port};
}

}  // namespace network_routes

void SetNetworkRoute(const std::string& host, std::uint16_t port, std::uint16_t loopbackPort)
{
    network_routes::Table& table = network_routes::Routes();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.routes[network_routes::KeyOf(host, port)] = loopbackPort;
}

void RemoveNetworkRoute(const std::string& host, std::uint16_t port)
{
    network_routes::Table& table = network_routes::Routes();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.routes.erase(network_routes::KeyOf(host, port));
}

void ClearNetworkRoutes()
{
    network_routes::Table& table = network_routes::Routes();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.routes.clear();
}

std::optional<std::uint16_t> FindNetworkRoute(const std::string& host, std::uint16_t port)
{
    network_routes::Table& table = network_routes::Routes();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.routes.find(network_routes::KeyOf(host, port));
    return found == table.routes.end() ? std::nullopt : std::optional<std::uint16_t>(found->second);
}

}  // namespace simsite
