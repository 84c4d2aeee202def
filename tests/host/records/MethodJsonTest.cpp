/*
 * Converts methods to JSON and back and checks that nothing is lost on the way and that bad JSON
 * is refused with the path of the offending value. Equality is judged on the stored bytes of a
 * method, so a difference in a single bit counts. The refusal tests start from the JSON of a
 * populated method, change one or a few values and compare the error text. Other tests run over
 * stored methods from the fuzzing corpus and over single flipped bits, to find fields that the
 * text would leave out.
 */
#include "host/records/MethodJson.h"
#include "host/records/MethodFile.h"

#include "platform/archive/Crc32.h"

#include "tests/platform/methodlib/MethodFixtures.h"
#include "tests/support/MultiDimMethods.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using records::Json;

// The name serves only to tell in a failure message which method was being converted.
struct Fixture {
    const char* name;
    CLumoraM48Method method;
};

// Built afresh on each call: a default method, a populated one, and two multi-dimensional ones
// that the helpers fill in place.
std::vector<Fixture> Fixtures() {
    CLumoraM48Method twoStep;
    testsupport::MakeTwoStepMethod(twoStep);
    CLumoraM48Method sampling;
    testsupport::MakeSamplingMethod(sampling, 10.0f, 2.5f, 0.25f, 0.1f);
    return {{"default", CLumoraM48Method()},
            {"populated", MakePopulatedMethod()},
            {"two steps", twoStep},
            {"sampling", sampling}};
}

// Whether the JSON reads as a method; why it does not (empty when it does).
bool Reads(const Json& json) {
    // Meant for JSON that should be accepted: a refusal fails the test here with its message, as
    // well as returning false.
    const base::Result<CLumoraM48Method> read = records::MethodFromJson(json, {});
    EXPECT_TRUE(read.IsOk()) << read.Message();
    return read.IsOk();
}
std::string RefusalOf(const Json& json) {
    return records::MethodFromJson(json, {}).Message();
}

// The stored form is what the comparisons use. If a method cannot be stored, the expectation fails
// and an empty string comes back, so check for that failure first when two results agree.
std::string Stored(const CLumoraM48Method& method) {
    const base::Result<std::string> bytes = records::StoredMethodBytes(method);
    EXPECT_TRUE(bytes.IsOk()) << bytes.Message();
    return bytes.IsOk() ? bytes.Value() : std::string();
}

TEST(MethodJson, EveryFixtureRoundTripsBitExact) {
    for (const Fixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        const std::string text = records::MethodToJsonText(fixture.method);
        const base::Result<CLumoraM48Method> read = records::MethodFromJsonText(text, {});
        ASSERT_TRUE(read.IsOk()) << read.Message();
        // The bytes show that the method survived. The text is then compared too, so writing the
        // method that was read gives the same JSON again.
        EXPECT_EQ(Stored(read.Value()), Stored(fixture.method));
        EXPECT_EQ(records::MethodToJsonText(read.Value()), text);
    }
}

// The method files kept with the sources round-trip too: the method-load
// fuzzing seeds whose first byte is even are a whole stored method after it.
TEST(MethodJson, EveryStoredMethodFileOfTheTreeRoundTrips) {
    int methods = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(LUMORA_SOURCE_DIR) / "fuzz/corpus/method_load")) {
        const std::string seed = testsupport::ReadBytes(entry.path());
        // An odd first byte marks another kind of seed, and an empty file has no first byte to
        // test. Both are skipped before seed[0] could mislead.
        if (seed.empty() || (seed[0] & 1) != 0) {
            continue;
        }
        const std::string stored = seed.substr(1);
        const base::Result<CLumoraM48Method> loaded = records::MethodFromStoredBytes(stored);
        // A seed may hold damaged bytes on purpose of its kind, so one that does not load is
        // passed over and not counted.
        if (!loaded.IsOk()) {
            continue;
        }
        const CLumoraM48Method& method = loaded.Value();
        SCOPED_TRACE(entry.path().string());
        ++methods;
        const std::string text = records::MethodToJsonText(method);
        const base::Result<CLumoraM48Method> read = records::MethodFromJsonText(text, {});
        ASSERT_TRUE(read.IsOk()) << read.Message();
        // Compared with the bytes from the file itself, not with the loaded method stored again,
        // so a loss while loading would show as well.
        EXPECT_EQ(Stored(read.Value()), stored);
        EXPECT_EQ(records::MethodToJsonText(read.Value()), text);
    }
    // Without a minimum the test would pass on an empty directory or when every seed was skipped.
    EXPECT_GE(methods, 2);
}

