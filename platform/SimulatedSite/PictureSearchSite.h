#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/SiteRecords.h"

// The pictures the site's devices keep of their analyses (faces, human
// bodies, vehicles, behaviour events) and the persons of their face
// libraries. Nothing is stored per picture: a channel takes one picture of a
// kind in every slot of 3600 / (pictures an hour) seconds, and the picture of
// a slot (time, target rectangle, attributes, library match) follows from the
// device GUID, the channel, the kind, the slot and the device's seed alone,
// so a search over years costs no memory and the same question always gets
// the same answer.
//
// Which channel answers which search is the device's capability document of
// kind "PictureSearch:<channel>", else "PictureSearch" (a JSON object, see
// PictureSearchDocument): pictures an hour of each kind (0 or absent: the
// channel has no such search), the seed, the number of face-library persons
// and whether face-comparison positions count from 1.
namespace simsite {

class CSite;

enum class PictureKind
{
    Face,
    Human,
    Vehicle,
    Behavior,
};

inline constexpr char kPictureSearchKind[] = "PictureSearch";
// The port the devices' HTTP interface hands picture URLs out on.
inline constexpr std::uint16_t kDeviceHttpPort = 80;
// The most pictures an hour a channel takes of one kind: one a second.
inline constexpr int kMostPicturesAnHour = 3600;

struct PictureSearchRates
{
    int face = 0;
    int human = 0;
    int vehicle = 0;
    int behavior = 0;
    std::uint32_t seed = 0;
    int libraryPersons = 0;
    // Face-comparison and stranger results are numbered from 1 in the
    // device's result positions (from 0 when clear).
    bool positionFromOne = false;

    int PerHour(PictureKind kind) const;
};

// The JSON text of the capability document that describes the rates.
std::string PictureSearchDocument(const PictureSearchRates& rates);
// The rates of the device's channel; none (all 0), logged, for a malformed
// document.
PictureSearchRates PictureSearchRatesOf(const DeviceInfo& device, int channel);

// The channel number of the device's HTTP interface for an SDK channel: the
// device's channels counted from 1 in their order; -1 for none.
int QvixChannelOf(const DeviceInfo& device, int channel);
// The SDK channel of a channel number of the HTTP interface; -1 for none.
int SdkChannelOf(const DeviceInfo& device, int qvixChannel);

// A target as fractions of the picture's width and height.
struct TargetRect
{
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
};

// One stored picture. The fields of other kinds stay empty; a new field
// joins operator== as well.
struct SitePicture
{
    PictureKind kind = PictureKind::Face;
    std::string device{};
    int channel = 0;
    std::int64_t slot = 0;
    // Device wall-clock seconds.
    std::int64_t time = 0;
    TargetRect target{};
    // Faces and human bodies: device keywords ("unknown" when not seen).
    std::string ageGroup{};
    std::string gender{};
    std::string glass{};
    // Faces.
    std::string smile{};
    std::string mask{};
    // The library person the face was matched with (0-based), -1 for a
    // stranger; the similarity of the match in percent.
    int person = -1;
    int matchSimilarity = 0;
    // The device keeps the close-up of the face (else only the scene).
    bool closeUp = false;
    // Human bodies.
    std::string jacketColor{};
    std::string bag{};
    std::string ride{};
    // Vehicles: plate (ASCII letters and digits), brand code and keywords.
    std::string plate{};
    int brand = 0;
    std::string color{};
    std::string vehicleType{};
    std::string direction{};
    std::string driverBelt{};
    std::string driverSunVisor{};
    std::string phone{};
    std::string copilotBelt{};
    std::string copilotSunVisor{};
    // Behaviour events: the event type (1 to kBehaviorEventTypes) and
    // whether the device marked it a false alarm; human bodies carry the
    // false-alarm mark too.
    int eventType = 0;
    bool falseAlarm = false;
};

// Every field alike: the same picture, painted alike.
bool operator==(const TargetRect& one, const TargetRect& other);
bool operator==(const SitePicture& one, const SitePicture& other);

inline constexpr int kBehaviorEventTypes = 6;

// What a search asks for. Keyword conditions that are empty or "unknown"
// ask for any value.
struct PictureQuery
{
    PictureKind kind = PictureKind::Face;
    // SDK channels of one device.
    std::vector<int> channels{};
    // Device seconds, both included.
    std::int64_t begin = 0;
    std::int64_t end = 0;

