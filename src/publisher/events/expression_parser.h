#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace publisher {

/// A value of a condition's context or of its evaluation. `std::monostate` is no value.
using ConditionValue = std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string>;
using ConditionContext = std::map<std::string, ConditionValue, std::less<>>;

enum class TokenType {
    Number = 0,
    String = 1,
    Boolean = 2,
    Identifier = 3,
    Operator = 4,
    LeftParen = 5,
    RightParen = 6
};

struct Token {
    TokenType Type;
    std::string Value;

    bool operator==(const Token&) const = default;
};

/// Evaluates a boolean condition written by the backend, such as `level >= 20 && newSession == true`, against named
/// values. Whatever goes wrong gives false; nothing recurses, so no nesting can exhaust the stack.
class ExpressionParser {
public:
    static const std::map<std::string, int, std::less<>>& OperatorPrecedence();

    static bool EvaluateExpression(const ConditionContext& context, std::string_view expression);
    static std::vector<Token> Tokenize(std::string_view expression);
    /// Nothing when an operator is not known.
    static std::optional<std::deque<Token>> ShuntingYard(const std::vector<Token>& tokens);
    static bool EvaluateRPN(const ConditionContext& context, std::deque<Token> rpn);
    static bool ApplyOperator(std::string_view op, const ConditionValue& left, const ConditionValue& right);
    static bool EqualsWithTypeConversion(const ConditionValue& left, const ConditionValue& right);
    static int Compare(const ConditionValue& left, const ConditionValue& right);
    static bool IsNumeric(const ConditionValue& value);
    static bool IsOperatorChar(char c);
};

}  // namespace publisher
