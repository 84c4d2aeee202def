// One position of an autosampler bed: the plate type standing there and
// whether that plate takes part in the host's plate login.
#pragma once

#include <cstdint>
#include <string>

// The plate name of a position that holds no plate.
extern const char* const kNoPlatePresent;

class BedPosDesc {
public:
    // An empty position: "No Plate Present", not logged in.
    BedPosDesc();
    BedPosDesc(std::string plateName, std::int32_t plateLogin);

    const std::string& GetPlateName() const { return m_strPlateName; }
    void SetPlateName(const std::string& plateName) { m_strPlateName = plateName; }
    // 1 when the plate takes part in the plate login, else 0.
    std::int32_t GetPlateLogin() const { return m_nPlateLogin; }
    // Any nonzero value sets the flag (stored as 1).
    void SetPlateLogin(std::int32_t plateLogin) { m_nPlateLogin = plateLogin != 0 ? 1 : 0; }

    friend bool operator==(const BedPosDesc&, const BedPosDesc&) = default;

private:
    std::string m_strPlateName;
    std::int32_t m_nPlateLogin = 0;
};
