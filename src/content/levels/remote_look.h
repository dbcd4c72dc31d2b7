#pragma once

#include "gameplay/level/remote_material_changer.h"

namespace content {

/// The looks that the remote configuration may give a level: the skies, fogs and roads of every theme in
/// `assets/themes/`, in the order of their names, so that index i is the i-th theme throughout.
gameplay::RemoteMaterialChanger& AddRemoteLook(engine::GameObject& object);

}  // namespace content
