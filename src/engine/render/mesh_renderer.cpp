/*
 * Keeps each renderer's material slots and a list of the enabled renderers. Two parallel lists
 * hold a slot's material and the address of the copy made for this renderer, so they must be
 * resized and reset together. The enable and disable hooks maintain the shared list that `All`
 * exposes; a span from it should not be held across either, since both change the vector.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/immortal.h"

#include <stdexcept>

namespace engine {
namespace {

std::vector<MeshRenderer*>& Enabled() {
    return Immortal<std::vector<MeshRenderer*>>();
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> drawn, std::shared_ptr<Material> material)
    : mesh(std::move(drawn)) {
    SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownCopies.assign(_materials.size(), nullptr);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, std::size_t index) {
    if (index >= _materials.size()) {
        // Setting slot 2 of an empty renderer makes three slots, the first two null.
        _materials.resize(index + 1);
        _ownCopies.resize(index + 1);
    }
    _materials[index] = std::move(material);
    _ownCopies[index] = nullptr;
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial(std::size_t index) const {
    static const std::shared_ptr<Material> none;
    return index < _materials.size() ? _materials[index] : none;
}

Material& MeshRenderer::GetMaterial(std::size_t index) {
    if (index >= _materials.size() || !_materials[index])
        throw std::out_of_range("The renderer has no material " + std::to_string(index));
    // Equal addresses mean the slot already holds this renderer's copy, so repeated calls return
    // the same material.
    if (_ownCopies[index] != _materials[index].get()) {
        _materials[index] = Material::OwnCopyOf(_materials[index]);
        _ownCopies[index] = _materials[index].get();
    }
    return *_materials[index];
}

std::span<MeshRenderer* const> MeshRenderer::All() {
    return Enabled();
}

void MeshRenderer::OnEnable() {
    Enabled().push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine
