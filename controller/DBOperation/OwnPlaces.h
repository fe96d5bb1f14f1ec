#pragma once

#include <string>
#include <vector>

#include "Migrix/DBUpdate.h"

// What of the client's configuration names a place on its own machine: the
// folders it saves clips, pictures and profiles into, the sound file of each
// alarm class and the timed backup's folder. An imported configuration, made on
// another machine, leaves these as this client has them.
namespace corvane::OwnPlaces {

// The values of the database of that name that the start keeps when it takes
// a handed-over copy in; none for a database that names no place.
std::vector<Migrix::CDBUpdate::KeptValues> KeptIn(const std::string& database);

}  // namespace corvane::OwnPlaces