TEST(MethodJson, FloatsAreWrittenInTheirShortestFormAndCodesWithTheirNames) {
    const std::string text = records::MethodToJsonText(MakePopulatedMethod());
    // As a float, 2.7 is really about 2.70000005; widened to double and printed in full it would
    // show those digits. The shortest text that reads back to the same float is 2.7.
    EXPECT_NE(text.find("\"overfillFactor\": 2.7,"), std::string::npos);
    EXPECT_NE(text.find("\"preSampleAir\": 0.1,"), std::string::npos);
    EXPECT_NE(text.find("\"degasserMode\": 2,\n    \"degasserModeName\": \"Continuous\""),
              std::string::npos);
    // Position 0 makes this a test of the beginning: format and version have to be the first two
    // members.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"Lumora M48 method\",\n  \"formatVersion\": 1,", 0),
              0u);
}

// Each bit of the stored payload that can change (a flipped bit still
// loads) must change the text: no stored field is left out of it.
TEST(MethodJson, EveryStoredFieldShowsInTheText) {
    const CLumoraM48Method method = MakePopulatedMethod();
    const std::string stored = Stored(method);
    const std::string text = records::MethodToJsonText(method);
    const std::size_t header = 12;
    // The stored form is a 12-byte header, the payload and a 4-byte checksum, so a total of 500
    // bytes would leave 484 of payload.
    const std::size_t payload = stored.size() - header - 4;
    int loaded = 0;
    for (std::size_t i = header; i < header + payload; ++i) {
        std::string changed = stored;
        // Flips the lowest bit of one payload byte, always starting from an untouched copy, so the
        // changes do not add up.
        changed[i] = static_cast<char>(changed[i] ^ 1);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(changed.data());
        // The checksum covers the payload alone and is written back lowest byte first: 0x11223344
        // becomes 44 33 22 11. Left as it was, it would no longer fit the changed payload, and the
        // flip could not be tested on its own.
        const std::uint32_t crc = Crc32(std::span<const std::uint8_t>(bytes + header, payload));
        for (int b = 0; b < 4; ++b) {
            changed[header + payload + static_cast<std::size_t>(b)] =
                static_cast<char>((crc >> (8 * b)) & 0xFF);
        }
        const base::Result<CLumoraM48Method> read = records::MethodFromStoredBytes(changed);
        // Some flips give values that the loader refuses; these say nothing about the text and are
        // not counted.
        if (!read.IsOk()) {
            continue;
        }
        ++loaded;
        EXPECT_NE(records::MethodToJsonText(read.Value()), text) << "payload byte " << i - header;
    }
    // Guards against a pass without evidence, should nearly every changed copy be refused.
    EXPECT_GT(loaded, 100);
}

// One change to the populated method and the exact error expected for it.
struct Refusal {
    const char* pointer; // JSON pointer of the value to change
    Json value;
    const char* error; // empty: the value is accepted
};

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, NamesThePath) {
    const Refusal& c = GetParam();
    Json json = records::MethodToJson(MakePopulatedMethod());
    // Indexing with a pointer replaces the value, or adds the member if it is not there; the
    // unknown field "colour" gets in that way.
    json[Json::json_pointer(c.pointer)] = c.value;
    const base::Result<CLumoraM48Method> read = records::MethodFromJson(json, {});
    // Cases with an empty error lie within the bounds, often exactly on them, and must be read
    // without complaint.
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(read.IsOk()) << read.Message();
        return;
    }
    EXPECT_FALSE(read.IsOk());
    EXPECT_EQ(read.Message(), c.error);
}

