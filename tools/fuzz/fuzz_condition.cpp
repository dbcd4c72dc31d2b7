// Condition expressions written by the backend, against a context of every kind of value.
#include "fuzz_target.h"
#include "publisher/events/expression_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const publisher::ConditionContext context = {
        {"level", 20},
        {"coins", std::int64_t{5000000000}},
        {"ratio", 0.5f},
        {"time", 1.25},
        {"newSession", true},
        {"country", std::string("DE")},
        {"none", std::monostate{}},
    };
    (void)publisher::ExpressionParser::EvaluateExpression(context, fuzz::AsText(data, size));
    return 0;
}
