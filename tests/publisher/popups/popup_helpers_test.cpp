/*
 * Checks the text and configuration helpers behind the popups without opening one. Colours and
 * link masks go in as plain strings and come back as parsed values or rich text, and the last two
 * tests compare which popups are drawn in the engine with and without a popup_ui_config value.
 */
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_style_applier.h"
#include "publisher/popups/popup_ui_config.h"

#include "engine/ui/rich_text.h"
#include "publisher/core/remote_config.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace publisher;

using PopupHelpersTest = EngineTest;

TEST_F(PopupHelpersTest, HexColoursParseOnlyInTheirTwoForms) {
    struct Case {
        const char* hex;
        std::optional<Color> expected;
    };
    // Six digits give an opaque colour and eight carry the alpha last: 80 is 128, hence 128/255.
    // The # is optional, letters may be lower case and spaces around the value are ignored, but
    // the three-digit short form is refused.
    const Case cases[] = {
        {"#FF000080", Color{1, 0, 0, 128.0f / 255}},
        {"00FF00", Color{0, 1, 0, 1}},
        {"  #0000ff ", Color{0, 0, 1, 1}},
        {"#F00", std::nullopt},
        {"", std::nullopt},
        {"#GG0000", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.hex);
        EXPECT_EQ(PopupStyleApplier::ParseHexColor(test.hex, true), test.expected);
    }
}

TEST_F(PopupHelpersTest, LinksReplaceTheirMasksAndCannotInjectMarkup) {
    const std::string content = "See {{terms}} and {{privacy}}.";
    const std::string shown = HyperlinkUtils::ProcessHyperlinks(
        content, {{"{{terms}}", "Terms", "https://example.com/t"}, {"{{privacy}}", "Privacy", ""}});
    // A link without an address leaves its mask in the text as it was. The result is three runs,
    // "See ", "Terms" and the rest, so the link is run 1.
    EXPECT_EQ(StripRichText(shown), "See Terms and {{privacy}}.");
    const auto runs = ParseRichText(shown);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].style.link, "https://example.com/t");
    EXPECT_TRUE(runs[1].style.underline);

    // An address that would close the tag, and a label with markup of its own, stay inside the one link.
    const std::string hostile = HyperlinkUtils::ProcessHyperlinks(
        "{{terms}}", {{"{{terms}}", "<b>Bold</b><link=\"x\">", "https://e.com/\"><b>x"}});
    const auto hostileRuns = ParseRichText(hostile);
    ASSERT_EQ(hostileRuns.size(), 1u);
    // The quote and angle brackets are percent-encoded: the quote becomes %22, > becomes %3E and <
    // becomes %3C.
    EXPECT_EQ(hostileRuns[0].style.link, "https://e.com/%22%3E%3Cb%3Ex");
    EXPECT_FALSE(hostileRuns[0].style.bold);
}

TEST_F(PopupHelpersTest, CleanTextTrimsEveryLineAndDropsTabs) {
    EXPECT_EQ(HyperlinkUtils::CleanText("   first line  \t\n\t  second  "), "first line\nsecond");
}

TEST_F(PopupHelpersTest, APartialPopupConfigurationSendsEveryOtherPopupToTheNativeDialog) {
    // The keys and values lists run in parallel, and the value is itself JSON held in a string. A
    // null, as for ccpa, counts the same as a missing key.
    RemoteConfig::GetInstance().Init(
        ToJsonText(Json{{"data", {{"keys", {"popup_ui_config"}}, {"values", {R"({"tos":true,"ccpa":null})"}}}}}));
    EXPECT_TRUE(PopupUIConfig::UseNewPopupSystem(PopupType::Tos));
    for (const PopupType type : {PopupType::Ccpa, PopupType::Blocked, PopupType::ForceUpdate, PopupType::Social,
                                 PopupType::InGameSettings, PopupType::AgeBlocked})
        EXPECT_FALSE(PopupUIConfig::UseNewPopupSystem(type)) << PopupTypeToKey(type);
}

TEST_F(PopupHelpersTest, WithoutAPopupConfigurationEveryMappedPopupIsInEngine) {
    // With no configuration the default turns round: Ccpa, Blocked and ForceUpdate are true here
    // but false under the partial configuration above.
    for (const PopupType type : {PopupType::Tos, PopupType::Ccpa, PopupType::Gdpr, PopupType::Blocked,
                                 PopupType::ForceUpdate, PopupType::NetworkOffline, PopupType::Alert})
        EXPECT_TRUE(PopupUIConfig::UseNewPopupSystem(type)) << PopupTypeToKey(type);
    EXPECT_FALSE(PopupUIConfig::UseNewPopupSystem(PopupType::Social));
}

}  // namespace
}  // namespace test
