/*
 * Supplies neutral defaults for a data object: validation agrees, and serialization passes on the
 * archive's state without reading or writing.
 */
#include "platform/hostlibs/document/CGenericData.h"

#include "platform/archive/CArchiveS.h"

LUMORA_IMPLEMENT_DYNAMIC(CGenericData, afx::CObject)

CGenericData::CGenericData(std::string dataId) : m_strDataID(std::move(dataId)) {}

void CGenericData::Initialise() {}

int CGenericData::OnValidate(long, afx::CObject*) {
    return 1;
}

void CGenericData::Print(CGenericPrint*) {}

bool CGenericData::Serialize(CArchiveS& ar) {
    return ar.IsOk();
}
