#pragma once

#include "engine/engine.h"

namespace metagame {

/// Opens the store by itself, once per installation, on each level number that the remote list names.
class RemoteUserInterface : public engine::Component {
public:
    static constexpr char Seperator = ',';

    /// Whether the level number `n` is listed and not yet recorded in `handled`.
    static bool ShouldOpen(std::string_view listed, std::string_view handled, int n);

private:
    void OnStart() override;
};

}  // namespace metagame
