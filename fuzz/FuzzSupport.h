// What the fuzz targets share: a quiet engine (a log line per rejected input would cost more
// than the input), the shipped resources, and a scratch folder of the process's own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzsupport {

inline void quietEngine() { engine::setLogLevel(engine::LogLevel::Off); }

// The shipped resource folder of this checkout.
inline std::string resourceRoot() { return std::string(CLIENT_SOURCE_DIR) + "/res"; }

// A folder for this process alone, emptied on the first call: in memory where the system
// offers a memory folder, so that what a target writes and syncs for every input (the device
// store's database among it) costs no disk.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0
                ? memory
                : std::filesystem::temp_directory_path();
        auto d = base / ("client-fuzz-" + std::to_string(getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// A folder of that name in the scratch folder, empty.
inline std::filesystem::path freshFolder(const std::string& name) {
    const std::filesystem::path dir = scratch() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzsupport
