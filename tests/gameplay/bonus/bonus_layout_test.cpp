/*
 * Tests the arithmetic that places the bonus walls, without a scene. A layout takes its settings,
 * LayOut fills the walls, and the default variant can then be lengthened for a high entry number.
 * Walls holds the row first and any trailing walls after it. With the spacing of 10 m used here,
 * slot k lies at 10 * (k + 1) metres, from which the expected distances follow.
 */
#include "gameplay/bonus/bonus_layout.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace test {
namespace {

using gameplay::BonusLayout;
using gameplay::BonusSettings;
using testing::ElementsAre;

BonusSettings DefaultVariant() {
    BonusSettings settings;
    settings.isDefault = true;
    settings.maxWallCount = 15;
    return settings;
}

// Each podium adds its share of walls to the 18 of the plain row; one podium gives the 23 expected
// below.
BonusSettings AlternativeVariant(int podiums = 0) {
    BonusSettings settings;
    settings.maxWallCount = 18 + podiums * settings.alternativeBonusSuccessWallAmount;
    return settings;
}

// Skips as many walls as the row has numbers; what remains are the trailing ones.
std::vector<int> TrailingNumbers(const BonusLayout& layout) {
    std::vector<int> numbers;
    const auto row = layout.RowNumbers().size();
    for (std::size_t i = row; i < layout.Walls().size(); ++i) numbers.push_back(layout.Walls()[i].number);
    return numbers;
}

TEST(BonusLayoutTest, DefaultRowWithoutARecordHasItsPlannedWallsAndFiveTrailing) {
    BonusLayout layout(DefaultVariant());
    layout.LayOut(0, 0, 0, 3);
    // Steps of 2 lead up to 16. After that each doubling is split into four: steps of 4 up to 32,
    // of 8 up to 64 and of 16 up to 128, which the trailing walls continue.
    EXPECT_THAT(layout.RowNumbers(), ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56));
    EXPECT_THAT(TrailingNumbers(layout), ElementsAre(64, 80, 96, 112, 128));
    // Row walls fill slots 0 to 14 and slot 15 is left free for the end, at 10 * 16 = 160 m.
    EXPECT_EQ(layout.Walls()[15].slot, 16);  // one slot beyond the end
    EXPECT_FLOAT_EQ(layout.EndDistance(), 160);
    EXPECT_FALSE(layout.HighScoreDistance());
}

TEST(BonusLayoutTest, DefaultRecordPutsTheIndicatorAfterTheFirstWallAboveItAndGrowsTheRow) {
    BonusLayout layout(DefaultVariant());
    layout.LayOut(20, 0, 0, 3);
    ASSERT_TRUE(layout.HighScoreDistance());
    EXPECT_FLOAT_EQ(*layout.HighScoreDistance(), 105);  // between the 10th wall (24) at 100 m and the next slot
    // With a record the five numbers that would have trailed join the row: 15 + 5 = 20 walls, up
    // to 128.
    EXPECT_EQ(layout.RowNumbers().size(), 20u);
    EXPECT_EQ(layout.RowNumbers().back(), 128);
}

TEST(BonusLayoutTest, DefaultEntryDecreasesEvenlyAndExtendsOnlyPastTheLastNumber) {
    struct Case {
        int entryNumber;
        std::size_t rowWalls;
        int rowTop;
        float endDistance;
        std::vector<int> trailing;
        int decreasePerWall;
    };
    // The cost per wall is the entry number divided by the count of walls below it, rounded down,
    // trailing walls included: for 100 that is 15 + 3 = 18 walls and 100 / 18 = 5. 130 lies above
    // the last number, 128, so the row grows to 160 and 130 / 20 = 6.
    const Case cases[] = {
        {16, 15, 56, 160, {64, 80, 96, 112, 128}, 2},
        {100, 15, 56, 160, {64, 80, 96, 112, 128}, 5},
        {130, 21, 160, 220, {192, 224, 256, 320, 384}, 6},
    };
    for (const Case& c : cases) {
        BonusLayout layout(DefaultVariant());
        layout.LayOut(0, 0, 0, 3);
        if (c.entryNumber > layout.LastNumber()) layout.InstantiateExtraWallsForDefaultBonus(c.entryNumber);
        EXPECT_EQ(layout.RowNumbers().size(), c.rowWalls) << c.entryNumber;
        EXPECT_EQ(layout.RowNumbers().back(), c.rowTop) << c.entryNumber;
        EXPECT_FLOAT_EQ(layout.EndDistance(), c.endDistance) << c.entryNumber;
        EXPECT_EQ(TrailingNumbers(layout), c.trailing) << c.entryNumber;
        EXPECT_EQ(layout.DecreasePerWall(c.entryNumber), c.decreasePerWall) << c.entryNumber;
        // Slots must run on without a gap. This matters after an extension, when walls that used
        // to stand beyond the end have become part of the row.
        for (std::size_t k = 0; k < c.rowWalls; ++k) EXPECT_EQ(layout.Walls()[k].slot, static_cast<int>(k));
    }
}