    std::string ageGroup{};
    std::string gender{};
    std::string glass{};
    std::string smile{};
    std::string mask{};
    std::string jacketColor{};
    std::string bag{};
    std::string ride{};

    // Faces: only those matched with a library person, only strangers.
    enum class Match
    {
        Any,
        Matched,
        Stranger,
    };
    Match match = Match::Any;
    // Faces matched with this library person (0-based); -1 for any.
    int person = -1;
    // Search by picture: the model of the picture and the least similarity
    // in percent; no model searches without it.
    std::string model{};
    int similarity = 0;

    // Vehicles: a part of the plate (any case), brand (-1 any), keywords.
    std::string plate{};
    int brand = -1;
    std::string color{};
    std::string vehicleType{};

    // Behaviour events: 0 any type; only false alarms when set (human bodies too).
    int eventType = 0;
    bool falseAlarmsOnly = false;
};

// The similarity in percent of a picture to a model (0 without a model).
int SimilarityOf(const SitePicture& picture, const std::string& model);
// The model a device makes of a picture it analyses: a text of the bytes'
// digest and the target's number.
std::string ModelOfPicture(const std::vector<std::uint8_t>& bytes, int target);
// How alike a device finds the faces of two models, 0 to 1: one for the
// same model, else the same value for the same pair in either order.
float SimilarityOfModels(const std::string& first, const std::string& second);
// The targets a device finds in a picture: 1 to 3 faces or bodies placed
// by the bytes' digest; none for no bytes.
std::vector<TargetRect> TargetsOfPicture(const std::vector<std::uint8_t>& bytes);

// The picture of kind taken on the channel in the slot, when the channel
// has that search.
std::optional<SitePicture> PictureAt(const CSite& site, const std::string& device, int channel, PictureKind kind,
                                     std::int64_t slot);
// The slot of kind on the channel whose span holds the device second, when
// the channel has that search.
std::optional<std::int64_t> SlotHolding(const CSite& site, const std::string& device, int channel, PictureKind kind,
                                        std::int64_t deviceSeconds);

// The matches of the query on the device in time order (then channel
// order), counted and fetched; a query of a channel or kind the device does
// not answer has none. FindPictures gives at most count matches from the
// 0-based number from; nothing past the last.
std::uint64_t CountPictures(const CSite& site, const std::string& device, const PictureQuery& query);
std::vector<SitePicture> FindPictures(const CSite& site, const std::string& device, const PictureQuery& query,
                                      std::uint64_t from, std::uint64_t count);

// A person of a device's face library (texts UTF-8).
struct LibraryPerson
{
    int index = 0;
    std::string libraryID{};
    std::string libraryName{};
    std::string personID{};
    std::string name{};
    std::string gender{};
    std::string birthDate{};
    std::string certificateType{};
    std::string certificateNumber{};
    std::string phone{};
    int threshold = 0;
};

// The device's library persons (its "PictureSearch" document), in order;
// nullopt past the last.
std::optional<LibraryPerson> LibraryPersonAt(const CSite& site, const std::string& device, int index);
// The persons whose name holds the text (any case; empty: all), counted and
// fetched from the 0-based position.
std::vector<LibraryPerson> FindLibraryPersons(const CSite& site, const std::string& device, const std::string& name,
                                              std::uint64_t from, std::uint64_t count, std::uint64_t& total);

// The names under which the devices' picture server serves a picture of a
// channel: the scene of a stored picture, the close-up of a face, the
// picture of a library person. Letters and digits only.
std::string ScenePictureName(PictureKind kind, std::int64_t slot);
std::string CloseUpPictureName(std::int64_t slot);
std::string PersonPictureName(int index);

struct PictureName
{
    enum class Role
    {
        Scene,
        CloseUp,
        Person,
    };
    Role role = Role::Scene;
    PictureKind kind = PictureKind::Face;
    // The slot, or the person's index.
    std::int64_t number = 0;
};
// Nothing for a name the functions above did not make.
std::optional<PictureName> ParsePictureName(const std::string& name);

}  // namespace simsite
