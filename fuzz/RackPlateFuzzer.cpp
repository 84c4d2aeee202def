// Rack and plate records: the input is a section name line, a key line and
// the file's bytes. The bytes are put in place as a rack file and as a plate
// file; reading any key of either never fails unsafely, and a write either
// answers success and reads back exactly, or answers failure and leaves the
// file's bytes as they were.
#include "platform/hostlibs/inletutil/PlateFiles.h"
#include "platform/hostlibs/inletutil/RackFiles.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string s_family = "LUMORAM48";
const std::string s_name = "Fuzz Layout";

void PutFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TakeLine(std::string& rest) {
    const auto end = rest.find('\n');
    std::string line = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    return line;
}

void Rack(const std::string& section, const std::string& key, const std::string& bytes) {
    const std::string path = GetRackFilePath(s_name, s_family);
    PutFile(path, bytes);
    std::string text;
    std::int32_t number = 0;
    (void)ReadRackFile(section, key, text, s_name, s_family);
    (void)ReadRackFile(section, key, number, s_name, s_family);

    if (WriteRackFile(section, key, "Fuzz Value", s_name, s_family) != 0) {
        std::string back;
        if (ReadRackFile(section, key, back, s_name, s_family) == 0 || back != "Fuzz Value") {
            std::abort();
        }
    } else if (FileBytes(path) != bytes) {
        std::abort(); // a failed write changes nothing
    }
}

void Plate(const std::string& section, const std::string& key, const std::string& bytes) {
    const std::string path = GetPlateFilePath(s_name);
    PutFile(path, bytes);
    double value = 0.0;
    (void)ReadPlateFile(section, key, value, s_name);
    (void)PlatePresent(s_name);

    const double written = 12.345678901234567;
    if (WritePlateFile(section, key, written, s_name) != 0) {
        double back = 0.0;
        if (ReadPlateFile(section, key, back, s_name) == 0 || back != written) {
            std::abort();
        }
    } else if (FileBytes(path) != bytes) {
        std::abort();
    }
}

void Index(const std::string& section, const std::string& text, const std::string& bytes) {
    const std::string path = GetRackIniFilePath() + GetRackIniFileName();
    PutFile(path, bytes);
    if (ReplaceRackSection(section, text, GetRackIniFileName()) == 0 && FileBytes(path) != bytes) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::ScratchDataRoot();
    std::string rest(reinterpret_cast<const char*>(data), size);
    const std::string section = TakeLine(rest);
    const std::string key = TakeLine(rest);
    Rack(section, key, rest);
    Plate(section, key, rest);
    Index(section, key, rest);
    return 0;
}
