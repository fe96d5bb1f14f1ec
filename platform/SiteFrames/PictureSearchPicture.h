#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QByteArray;
class QImage;

// The pictures of the site's picture searches, painted when asked for (see
// SimulatedSite/PictureSearchSite.h): the scene a picture was taken in, its
// target painted where the picture's rectangle says, so a viewer that frames
// the rectangle frames the target; the close-up of a face; the picture of a
// face-library person. The same picture always gives the same bytes. Any
// thread.
namespace simsite {

class CSite;
struct ChannelRef;
struct DeviceInfo;
struct LibraryPerson;
struct SitePicture;

// 640 x 360.
QImage SearchSceneFrame(const SitePicture& picture, const std::string& cameraName);
// 240 x 300; a face matched with a library person looks like the person.
QImage FaceCloseUpFrame(const SitePicture& picture);
QImage LibraryPersonFrame(const LibraryPerson& person);

// 640 x 360: the scene of an analysis camera's capture, every target painted
// in its rectangle as SearchSceneFrame paints one (a body whose ride is
// "yes" on a bicycle, or on a tricycle when its vehicle type is
// "threeWheelVehicle").
QImage CaptureSceneFrame(const std::vector<SitePicture>& targets, const std::string& cameraName,
                         std::int64_t deviceTimeMs);

// The JPEG file of a picture name of the channel (ScenePictureName,
// CloseUpPictureName, PersonPictureName); empty for a name the channel has
// no picture under.
QByteArray SearchPictureFile(const CSite& site, const ChannelRef& channel, const std::string& name);
// The same file as the device's web server hands it out: a scene painted
// ahead (SceneFiles.h) is not painted again.
QByteArray ServedSearchPictureFile(const CSite& site, const ChannelRef& channel, const std::string& name);

// The camera name a scene of the device's channel shows: the channel's name
// on the device, "Channel <n>" for a channel it does not list.
std::string SceneCameraName(const DeviceInfo& device, int channel);

}  // namespace simsite
