/*
 * Checks the JSON record written for ad revenue and ad errors: its field order, its nulls and its
 * handling of broken text.
 */
#include "ads/wrapper/ilrd.h"

#include "support/engine_test.h"

namespace test {
namespace {

using ads::Ilrd;

TEST(IlrdTest, EveryFieldIsWrittenInOrderWithNullForWhatWasNeverSet) {
    // Compares the whole text, so a moved, renamed or added field fails. isReadyToShow is a plain
    // false here, not null.
    EXPECT_EQ(DumpJson(Ilrd::CreateIlrd("b1", "Banner", 3).ToJson()),
              R"({"revenue":null,"eCPM":null,"adUnitName":null,"consecutiveFailCycles":null,)"
              R"("maxConsecutiveFailCycles":null,"networkName":null,"adUnitId":"b1","placement":null,)"
              R"("networkPlacement":null,"creativeId":null,"adFormat":"Banner","cycleId":3,"isReadyToShow":false,)"
              R"("errorMessage":null,"adLoadFailInfo":null})");
    const platform::AdInfo info{"i1", "Local", "", "c9", 0.002, 16};
    // The last argument picks the field for the amount: true gives eCPM, 0.002 x 1000 = 2, and
    // false gives the revenue as it is. The other field stays null.
    const Json byEcpm = Ilrd::CreateIlrd(info, "Fullscreen", 1, true).ToJson();
    EXPECT_TRUE(byEcpm["revenue"].is_null());
    EXPECT_DOUBLE_EQ(byEcpm["eCPM"].get<double>(), 2);
    const Json byRevenue = Ilrd::CreateIlrd(info, "Fullscreen", 1, false).ToJson();
    EXPECT_DOUBLE_EQ(byRevenue["revenue"].get<double>(), 0.002);
    EXPECT_TRUE(byRevenue["eCPM"].is_null());
    EXPECT_EQ(Ilrd::CreateError({204, 204, "No fill"}, "i1", "Fullscreen", 2).ToJson()["errorMessage"], "No fill");
}

TEST(IlrdTest, ARecordWithTextsThatAreNotUtf8IsStillWritten) {
    // 0xff cannot occur in UTF-8, and 0xc3 opens a two-byte character that is cut off; each
    // becomes one U+FFFD.
    const platform::AdInfo info{"i1", "Net\xff", "lobby\xc3", "c9", 0.002, 16};
    const std::string text = Ilrd::ConvertToJson(Ilrd::CreateIlrd(info, "Fullscreen", 1, false).ToJson());
    EXPECT_EQ(ParseJson(text)["networkName"], "Net\uFFFD");
    EXPECT_EQ(ParseJson(text)["placement"], "lobby\uFFFD");
}

}  // namespace
}  // namespace test
