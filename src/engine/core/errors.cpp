/*
 * Logs and counts exceptions caught elsewhere, naming their source by its readable type name.
 * Guarded passes them to Report, which goes through TypeName and MessageOf.
 */
#include "engine/core/errors.h"

#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {
int errorCount = 0;
}

void Errors::Report(const std::type_info& source, const std::exception_ptr& error) {
    ++errorCount;
    Log::Error("{}: {}", TypeName(source), MessageOf(error));
}

int Errors::Count() {
    return errorCount;
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        // Rethrowing is how an exception_ptr reveals its type; it must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
