/*
 * Builds bed positions, either empty or from a plate name and a login value reduced to 0 or 1.
 */
#include "plugin/bedlayout/BedPosDesc.h"

#include <utility>

const char* const kNoPlatePresent = "No Plate Present";

BedPosDesc::BedPosDesc() : m_strPlateName(kNoPlatePresent) {}

BedPosDesc::BedPosDesc(std::string plateName, std::int32_t plateLogin)
    : m_strPlateName(std::move(plateName)), m_nPlateLogin(plateLogin != 0 ? 1 : 0) {}
