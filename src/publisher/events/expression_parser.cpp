/*
 * Turns condition text into a yes or no in three passes: Tokenize cuts it into tokens,
 * ShuntingYard puts these into postfix order by precedence, and EvaluateRPN runs them over a stack
 * of values, taking identifiers from the context. Operator results come from ApplyOperator and go
 * back on the stack as bools. Values that do not convert raise ConversionError, which
 * ApplyOperator or the end of EvaluateRPN turns into false. The constant precedence table is the
 * one thing kept between calls.
 */
#include "publisher/events/expression_parser.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <optional>

namespace publisher {
namespace {

/// Thrown inside an evaluation when a value cannot be taken as a bool.
struct ConversionError {};

// A bool does not count as a number here and throws, as text and no value do, so callers test
// IsNumeric first.
double AsDouble(const ConditionValue& value) {
    return std::visit(
        [](const auto& held) -> double {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, int> || std::is_same_v<Held, std::int64_t> ||
                          std::is_same_v<Held, float> || std::is_same_v<Held, double>)
                return static_cast<double>(held);
            else
                throw ConversionError{};
        },
        value);
}

// Numbers are true unless 0. No value, and text that ParseBool refuses, throw, so a caller must be
// ready to catch ConversionError.
bool AsBool(const ConditionValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    if (const std::string* text = std::get_if<std::string>(&value)) {
        if (const auto parsed = engine::ParseBool(*text)) return *parsed;
        throw ConversionError{};
    }
    if (ExpressionParser::IsNumeric(value)) return AsDouble(value) != 0;
    throw ConversionError{};
}

std::string TextOf(const ConditionValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, bool>)
                return held ? "True" : "False";
            else
                return fmt::format("{}", held);
        },
        value);
}

// Literals are tried before names, so a context entry called "true" can never be reached. The
// match is case-sensitive.
Token Classify(const std::string& buffer) {
    if (ExpressionParser::OperatorPrecedence().contains(buffer)) return {TokenType::Operator, buffer};
    if (buffer == "true" || buffer == "false") return {TokenType::Boolean, buffer};
    if (engine::ParseDouble(buffer)) return {TokenType::Number, buffer};
    return {TokenType::Identifier, buffer};
}

}  // namespace

// A higher number binds tighter: `a || b && c` reads as `a || (b && c)`. A new operator needs an
// entry here, its characters in IsOperatorChar and a branch in ApplyOperator.
const std::map<std::string, int, std::less<>>& ExpressionParser::OperatorPrecedence() {
    static const std::map<std::string, int, std::less<>> precedence = {
        {"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<", 4}, {">", 4}, {"<=", 4}, {">=", 4}, {"!", 5},
    };
    return precedence;
}

bool ExpressionParser::IsOperatorChar(char c) {
    return c == '!' || c == '&' || c == '=' || c == '|' || c == '<' || c == '>';
}

bool ExpressionParser::IsNumeric(const ConditionValue& value) {
    return std::holds_alternative<int>(value) || std::holds_alternative<std::int64_t>(value) ||
           std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

std::vector<Token> ExpressionParser::Tokenize(std::string_view expression) {
    std::vector<Token> tokens;
    std::string buffer;
    bool isInString = false;
    const auto flush = [&] {
        if (!buffer.empty()) tokens.push_back(Classify(std::exchange(buffer, {})));
    };
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        if (c == '"') {
            // Quotes enter the buffer with the text and are trimmed off at the closing one. An
            // empty string leaves nothing but quotes, hence the npos case below.
            buffer += c;
            if (!isInString) {
                isInString = true;
                continue;
            }
            const auto first = buffer.find_first_not_of('"');
            const auto last = buffer.find_last_not_of('"');
            tokens.push_back(
                {TokenType::String, first == std::string::npos ? "" : buffer.substr(first, last - first + 1)});
            buffer.clear();
            isInString = false;
        } else if (isInString) {
            // Tested before blanks, parentheses and operators, because inside quotes those are
            // plain text.
            buffer += c;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            flush();
        } else if (c == '(' || c == ')') {
            flush();
            tokens.push_back({c == '(' ? TokenType::LeftParen : TokenType::RightParen, std::string(1, c)});
        } else if (IsOperatorChar(c)) {
            flush();
            std::string op(1, c);
            // Two adjacent signs form one operator, so `>=` is read whole and `a&&!b` splits into
            // `&&` and `!`.
            if (i + 1 < expression.size() && IsOperatorChar(expression[i + 1])) op += expression[++i];
            tokens.push_back({TokenType::Operator, op});
        } else {
            buffer += c;
        }
    }
    flush();
    return tokens;
}