TEST(BonusLayoutTest, AlternativeRowMultipliesItsStepAndGrowsWithPodiums) {
    BonusLayout layout(AlternativeVariant());
    // The third argument gives the number of power walls, here the first two.
    layout.LayOut(0, 0, 2, 3);
    // The step triples along the row, from 2 to 6 after 20 and to 18 after 62.
    EXPECT_THAT(layout.RowNumbers(), ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 26, 32, 38, 44, 50, 56, 62, 80));
    EXPECT_TRUE(layout.Walls()[1].isPower);
    EXPECT_FALSE(layout.Walls()[2].isPower);
    EXPECT_TRUE(TrailingNumbers(layout).empty());
    // 18 walls put the next slot at 190 m, and the podium adds 20.
    EXPECT_FLOAT_EQ(layout.EndDistance(), 210);  // the slot after the last wall and 20 m to the podium

    BonusLayout after(AlternativeVariant(1));
    after.LayOut(35, 0, 0, 3);
    EXPECT_EQ(after.RowNumbers().size(), 23u);
    EXPECT_FALSE(after.HighScoreDistance());  // the alternative record is a distance
}

TEST(BonusLayoutTest, CoinsPerWallRoundHalvesToEven) {
    // Exact halves go to the even neighbour: 1.25 * 10 = 12.5 gives 12, while 0.75 * 10 = 7.5
    // gives 8.
    const std::tuple<float, int, int> cases[] = {{1, 10, 10}, {1.25f, 10, 12}, {0.75f, 10, 8}, {2, 0, 0}};
    for (const auto& [income, perWall, coins] : cases) EXPECT_EQ(BonusLayout::CoinsPerWall(income, perWall), coins);
}

TEST(BonusLayoutTest, NoRemoteOrStoredNumberMakesTheRowEndlessOrOverflow) {
    BonusSettings broken = DefaultVariant();
    broken.maxWallCount = 0;
    broken.distanceBetweenObjects = -4;
    // Sanitize replaces values that cannot form a row with defaults and caps those that are too
    // large.
    broken.Sanitize();
    EXPECT_EQ(broken.maxWallCount, 15);
    EXPECT_FLOAT_EQ(broken.distanceBetweenObjects, 10);

    BonusSettings stepless = AlternativeVariant();
    // With a zero increase the numbers could not climb as planned, so it is replaced by 3.
    stepless.wallIncreaseAmount = 0;
    stepless.maxWallCount = std::numeric_limits<int>::max();
    stepless.Sanitize();
    EXPECT_EQ(stepless.wallIncreaseAmount, 3);
    EXPECT_EQ(stepless.maxWallCount, BonusSettings::MaxWallCount);

    constexpr int Huge = std::numeric_limits<int>::max();
    BonusLayout layout(DefaultVariant());
    layout.LayOut(Huge, 0, 0, Huge);
    layout.InstantiateExtraWallsForDefaultBonus(Huge);
    EXPECT_LE(layout.Walls().size(), std::size_t{BonusSettings::MaxWallCount + BonusLayout::TrailingWallCount});
    // Numbers that never fall from one wall to the next show that no sum has wrapped round to a
    // negative value. Equal neighbours are allowed.
    for (std::size_t i = 1; i < layout.Walls().size(); ++i)
        EXPECT_GE(layout.Walls()[i].number, layout.Walls()[i - 1].number);
    // The cost must stay at 1 or more even for the largest entry number.
    EXPECT_GE(layout.DecreasePerWall(Huge), 1);
}

}  // namespace
}  // namespace test