// Many bounds come in pairs: 5001 is refused and 5000 accepted, so a limit that is off by one
// shows up. Some rules span several values: percentC 61 with the 40 of B and D makes 101, over
// 100. Setting row 1's time to 12.37 makes it equal to row 2's, and the error names row 2, the one
// that fails to come later. Indices in paths count from 0, whereas "step 2" in a message counts
// from 1.
INSTANTIATE_TEST_SUITE_P(
    MethodJson, Refused,
    ::testing::Values(
        Refusal{"/initialConditions/highPressureLimit", 5001,
                "initialConditions.highPressureLimit: 5001 is above 5000"},
        Refusal{"/initialConditions/highPressureLimit", 5000, ""},
        Refusal{"/initialConditions/lowPressureLimit", -1,
                "initialConditions.lowPressureLimit: -1 is below 0"},
        Refusal{"/initialConditions/flowRamp", 0.009f,
                "initialConditions.flowRamp: 0.009 is below 0.01"},
        Refusal{"/initialConditions/flowRamp", 0.01f, ""},
        Refusal{"/initialConditions/runTime", "10", "initialConditions.runTime: not a number"},
        Refusal{"/initialConditions/strokeVolume", 75,
                "initialConditions.strokeVolume: 75 is not one of 25, 50, 100 and 130"},
        Refusal{"/initialConditions/degasserMode", 3,
                "initialConditions.degasserMode: unknown code 3"},
        Refusal{"/initialConditions/degasserModeName", "Off",
                "initialConditions.degasserModeName: \"Off\" is not the name of code 2 "
                "(\"Continuous\")"},
        Refusal{"/initialConditions/colour", "blue", "initialConditions.colour: unknown field"},
        Refusal{"/gradientTimetable/1/flow", 10.01f,
                "gradientTimetable[1].flow: 10.01 is above 10"},
        Refusal{"/gradientTimetable/1/flow", 10, ""},
        Refusal{"/gradientTimetable/1/curve", 12, "gradientTimetable[1].curve: 12 is above 11"},
        Refusal{"/gradientTimetable/1/curve", 1.5f,
                "gradientTimetable[1].curve: not a whole number"},
        Refusal{"/gradientTimetable/1/percentC", 61,
                "gradientTimetable[1]: B + C + D is 101, more than 100"},
        Refusal{"/gradientTimetable/1/time", 12.37f,
                "gradientTimetable[2].time: 12.37 is not after the previous row's 12.37"},
        Refusal{"/eventTimetable/0/parameter", 10.5f,
                "eventTimetable[0].parameter: 10.5 is above 10"},
        Refusal{"/eventTimetable/1/parameter", 66, "eventTimetable[1].parameter: 66 is above 65"},
        Refusal{"/eventTimetable/1/parameter", 65, ""},
        Refusal{"/eventTimetable/2/parameter", 41, "eventTimetable[2].parameter: 41 is above 40"},
        Refusal{"/rapidEquilibration/flow", 0.005f,
                "rapidEquilibration.flow: 0.005 is neither 0 nor within 0.01 to 10"},
        Refusal{"/rapidEquilibration/flow", 0, ""},
        Refusal{"/injectionParameters/overfillFactor", 0.99f,
                "injectionParameters.overfillFactor: 0.99 is below 1"},
        Refusal{"/injectionParameters/injectionVolume", 50.5f,
                "injectionParameters.injectionVolume: 50.5 is above the loop size 50"},
        Refusal{"/injectionParameters/injectionVolume", 50, ""},
        Refusal{"/injectionParameters/vialReference", "5:A,1",
                "injectionParameters.vialReference: \"5:A,1\" is not a vial (PLATE:ROW,COLUMN)"},
        Refusal{"/autosamplerParameters/sampleTempSetPoint", 41,
                "autosamplerParameters.sampleTempSetPoint: 41 is above 40"},
        Refusal{"/autosamplerParameters/sampleTempSetPoint", 40, ""},
        Refusal{"/washParameters/washCycles", 11, "washParameters.washCycles: 11 is above 10"},
        Refusal{"/methodType/count", 0, "methodType.count: 0 is below 1"},
        Refusal{"/switchInitialConditions/auxValve1", 12,
                "switchInitialConditions.auxValve1: unknown code 12"},
        Refusal{"/multiDimensional/transferTime", 100,
                "multiDimensional.transferTime: 100 is above 99.99"},
        Refusal{"/multiDimensional/stepTable/1/time", 1.5f,
                "multiDimensional.stepTable[1].time: step 2 is at time 1, not 1.5"},
        Refusal{"/multiDimensional/secondDimensionTables/0/0/flow", 5.01f,
                "multiDimensional.secondDimensionTables[0][0].flow: 5.01 is above 5"},
        Refusal{"/multiDimensional/rpIdentifiers/0", 4,
                "multiDimensional.rpIdentifiers[0]: 4 is above 3"},
        Refusal{"/multiDimensional/saltDivertTimes/0", 100,
                "multiDimensional.saltDivertTimes[0]: 100 is above 99.99"},
        Refusal{"/multiDimensional/infoLines/0", std::string(257, 'x'),
                "multiDimensional.infoLines[0]: 257 characters, more than 256"},
        Refusal{"/multiDimensional/secondDimensionInitialConditions/lowPressureLimit", 5001,
                "multiDimensional.secondDimensionInitialConditions.lowPressureLimit: 5001 is "
                "above 5000"},
        Refusal{"/formatVersion", 2, "formatVersion: 2 is not a version this program reads (1)"}));