// `level >= 20 && newSession == true` comes out as `level 20 >= newSession true == &&`: the `&&`
// (2) pushes out the waiting `>=` (4), while `==` (3) binds tighter than `&&` and so leaves the
// stack before it.
std::optional<std::deque<Token>> ExpressionParser::ShuntingYard(const std::vector<Token>& tokens) {
    std::deque<Token> output;
    std::vector<Token> stack;
    const auto& precedence = OperatorPrecedence();
    for (const Token& token : tokens) {
        switch (token.Type) {
        case TokenType::Operator: {
            const auto current = precedence.find(token.Value);
            while (!stack.empty() && stack.back().Type == TokenType::Operator) {
                const auto top = precedence.find(stack.back().Value);
                // An unknown operator stops the parse only when it meets another operator on the
                // stack. Alone, it passes through to ApplyOperator, which answers false.
                if (current == precedence.end() || top == precedence.end()) return std::nullopt;
                // Equal precedence pops too, so operators of one rank group from the left: `a == b
                // != c` is `(a == b) != c`.
                if (top->second < current->second) break;
                output.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            stack.push_back(token);
            break;
        }
        case TokenType::LeftParen: stack.push_back(token); break;
        case TokenType::RightParen:
            while (!stack.empty() && stack.back().Type != TokenType::LeftParen) {
                output.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            // Drops the matching parenthesis. A closing one without a partner has emptied the
            // stack by now and is ignored.
            if (!stack.empty()) stack.pop_back();
            break;
        default: output.push_back(token);
        }
    }
    while (!stack.empty()) {
        output.push_back(std::move(stack.back()));
        stack.pop_back();
    }
    return output;
}

bool ExpressionParser::EvaluateRPN(const ConditionContext& context, std::deque<Token> rpn) {
    std::vector<ConditionValue> values;
    for (const Token& token : rpn) {
        switch (token.Type) {
        case TokenType::Number: values.emplace_back(*engine::ParseDouble(token.Value)); break;
        case TokenType::String: values.emplace_back(token.Value); break;
        case TokenType::Boolean: values.emplace_back(token.Value == "true"); break;
        case TokenType::Identifier: {
            const auto found = context.find(token.Value);
            // An unknown name makes the whole condition false, even under `!` or beside a true
            // operand of `||`.
            if (found == context.end()) return false;
            values.push_back(found->second);
            break;
        }
        case TokenType::Operator: {
            const bool isNot = token.Value == "!";
            if (values.size() < (isNot ? 1u : 2u)) return false;
            // The right operand was pushed last, so it comes off first. For `!` it is the sole
            // operand, and `left` stays without a value.
            const ConditionValue right = std::move(values.back());
            values.pop_back();
            ConditionValue left;
            if (!isNot) {
                left = std::move(values.back());
                values.pop_back();
            }
            values.emplace_back(ApplyOperator(token.Value, left, right));
            break;
        }
        // A parenthesis that was never closed ends up here and is skipped, so `(a` evaluates like
        // `a`.
        default: break;
        }
    }
    // An empty condition leaves no value and `a b` leaves two; both give false.
    if (values.size() != 1) return false;
    try {
        return AsBool(values.front());
    } catch (const ConversionError&) {
        return false;
    }
}

// A failed conversion makes this one operator false, not the whole condition: if ParseBool refuses
// the text x, `!x` is false but `!(!x)` is true.
bool ExpressionParser::ApplyOperator(std::string_view op, const ConditionValue& left, const ConditionValue& right) {
    try {
        if (op == "&&") return AsBool(left) && AsBool(right);
        if (op == "||") return AsBool(left) || AsBool(right);
        if (op == "!") return !AsBool(right);
        if (op == "==") return EqualsWithTypeConversion(left, right);
        if (op == "!=") return !EqualsWithTypeConversion(left, right);
        if (op == "<") return Compare(left, right) < 0;
        if (op == ">") return Compare(left, right) > 0;
        if (op == "<=") return Compare(left, right) <= 0;
        if (op == ">=") return Compare(left, right) >= 0;
    } catch (const ConversionError&) {
        return false;  // values that do not convert compare as false
    }
    return false;
}

// Number tokens are doubles while the context may hold an int or float, so numbers compare by
// value. Other pairs must match in type too: the bool true does not equal the text "true".
bool ExpressionParser::EqualsWithTypeConversion(const ConditionValue& left, const ConditionValue& right) {
    if (IsNumeric(left) && IsNumeric(right)) return AsDouble(left) == AsDouble(right);
    return left == right;
}

int ExpressionParser::Compare(const ConditionValue& left, const ConditionValue& right) {
    const bool isLeftMissing = std::holds_alternative<std::monostate>(left);
    const bool isRightMissing = std::holds_alternative<std::monostate>(right);
    if (isLeftMissing || isRightMissing) return isLeftMissing == isRightMissing ? 0 : isLeftMissing ? -1 : 1;
    if (IsNumeric(left) && IsNumeric(right)) {
        const double l = AsDouble(left);
        const double r = AsDouble(right);
        return l < r ? -1 : l > r ? 1 : 0;
    }
    // Numbers and missing values are dealt with above, so two values of one type are bools or
    // strings here. A further type in ConditionValue would need its own branch, or std::get
    // throws.
    if (left.index() == right.index()) {
        if (const bool* l = std::get_if<bool>(&left)) return *l == std::get<bool>(right) ? 0 : *l ? 1 : -1;
        const int order = std::get<std::string>(left).compare(std::get<std::string>(right));
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    // Mixed types compare as text: the int 10 against the text "9" gives -1, because "10" sorts
    // before "9".
    const int order = TextOf(left).compare(TextOf(right));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool ExpressionParser::EvaluateExpression(const ConditionContext& context, std::string_view expression) {
    const auto rpn = ShuntingYard(Tokenize(expression));
    return rpn && EvaluateRPN(context, *rpn);
}

}  // namespace publisher
