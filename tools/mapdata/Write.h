// Writing the authored data into a resource folder: the six modules of every map and the
// catalogue under res/map/, and the generator's rows merged into the configuration tables of
// res/config/ (rows and fields of others stay as they are).
#pragma once

#include <filesystem>

#include "Authoring.h"

namespace mapdata {

void writeDataSet(const DataSet& data, const std::filesystem::path& res);

}  // namespace mapdata