// Bounds that depend on another field: the run type's time on the type, a
// second-dimension table's length on the method's kind.
TEST(MethodJson, BoundsFollowTheRunTypeAndTheMethodKind) {
    // Kept unchanged; each part below begins with a fresh copy, so the edits of one do not reach
    // the next.
    const Json populated = records::MethodToJson(MakePopulatedMethod());

    Json json = populated;
    json["methodType"]["type"] = METHOD_EQUILIBRATE;
    // Code and name are changed together, because a name that does not belong to its code is
    // refused by itself and would hide the check of the time.
    json["methodType"]["typeName"] = "Equilibrate";
    json["methodType"]["time"] = 90;
    EXPECT_TRUE(Reads(json));
    json["methodType"]["time"] = 90.5f;
    EXPECT_EQ(RefusalOf(json), "methodType.time: 90.5 is above 90 for \"Equilibrate\"");

    json = populated;
    // A reference into json, so rows added through it are part of what is read below. It stays
    // good while members of json are assigned, but not once json itself is replaced.
    Json& table = json["multiDimensional"]["secondDimensionTables"][0];
    while (table.size() < 10) {
        // Each new row is a copy of the last with its time one higher, so the times keep rising
        // and only the number of rows is put to the test.
        Json row = table.back();
        row["time"] = row["time"].get<float>() + 1.0f;
        table.push_back(row);
    }
    EXPECT_TRUE(Reads(json));
    // The eleventh row, one more than a comprehensive method may have.
    Json row = table.back();
    row["time"] = row["time"].get<float>() + 1.0f;
    table.push_back(row);
    EXPECT_EQ(RefusalOf(json),
              "multiDimensional.secondDimensionTables[0]: 11 rows, more than the 10 of a "
              "comprehensive method");
    // The same 11 rows pass once the type is 0, so the limit of 10 belongs to the method's kind.
    // Type 0 has no name, hence the null.
    json["multiDimensional"]["type"] = 0;
    json["multiDimensional"]["typeName"] = nullptr;
    EXPECT_TRUE(Reads(json));
}

TEST(MethodJson, MissingFieldsAndBadTextAreRefused) {
    Json json = records::MethodToJson(MakePopulatedMethod());
    // A field left out is an error and is not filled with a default.
    json["washParameters"].erase("washCycles");
    EXPECT_EQ(RefusalOf(json), "washParameters.washCycles: missing");

    const base::Result<CLumoraM48Method> broken = records::MethodFromJsonText("{\"format\": ", {});
    // Only the beginning is compared, up to the line number; the rest of the text is the JSON
    // parser's own wording.
    EXPECT_EQ(broken.Message().rfind("not valid JSON: parse error at line 1", 0), 0u)
        << broken.Message();
}

} // namespace
