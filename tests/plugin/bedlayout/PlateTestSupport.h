// Shared pieces of the plate and bed layout edit tests: a fresh data root
// with the plate directory's files at hand beside the rack directory's, and
// a snapshot of both.
#pragma once

#include "tests/plugin/bedlayout/BedLayoutTestSupport.h"

#include <filesystem>
#include <map>
#include <string>

namespace bedlayouttest {

class PlateStoreTest : public StoreTest {
protected:
    std::filesystem::path PlateDir() const { return root.Path() / "Plates"; }
    std::filesystem::path PlateIndexFile() const { return PlateDir() / "PlateIndex.ini"; }
    std::filesystem::path PlateFile(const std::string& name) const {
        return PlateDir() / (name + ".plt");
    }
    std::string PlateIndexText() const { return testsupport::ReadBytes(PlateIndexFile()); }
    void WritePlateIndex(const std::string& text) const {
        testsupport::WriteBytes(PlateIndexFile(), text);
    }
    void WritePlateText(const std::string& name, const std::string& text) const {
        testsupport::WriteBytes(PlateFile(name), text);
    }
    // Every file of the rack and plate directories with its bytes, by path;
    // not the locks.
    std::map<std::string, std::string> StoredFiles() const {
        std::map<std::string, std::string> files;
        for (const std::filesystem::path& dir : {RackDir(), PlateDir()}) {
            for (const std::string& name : testsupport::FileNames(dir)) {
                if (name.front() != '.') {
                    files[(dir / name).string()] = testsupport::ReadBytes(dir / name);
                }
            }
        }
        return files;
    }
};

// A complete plate file, every key but the ones named in `without`.
inline std::string PlateText(const std::string& without = {}) {
    const char* const keys[] = {"Rows",
                                "Columns",
                                "XYPriority",
                                "Vial Depth",
                                "Vial Diameter",
                                "Vial Spacing Rows",
                                "Vial Spacing Columns",
                                "Top Left Vial XOffset",
                                "Top Left Vial YOffset",
                                "Grid Reference Sequential Discontinuous",
                                "Grid Reference Sequential Continuous",
                                "Horizontal Reference",
                                "Vertical Reference",
                                "X Dimension",
                                "Y Dimension",
                                "Z Dimension",
                                "Column Offset Odd Even",
                                "Column Offset",
                                "Row Offset Odd Even",
                                "Row Offset",
                                "Origin"};
    std::string text = "[Parameters]\n";
    int value = 1;
    for (const char* key : keys) {
        if (key != without) {
            text += std::string(key) + "=" + std::to_string(value) + "\n";
        }
        ++value;
    }
    return text;
}

} // namespace bedlayouttest
