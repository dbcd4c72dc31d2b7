/*
 * Checks text from markup to screen: the parser turns a tagged string into styled runs, the layout
 * places those runs as glyphs and lines in a box, and the text component answers questions about
 * links, shown size and visible texts. The parser cases compare runs directly. The layout tests go
 * through small helpers that parse and lay out at one fixed font and size, and they take box
 * widths from measured text rather than from constants, so they do not depend on the exact widths
 * of the font's glyphs.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/group.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "support/interface_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

struct MarkupCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TextStyle Bold() {
    return {.bold = true};
}

class RichTextTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextTest, ParsesKnownTagsAndKeepsEverythingElseAsText) {
    EXPECT_EQ(ParseRichText(GetParam().markup), GetParam().runs) << GetParam().markup;
}

// Bold nests: in "<b>a<b>b</b>c</b>d" the first closing tag ends only the inner bold, so "c" is
// still bold, and neighbours of equal style join into the single run "abc". A tag that is unknown,
// malformed or closes nothing stays in the text as typed, while one left open lasts to the end.
// Empty markup gives no runs at all, not one empty run.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTest,
    testing::Values(MarkupCase{"plain", {{"plain", {}}}},
                    MarkupCase{"<b>big</b> deal", {{"big", Bold()}, {" deal", {}}}},
                    MarkupCase{"<color=#FF0000>red</color>", {{"red", {.color = Color{1, 0, 0, 1}}}}},
                    MarkupCase{R"(<link="terms"><u>Terms</u></link>.)",
                               {{"Terms", {.underline = true, .link = "terms"}}, {".", {}}}},
                    MarkupCase{"<b>a<b>b</b>c</b>d", {{"abc", Bold()}, {"d", {}}}},
                    MarkupCase{"1 < 2 > 0", {{"1 < 2 > 0", {}}}}, MarkupCase{"<i>x</i>", {{"<i>x</i>", {}}}},
                    MarkupCase{"</b>x", {{"</b>x", {}}}}, MarkupCase{"<color=#XYZ>x", {{"<color=#XYZ>x", {}}}},
                    MarkupCase{"<<b>x", {{"<", {}}, {"x", Bold()}}},
                    MarkupCase{"<b>open to the end", {{"open to the end", Bold()}}}, MarkupCase{"", {}}));

class TextLayoutTest : public test::EngineTest {
protected:
    TextSettings Settings(bool wrap = true) {
        return {.font = &Font::Heavy(), .size = 40, .horizontal = HorizontalAlign::Left, .wrap = wrap};
    }
    // The box starts at the origin and is 500 high, so a test varies only the width. The runs stay
    // in a local for as long as the layout reads them.
    TextLayout Lay(std::string_view text, float width, bool wrap = true) {
        const std::vector<TextRun> runs = ParseRichText(text);
        return LayOutText(runs, Settings(wrap), {{0, 0}, {width, 500}});
    }
    // Measures at the same font and size that Lay uses; that match is what lets a test hand the
    // result back to Lay as a box width.
    float Width(std::string_view text) {
        const std::vector<TextRun> runs = ParseRichText(text);
        return MeasureText(runs, Settings()).x;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesInsideLongWordsOnlyAndAlwaysAtLineFeeds) {
    const float twoWords = Width("one two");
    struct Case {
        const char* text;
        float width;
        bool wrap;
        int lines;
    };
    // "one\n\ntwo\n" makes four lines: "one", an empty one, "two", and another empty one after the
    // last line feed. The alphabet has no space to break at, so it is cut inside the word and
    // fills four lines. In the last case the box is as wide as the wider word, and the run of five
    // spaces adds no line of its own.
    for (const Case& c : {Case{"one two three", twoWords, true, 2}, Case{"one two three", twoWords, false, 1},
                          Case{"one\ntwo", 1000, true, 2}, Case{"one\n\ntwo\n", 1000, true, 4},
                          Case{"abcdefghijklmnopqrstuvwxyz", Width("abcdefgh"), true, 4},
                          Case{"one     two", std::max(Width("one"), Width("two")), true, 2}})
        EXPECT_EQ(Lay(c.text, c.width, c.wrap).lineCount, c.lines) << c.text;
}

TEST_F(TextLayoutTest, TheMeasuredWidthHoldsTheTextOnOneLine) {
    for (const char* text : {"Collect 250 coins!", "AVATAR To Ty", "héllo wörld", "<b>Bold</b> and plain"}) {
        const TextLayout layout = Lay(text, Width(text));
        EXPECT_EQ(layout.lineCount, 1) << text;
        // The small slack absorbs rounding, so a text laid out in exactly its measured width must
        // neither wrap nor stick out.
        EXPECT_LE(layout.size.x, Width(text) + 0.01f);
    }
    EXPECT_LT(Width("one two"), Width("one two three"));
    // A line feed adds exactly one line height. The font gives that height at its field size, so
    // it is scaled by 40 / FieldSize, where 40 is the size in Settings and has to change with it.
    EXPECT_NEAR(MeasureText(ParseRichText("a\nb"), Settings()).y,
                MeasureText(ParseRichText("a"), Settings()).y + Font::Heavy().LineHeight() * 40 / Font::FieldSize,
                0.01f);
}

TEST_F(TextLayoutTest, PairsOfTheFontAreKerned) {
    Font& font = Font::Heavy();
    const Glyph& a = font.GlyphOf(U'A');
    const Glyph& v = font.GlyphOf(U'V');
    EXPECT_LT(font.Kerning(a, v), 0);
    EXPECT_EQ(font.Kerning(font.GlyphOf(U'0'), font.GlyphOf(U'0')), 0) << "digits keep one width";
    EXPECT_LT(Width("AV"), Width("A") + Width("V"));
}

TEST_F(TextLayoutTest, Utf8IsReadByCharacterAndBadBytesShowAsReplacements) {
    struct Case {
        const char* text;
        std::size_t glyphs;
    };
    // Spaces make no glyph: "Ünïcödé ✓" has nine characters but eight glyphs. A cut-off sequence
    // counts once, so the two stray bytes after "ab" add one replacement and give three. The
    // literal with \xff is split in two because a hex escape takes in every hex digit after it,
    // and the "b" would become part of the number.
    for (const Case& c : {Case{"héllo", 5}, Case{"Ünïcödé ✓", 8},
                          Case{"a\xff"
                               "b",
                               3},
                          Case{"ab\xe2\x82", 3}, Case{"\xc3", 1}, Case{"", 0}})
        EXPECT_EQ(Lay(c.text, 1000).glyphs.size(), c.glyphs) << c.text;
    // A word of two-byte characters wider than the box breaks between characters, never inside one.
    const TextLayout broken = Lay("éééééééééééé", Width("éééé"));
    // Four characters fit on a line, so twelve fill three lines. A break between the two bytes of
    // a character would change the glyph count.
    EXPECT_EQ(broken.glyphs.size(), 12u);
    EXPECT_EQ(broken.lineCount, 3);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    const std::vector<TextRun> runs = ParseRichText("Hi");
    TextSettings settings = Settings();
    const Rect box{{0, 0}, {400, 100}};
    settings.horizontal = HorizontalAlign::Left;
    const float left = LayOutText(runs, settings, box).glyphs.front().quad.min.x;
    settings.horizontal = HorizontalAlign::Right;
    const float right = LayOutText(runs, settings, box).glyphs.back().quad.max.x;
    EXPECT_NEAR(left, 0, 6);
    EXPECT_NEAR(right, 400, 6);
    settings.vertical = VerticalAlign::Top;
    const TextLayout top = LayOutText(runs, settings, box);
    settings.vertical = VerticalAlign::Bottom;
    const TextLayout bottom = LayOutText(runs, settings, box);
    // With y pointing up, the text at the top has the larger y. The two layouts differ by the free
    // height of the box, which is 100 less the height of the text.
    EXPECT_NEAR(top.glyphs.front().quad.min.y - bottom.glyphs.front().quad.min.y, 100 - top.size.y, 0.01f);
}

using TextTest = InterfaceTest;

TEST_F(TextTest, LinksAreFoundUnderTheFingerOnEveryLineTheyCross) {
    GameObject& canvas = MakeCanvas();
    GameObject& object = canvas.AddChild("terms");
    object.Add<RectNode>().Anchor({0, 0}, {420, 400});
    Text& text = object.Add<Text>();
    text.fontSize = 50;
    text.horizontal = HorizontalAlign::Left;
    text.text = R"(Read the <link="terms"><u>terms of service</u></link> and <link="privacy">privacy</link>)";
    const TextLayout& layout = text.Layout();
    // The terms link wraps and so needs a box on each line it touches: at least two for it and one
    // for privacy make three.
    ASSERT_GE(layout.links.size(), 3u);
    std::vector<std::string> ids;
    ids.reserve(layout.links.size());
    for (const LinkBox& box : layout.links) ids.push_back(box.id);
    EXPECT_THAT(ids, testing::Contains("terms").Times(testing::Ge(2))) << "the terms link wraps";
    // Link boxes and glyph quads are in the text's own space while LinkAt takes a screen point, so
    // each centre is converted first.
    const Placement toScreen = object.Get<RectNode>()->ToScreen();
    for (const LinkBox& box : layout.links) EXPECT_EQ(text.LinkAt(toScreen.Apply(box.rect.Center())), box.id);
    const Vec2 beforeLinks = toScreen.Apply(layout.glyphs.front().quad.Center());
    EXPECT_EQ(text.LinkAt(beforeLinks), std::nullopt);
    EXPECT_FALSE(layout.underlines.empty());
}

TEST_F(TextTest, ShrinkToFitMakesALongLabelFitItsBox) {
    GameObject& canvas = MakeCanvas();
    GameObject& object = canvas.AddChild("label");
    object.Add<RectNode>().Anchor({0.5f, 0.5f}, {300, 80});
    Text& text = object.Add<Text>();
    text.fontSize = 80;
    // With wrapping off, a smaller font is the only way for the long word to fit the 300 units.
    text.wrap = false;
    text.shrinkToFit = true;
    text.minFontSize = 10;
    text.text = "CONTINUE";
    EXPECT_LT(text.ShownFontSize(), 80);
    EXPECT_GE(text.ShownFontSize(), 10);
    EXPECT_LE(text.Layout().size.x, 300.01f);
    // The fitted size follows the current text, so a short word returns to the full 80 instead of
    // keeping the size found for the long one.
    text.text = "OK";
    EXPECT_EQ(text.ShownFontSize(), 80);
}

TEST_F(TextTest, ShownTextsLeaveOutHiddenAndTransparentOnesAndTheMarkup) {
    GameObject& canvas = MakeCanvas();
    const auto add = [&](GameObject& parent, std::string value) -> GameObject& {
        GameObject& object = parent.AddChild(value);
        object.Add<RectNode>().Stretch();
        // The value is moved only here, after it has served as the object's name above.
        object.Add<Text>().text = std::move(value);
        return object;
    };
    add(canvas, "<b>Level</b> 3");
    add(canvas, "hidden").SetActive(false);
    GameObject& faded = canvas.AddChild("faded");
    faded.Add<RectNode>().Stretch();
    // The alpha sits on the parent, so the child's text must be left out for a fade it inherits.
    faded.Add<Group>().alpha = 0;
    add(faded, "faded away");
    add(canvas, "");
    EXPECT_THAT(Interface::ShownTexts(), ElementsAre("Level 3"));
}

}  // namespace
}  // namespace test
