#pragma once

#include "engine/core/lifetime.h"
#include "engine/render/gl.h"
#include "engine/ui/label_clutter.h"
#include "engine/ui/ui_batch.h"

#include <vector>

#include <memory>

namespace engine {

class Camera;
class Renderer;
class ShaderProgram;
class WorldText;

/// Draws the interface over what is already in the bound frame: every canvas, in a few draw calls. Needs a current GL
/// context; one per display.
class UiRenderer : public Owner {
public:
    UiRenderer();
    /// Draws the world texts in each camera's world pass and the interface after the scene, in each of the renderer's
    /// frames, and counts its calls there.
    explicit UiRenderer(Renderer& renderer);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer() override;

    /// Fills the batch from all canvases and draws it over the whole screen. Gives the number of draw calls.
    int DrawInterface();
    int Draw(const UiBatch& batch);
    /// Every enabled world text that the camera sees, into its bound target, over its depth. Gives the draw calls.
    int DrawWorldTexts(const Camera& camera);
    /// Every enabled canvas whose world camera this is, into its bound target, over its depth. Gives the draw calls.
    int DrawWorldCanvases(const Camera& camera);

private:
    struct WorldVertex {
        Vec3 position{0};
        Vec2 uv{0};
        Color color = White;
        Vec4 shape{0};
        Color outline = Transparent;
        Vec2 extra{0};
    };
    struct WorldPass {
        struct Queued {
            const WorldText* text;
            float distance;
        };
        VertexArrayName vertexArray;
        BufferName vertices;
        BufferName indices;
        std::vector<WorldVertex> vertexData;
        std::vector<std::uint32_t> indexData;
        std::vector<Queued> queue;
        std::vector<LabelFootprint> footprints;
        std::vector<float> opacities;
    };

    /// Blending over the world's depth without writing it, for as long as it lives; then the depth test and writes as
    /// they were.
    class OverWorldDepth {
    public:
        OverWorldDepth();
        OverWorldDepth(const OverWorldDepth&) = delete;
        OverWorldDepth& operator=(const OverWorldDepth&) = delete;
        ~OverWorldDepth();

    private:
        GLboolean _depthWrites = GL_TRUE;
        GLboolean _depthTested = GL_TRUE;
    };

    void UploadAtlas();
    void BindAtlas();
    void CreateWorldPass();
    /// The batch's vertices into the buffers, and its ranges drawn with the program in use.
    int Submit(const UiBatch& batch);

    std::shared_ptr<ShaderProgram> _program;
    GLint _toClipLocation = -1;  ///< Of the screen, of a canvas in the world or of the world's texts onto clip space.
    GLint _atlasSizeLocation = -1;
    GLint _textureLocation = -1;
    VertexArrayName _vertexArray;
    BufferName _vertices;
    BufferName _indices;
    TextureName _atlas;
    std::uint32_t _atlasVersion = 0;
    int _atlasHeight = 0;
    UiBatch _batch;
    UiBatch _worldCanvasBatch;
    std::unique_ptr<WorldPass> _world;
};

}  // namespace engine
