#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

/// Exceptions that have left a callback. Each is logged and counted, and the frame goes on.
class Errors {
public:
    static void Report(const std::type_info& source, const std::exception_ptr& error);
    static int Count();
};

/// The class name with its namespaces, as the source spells it.
std::string TypeName(const std::type_info& type);

std::string MessageOf(const std::exception_ptr& error);

/// Runs a callback on behalf of `source` and reports what it throws.
template <class Callback>
void Guarded(const std::type_info& source, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Errors::Report(source, std::current_exception());
    }
}

}  // namespace engine
