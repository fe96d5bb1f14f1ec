#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The simulated network: the site's devices have addresses no packet
// reaches (192.0.2.x), so the servers that answer for them (the devices'
// picture server) listen on the loopback interface, and a route sends what
// is addressed to a device's host and port there. Only the connection is
// redirected: the request still names the device's own host. Thread-safe;
// a route stays until it is removed or all are cleared.
namespace simsite {

// Host names compare without regard to case.
void SetNetworkRoute(const std::string& host, std::uint16_t port, std::uint16_t loopbackPort);
void RemoveNetworkRoute(const std::string& host, std::uint16_t port);
void ClearNetworkRoutes();
// The loopback port for the host and port; none without a route.
std::optional<std::uint16_t> FindNetworkRoute(const std::string& host, std::uint16_t port);

}  // namespace simsite
