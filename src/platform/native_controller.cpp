/*
 * Holds the process's one native controller, which is null until installed; installing another
 * destroys the former.
 */
#include "platform/native_controller.h"

namespace platform {
namespace {

std::unique_ptr<NativeController>& Installed() {
    // Allocated and never freed, so it outlasts the destructors of other statics at exit.
    static auto& controller = *new std::unique_ptr<NativeController>;
    return controller;
}

}  // namespace

NativeController* CurrentNativeController() {
    return Installed().get();
}

void InstallNativeController(std::unique_ptr<NativeController> controller) {
    Installed() = std::move(controller);
}

}  // namespace platform
