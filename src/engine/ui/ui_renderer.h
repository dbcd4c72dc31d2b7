#pragma once

#include "engine/render/gl.h"
#include "engine/ui/ui_batch.h"

#include <memory>

namespace engine {

class ShaderProgram;

/// Draws the interface over what is already in the bound frame: every canvas, in a few draw calls. Needs a current GL
/// context; one per display.
class UiRenderer {
public:
    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    /// Fills the batch from all canvases and draws it over the whole screen. Gives the number of draw calls.
    int DrawInterface();
    int Draw(const UiBatch& batch);

private:
    void UploadAtlas();

    std::shared_ptr<ShaderProgram> _program;
    GLint _screenLocation = -1;
    GLint _atlasSizeLocation = -1;
    GLint _textureLocation = -1;
    VertexArrayName _vertexArray;
    BufferName _vertices;
    BufferName _indices;
    TextureName _atlas;
    std::uint32_t _atlasVersion = 0;
    int _atlasHeight = 0;
    UiBatch _batch;
};

}  // namespace engine
