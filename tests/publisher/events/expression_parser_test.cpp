/*
 * Evaluates condition texts against a table of named values and checks the tokens they are cut
 * into. The evaluator gives a plain bool and has no separate error result, so a faulty condition
 * looks the same as one that is not met.
 */
#include "publisher/events/expression_parser.h"

#include "support/engine_test.h"

namespace test {
namespace {

using namespace publisher;
using ExpressionParserTest = EngineTest;

TEST_F(ExpressionParserTest, EvaluatesConditionsAndGivesFalseForAnythingWrong) {
    // The table mixes the value types a condition can meet. The value of installs is 2 to the
    // power of 40, 1099511627776, which needs more than 32 bits.
    const ConditionContext context = {
        {"level", 25},  {"totalInterstitialCount", 5},      {"newSession", true},
        {"ltv", 0.75f}, {"segment", std::string("Whales")}, {"installs", std::int64_t{1} << 40},
    };
    // An unknown name makes the whole expression false, so even its negation is false. Numbers
    // compare across types without truncation: 25 is not 25.5. Text and number are not converted
    // into each other, so level == "25" is false, and texts compare with regard to case. A bracket
    // without its partner is tolerated, but a single = or a leftover operand is an error and gives
    // false.
    const std::pair<std::string_view, bool> cases[] = {
        {"level >= 20", true},
        {"level == 25", true},
        {"level == 25.5", false},
        {"level >= 20 && totalInterstitialCount > 5", false},
        {"(level < 10 || level > 20) && newSession == true", true},
        {"unknownName > 1", false},
        {"!unknownName", false},
        {"newSession", true},
        {"!newSession", false},
        {"! !newSession", false},
        {"level = 25", false},
        {"level >= 20 &&", false},
        {"level >= 20 level", false},
        {"segment == \"Whales\"", true},
        {"segment == \"whales\"", false},
        {"ltv > 0.5", true},
        {"(level > 1", true},
        {"level > 1)", true},
        {"", false},
        {"installs > 1000000000000", true},
        {"level == \"25\"", false},
        {"level &&& 1", false},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(ExpressionParser::EvaluateExpression(context, expression), expected) << expression;
}

TEST_F(ExpressionParserTest, DeepNestingNeitherRecursesNorFails) {
    const ConditionContext context = {{"level", 3}};
    // With 200000 brackets on each side, a parser calling itself for every bracket could run out
    // of stack. The evaluator must therefore keep its own bookkeeping.
    const std::string deep = std::string(200000, '(') + "level > 1" + std::string(200000, ')');
    EXPECT_TRUE(ExpressionParser::EvaluateExpression(context, deep));
    EXPECT_FALSE(ExpressionParser::EvaluateExpression(context, std::string(200000, '!') + "level"));
}

TEST_F(ExpressionParserTest, TokenizesOperatorsInPairs) {
    // Operator characters are paired from the left, so three ampersands become && and a single &.
    EXPECT_EQ(ExpressionParser::Tokenize("a&&&b"), (std::vector<Token>{{TokenType::Identifier, "a"},
                                                                       {TokenType::Operator, "&&"},
                                                                       {TokenType::Operator, "&"},
                                                                       {TokenType::Identifier, "b"}}));
    // A quote inside a word turns the whole token into a string. The opening quote stays in its
    // text, the closing one is dropped, and the blank between them does not split it.
    EXPECT_EQ(ExpressionParser::Tokenize("x\"a b\""), (std::vector<Token>{{TokenType::String, "x\"a b"}}));
}

}  // namespace
}  // namespace test
