// The method library's own reading of a vial reference, used when a method
// file is read, agrees with the inlet utility's check that the Inject dialog
// uses.
#include "platform/hostlibs/inletutil/VialReference.h"
#include "platform/methodlib/StoredValueCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StoredVialReferenceTest, AgreesWithTheInletUtility) {
    const char* const texts[] = {
        "1:A,1",
        "4:P,24",
        "4:p,24",
        " 2 : b , 7 ",
        "\t3:C,9\t",
        "01:A,01",
        "0:A,1",
        "5:A,1",
        "1:Q,1",
        "1:q,1",
        "1:A,0",
        "1:A,25",
        "",
        " ",
        "1A,1",
        "1:A1",
        "1:AB,1",
        "1::A,1",
        "1:A,,1",
        "1:A,1,",
        "-1:A,1",
        "+1:A,1",
        "1:A,1x",
        "1:,1",
        ":A,1",
        "1:A,",
        "1:A,1.0",
        "99999999999:A,1",
        "1:A,00000000024",
        "1:A,24 5",
        "1:A,0x1",
    };
    for (const char* text : texts) {
        int reason = 0;
        std::string message;
        EXPECT_EQ(IsStoredVialReference(text), IsValidVialReference(text, reason, message) != 0)
            << '"' << text << '"';
    }
}

} // namespace
