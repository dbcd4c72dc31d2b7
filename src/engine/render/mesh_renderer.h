#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Draws a mesh at its object's pose, with material i on submesh i; the last material serves the submeshes beyond.
/// The object's layer decides which cameras see it.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    bool castsShadows = true;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> drawn, std::shared_ptr<Material> material);

    /// Materials that other renderers may share. Changing one changes all who share it.
    std::span<const std::shared_ptr<Material>> SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetSharedMaterial(std::shared_ptr<Material> material, std::size_t index = 0);
    const std::shared_ptr<Material>& SharedMaterial(std::size_t index = 0) const;
    /// This renderer's own copy of material `index`, made on first use; later changes touch only this renderer.
    Material& GetMaterial(std::size_t index = 0);
    std::size_t MaterialCount() const { return _materials.size(); }
    /// The material that draws submesh `submesh`: the last one for the submeshes past them; null when there is none.
    const Material* MaterialFor(std::size_t submesh) const {
        return _materials.empty() ? nullptr : _materials[std::min(submesh, _materials.size() - 1)].get();
    }

    /// Every enabled renderer on an active object.
    static std::span<MeshRenderer* const> All();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<const Material*> _ownCopies;  ///< Per slot: the copy this renderer made, if any.
};

}  // namespace engine
