#pragma once

#include <cstdint>
#include <string>

// The layout of the earlier client's two SQLite databases, as this library
// reads them. Both hold one version record:
//
//   Version (Kind TEXT PRIMARY KEY, Major, Minor, Build, Revision)
//
// Kind is "NetSys" in the system database and "ResourceSys" in the resource
// database; the numbers are the parts of the database's layout version.
//
// The system database ("NetSys.db"):
//   Users   (UserID PK, UserName, PasswordDigest, UserLevel, LoginCount)
//            UserName in clear; PasswordDigest the unsalted digest text that
//            the current User table still accepts, as its earlier form, until
//            the account's next login; it is carried over unchanged.
//   Groups  (GroupID PK, GroupName, ParentID, SortNo)
//   Devices (DeviceID PK, DeviceName, DeviceType 0 encoder / 1 decoder,
//            Address, Port, LoginName, EncryptedPassword, ChannelCount)
//            EncryptedPassword as the earlier client stored it (AES, Base64);
//            it is carried over unchanged and never decoded here.
//   Cameras (CameraID PK, DeviceID, GroupID, ChannelNo, CameraName,
//            StreamType since 1.0.3.0)
//   Logs    (LogID PK, LogKind 0 operation / 1 alarm / 2 system, LogType,
//            LogTime "yyyy-MM-dd hh:mm:ss", UserName in clear, DeviceName,
//            Detail since 1.0.3.0)
//   Maps    (MapID PK, MapName, PictureFile)
//   Views   (ViewID PK, ViewName, WindowCount)
// Up to 1.0.3.0 the decoders are Devices rows of type 1; from 1.0.4.0 on
// they live in the resource database only.
//
// The resource database ("ResourceSys.db"):
//   Decoders    (DecoderID PK, DecoderName, Address, Port, LoginName,
//                EncryptedPassword, OutputCount)
//   TVWalls     (WallID PK, WallName, RowCount, ColumnCount)
//   WallScreens (ScreenID PK, WallID, DecoderID, OutputNo, Position)
//
// The shipped benchmarks are empty databases of the newest earlier layout,
// 1.0.4.0; an older file is first imported into a copy of its benchmark,
// which adds the columns it lacks with their defaults.
namespace Migrix {

inline constexpr char kNetSysKind[] = "NetSys";
inline constexpr char kResourceSysKind[] = "ResourceSys";

// The packed version of an earlier-layout database of the given kind; 0
// when the file is missing, no database, damaged (with checkIntegrity, also
// damage SQLite's quick check finds), or of another kind, with why in error.
std::uint64_t ReadEarlierVersion(const std::string& path, const char* kind, bool checkIntegrity, std::string& error);

// Whether the earlier database source may be imported into target: both of
// the kind, the source not newer than the target. Sets error when not.
bool AcceptEarlierSource(const std::string& source, const std::string& target, const char* kind, std::string& error);

}  // namespace Migrix
