// A small document for the host library tests, built the way an
// instrument's plug-in builds its own: the document makes one secure data
// object when its data is initialised; the data object holds a volume and a
// count, stores them with a magic number, reads them back only when the
// whole record is good, and saves through the secure save when it is
// validated.
#pragma once

#include "platform/archive/CArchiveS.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/inletutil/CSecureViewData.h"

#include <cstdint>
#include <memory>

namespace hostlibs::test {

class SampleData : public CSecureViewData {
public:
    static constexpr std::uint32_t kMagic = 0x504D4153u; // "SAMP"

    SampleData() : CSecureViewData("SampleData") { SetMethodExtension(".smp"); }

    void Initialise() override { ++initialised; }
    int OnValidate(long, afx::CObject*) override { return SecureSave(); }
    bool Serialize(CArchiveS& ar) override {
        if (ar.IsStoring()) {
            ar.WriteUInt32(kMagic);
            ar.WriteFloat(volume);
            ar.WriteInt32(count);
            return ar.IsOk();
        }
        const std::uint32_t magic = ar.ReadUInt32();
        const float readVolume = ar.ReadFloat();
        const std::int32_t readCount = ar.ReadInt32();
        if (ar.IsOk() && magic != kMagic) {
            ar.SetError("not a sample file");
        }
        if (!ar.IsOk()) {
            return false;
        }
        volume = readVolume;
        count = readCount;
        return true;
    }

    float volume = 1.5f;
    std::int32_t count = 3;
    int initialised = 0;
};

class SampleDoc : public CGenericDoc {
public:
    void InitialiseDocumentData() override {
        RemoveDataList();
        AddData(std::make_unique<SampleData>());
        CGenericDoc::InitialiseDocumentData();
    }
    SampleData* Data() const { return dynamic_cast<SampleData*>(GetData("SampleData")); }
};

} // namespace hostlibs::test
