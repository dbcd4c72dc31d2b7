/*
 * Checks that a material answers old and new property names with one value, and that a renderer
 * hands out a private copy of a shared material on request. Values are set by name and read back
 * either by name or through the resolved shader values. The renderer test goes from the shared
 * material to the copy and back, since a new assignment decides whether the next request copies
 * again.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace test {
namespace {

using MaterialTest = EngineTest;

TEST(MaterialProperties, OldAndNewNamesMeetAndEmissionWaitsForItsKeyword) {
    Material material;
    material.SetColor("_Color", Color::Hex(0x336699));
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::Hex(0x336699));
    EXPECT_EQ(material.ShaderValues().baseColor, Color::Hex(0x336699));

    material.SetColor("_EmissionColor", Color::Hex(0xFF0000));
    // The colour is already stored here; only the keyword lets it through.
    EXPECT_EQ(material.ShaderValues().emission, Black);
    material.EnableKeyword("_EMISSION");
    EXPECT_EQ(material.ShaderValues().emission, Color::Hex(0xFF0000));
    material.DisableKeyword("_EMISSION");
    EXPECT_EQ(material.ShaderValues().emission, Black);

    // Unknown names are kept for whoever reads them, with the value of the type asked for or the default.
    material.SetFloat("_Wobble", 2.5f);
    EXPECT_EQ(material.GetFloat("_Wobble"), 2.5f);
    // The name holds a float, so asking for a colour yields the default white.
    EXPECT_EQ(material.GetColor("_Wobble"), White);
    EXPECT_FALSE(material.HasProperty("_Missing"));
}

TEST_F(MaterialTest, OwnCopyIsMadeOnceAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("road");
    shared->SetMainColor(Color::Hex(0x808080));
    auto& first = GameObject::Create("a").Add<MeshRenderer>(nullptr, shared);
    auto& second = GameObject::Create("b").Add<MeshRenderer>(nullptr, shared);

    Material& own = first.GetMaterial();
    EXPECT_EQ(&first.GetMaterial(), &own) << "one copy, kept";
    own.SetMainColor(Color::Hex(0xFF0000));
    EXPECT_EQ(shared->MainColor(), Color::Hex(0x808080));
    EXPECT_EQ(second.SharedMaterial(), shared);
    EXPECT_EQ(own.name, "road (Instance)");

    // Assigning a shared material again ends the copy.
    const std::shared_ptr<Material> copy = first.SharedMaterial();
    // `copy` keeps the old instance alive, so the next one cannot reuse its address and pass as
    // different by chance.
    first.SetSharedMaterial(shared);
    first.GetMaterial();
    EXPECT_NE(first.SharedMaterial(), copy);
    EXPECT_NE(first.SharedMaterial(), shared);
    EXPECT_THROW(first.GetMaterial(3), std::out_of_range);
}

}  // namespace
}  // namespace test
