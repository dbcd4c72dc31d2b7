/*
 * Feeds age range results to the core as the native layers would, as a method name and a text, and
 * checks where each one goes. A good result raises the received event and is reported to the
 * backend; a bad one raises the error event instead. The conversions to the backend's format are
 * also tested alone, as they are static and need no started core.
 */
#include "publisher/age/age_range.h"
#include "publisher/core/tundrel_core.h"

#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;
using AgeRangeTest = PublisherTest;

/// The event of that type that reached the backend, as text; empty while none has.
std::string EventText(const PublisherBackend& backend, std::string_view type) {
    // Returns the first match in the order of arrival. The object check comes first because the
    // type can be looked up by name only in an object body.
    for (const SignedRequest& request : backend.Signed("/v3/event"))
        if (request.body.is_object() && request.body["type"] == type) return DumpJson(request.body);
    return "";
}

TEST_F(AgeRangeTest, ResultsAreReportedWithAbsentBoundsAsZeroAndErrorsAreRaised) {
    ASSERT_TRUE(Start());
    std::vector<std::string> received, errors;
    TundrelCore::OnAgeRangeReceived().Subscribe(this, [&](const std::string& text) { received.push_back(text); });
    TundrelCore::OnAgeRangeError().Subscribe(this, [&](const std::string& text) { errors.push_back(text); });

    const std::string android = R"({"userStatus":"VERIFIED","ageUpper":17})";
    // Subscribers get the platform's text unchanged; only the report to the backend is converted.
    // The result has no lower age, yet the report must still name age_lower.
    Core().Receive("OnAndroidAgeRangeResult", android);
    ASSERT_EQ(received, std::vector<std::string>{android});
    ASSERT_TRUE(AwaitRealWork([&] { return !EventText(backend, "age_range_data").empty(); }));
    const std::string sent = EventText(backend, "age_range_data");
    EXPECT_NE(sent.find("VERIFIED"), std::string::npos) << sent;
    EXPECT_NE(sent.find("age_lower"), std::string::npos) << sent;

    // A null error means that one error must be raised but its wording is not compared, as for the
    // broken JSON in the last case. The third case is valid JSON with a range but no response, and
    // still counts as invalid.
    struct Case {
        const char* method;
        const char* result;
        const char* error;
    } cases[] = {
        {"OniOSAgeRangeResult", R"({"error":"not permitted"})", "not permitted"},
        {"OniOSAgeRangeResult", "", "Empty age range result"},
        {"OniOSAgeRangeResult", R"({"range":{"lowerBound":13}})", "Invalid age range data"},
        {"OnAndroidAgeRangeResult", "[1,", nullptr},
    };
    for (const Case& test : cases) {
        // Cleared for each case, so that the size of 1 shows exactly one error per result.
        errors.clear();
        Core().Receive(test.method, test.result);
        ASSERT_EQ(errors.size(), 1u) << test.result;
        if (test.error) EXPECT_EQ(errors[0], test.error);
    }
    EXPECT_EQ(received.size(), 1u) << "no failed result counts as received";
}

TEST(AgeRangeConversion, KeepsOnlyThePresentMembersUnderTheBackendsNames) {
    // Unlike the report above, the conversion adds no zero bounds: a status alone gives
    // user_status alone.
    EXPECT_EQ(TundrelCore::AndroidAgeRangeToBackendFormat(R"({"userStatus":"SUPERVISED"})"),
              Json({{"user_status", "SUPERVISED"}}));
    // The members of the nested range move up beside the response, and the absent upper bound
    // leaves no entry.
    EXPECT_EQ(TundrelCore::IosAgeRangeToBackendFormat(
                  R"({"response":"sharing","range":{"lowerBound":13,"activeParentalControls":["communication"]}})"),
              Json({{"response", "sharing"}, {"lower_bound", 13}, {"active_parental_controls", {"communication"}}}));
    // Empty text, an error result and invalid JSON all convert to a value that tests as false, so
    // a caller can tell them from a result with few members.
    for (const char* nothing : {"", R"({"error":"unavailable"})", "not json"}) {
        EXPECT_FALSE(TundrelCore::AndroidAgeRangeToBackendFormat(nothing)) << nothing;
        EXPECT_FALSE(TundrelCore::IosAgeRangeToBackendFormat(nothing)) << nothing;
    }
}

}  // namespace
}  // namespace test
