#pragma once

// The loggers that files of several folders write under, each named once.
namespace corvane::loggers {

// The logical layer's services, and the parts of the client that report to it.
inline constexpr char kLogical[] = "Vexl";
inline constexpr char kEntity[] = "Entity";
// Database rows and the profiles stored with them.
inline constexpr char kDatabase[] = "DLQ";
// Upkeep of the configuration files and databases: upgrades, checks, repairs.
inline constexpr char kUpkeep[] = "Holt";
// The export and import of the client's databases as one file.
inline constexpr char kDBTransfer[] = "Torq";
// The application's start-up and shutdown.
inline constexpr char kApplication[] = "Kelm";
inline constexpr char kMainWindow[] = "MainWindow";
inline constexpr char kClient[] = "Corvane";
inline constexpr char kCsv[] = "CSV";
// The video windows and their overlays.
inline constexpr char kPlayWindow[] = "PlayWindow";
// The log page's searches of the client's and the devices' logs.
inline constexpr char kLogSearch[] = "KELM";
// Alarm pictures fetched for the logs: from storage servers, devices, the cloud.
inline constexpr char kLogPicture[] = "Brenk";

}  // namespace corvane::loggers
