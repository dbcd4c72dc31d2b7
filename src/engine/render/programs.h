#pragma once

#include "engine/render/shader.h"

#include <memory>
#include <optional>

namespace engine {

/// A program compiled when a frame first needs it, or earlier when asked, so that a start can spread the compiling
/// over frames that wait anyway.
template <class Program>
class Deferred {
public:
    const Program& Get() {
        Make();
        return *_program;
    }
    /// False when it was made already.
    bool Make() {
        if (_program) return false;
        _program.emplace();
        return true;
    }

private:
    std::optional<Program> _program;
};

/// The lit and unlit surface shader with its uniform locations, looked up once.
struct SurfaceProgram {
    std::shared_ptr<ShaderProgram> program = ShaderProgram::Load("lit.vert", "lit.frag");
    GLint viewProjection = program->Location("u_viewProjection");
    GLint shadowMatrix = program->Location("u_shadowMatrix");
    GLint textureTransform = program->Location("u_textureTransform");
    GLint shadowNormalOffset = program->Location("u_shadowNormalOffset");
    GLint texture = program->Location("u_texture");
    GLint shadowMap = program->Location("u_shadowMap");
    GLint isLit = program->Location("u_isLit");
    GLint baseColor = program->Location("u_baseColor");
    GLint emission = program->Location("u_emission");
    GLint rimColor = program->Location("u_rimColor");
    GLint rim = program->Location("u_rim");
    GLint smoothness = program->Location("u_smoothness");
    GLint specularPower = program->Location("u_specularPower");
    GLint specularScale = program->Location("u_specularScale");
    GLint receivesShadows = program->Location("u_receivesShadows");
    GLint receivesFog = program->Location("u_receivesFog");
    GLint cameraPosition = program->Location("u_cameraPosition");
    GLint sunDirection = program->Location("u_sunDirection");
    GLint sunColor = program->Location("u_sunColor");
    GLint ambientSky = program->Location("u_ambientSky");
    GLint ambientEquator = program->Location("u_ambientEquator");
    GLint ambientGround = program->Location("u_ambientGround");
    GLint shadowStrength = program->Location("u_shadowStrength");
    GLint shadowTexel = program->Location("u_shadowTexel");
    GLint hasShadows = program->Location("u_hasShadows");
    GLint hasFog = program->Location("u_hasFog");
    GLint fogColor = program->Location("u_fogColor");
    GLint fogRange = program->Location("u_fogRange");
};

/// The depth pass: the surface shader's vertex stage, so that its depths are the lit pass's, and no colour.
struct DepthProgram {
    std::shared_ptr<ShaderProgram> program = ShaderProgram::Load("lit.vert", "depth.frag");
    GLint viewProjection = program->Location("u_viewProjection");
};

/// A surface without the light's work: the sun's view draws its depths with it, and what the fog wholly hides the
/// fog's colour. One program for both, since the driver holds a megabyte for each.
struct FlatProgram {
    std::shared_ptr<ShaderProgram> program = ShaderProgram::Load("flat.vert", "flat.frag");
    GLint viewProjection = program->Location("u_viewProjection");
    GLint fogColor = program->Location("u_fogColor");
};

/// Adds one to a pixel for each surface fragment drawn there.
struct FragmentCountProgram {
    std::shared_ptr<ShaderProgram> program = ShaderProgram::Load("lit.vert", "fragment_count.frag");
    GLint viewProjection = program->Location("u_viewProjection");
};

/// The edge filter, in two passes over the frame: the first copies it and marks its edges in the depth buffer, the
/// second filters only the pixels marked. A software rasteriser runs the whole of a shader wherever it runs any of it,
/// so one pass would walk along an edge at every pixel; the depth test spares the flat ones.
struct EdgeFilterProgram {
    std::shared_ptr<ShaderProgram> mark = ShaderProgram::Load("edge_filter.vert", "edge_filter.frag", "#define MARK");
    GLint markFrame = mark->Location("u_frame");
    std::shared_ptr<ShaderProgram> program = ShaderProgram::Load("edge_filter.vert", "edge_filter.frag");
    GLint frame = program->Location("u_frame");
};

struct SkyProgram {
    std::shared_ptr<ShaderProgram> program = ShaderProgram::Load("sky.vert", "sky.frag");
    GLint inverseViewProjection = program->Location("u_inverseViewProjection");
    GLint isOrthographic = program->Location("u_isOrthographic");
    GLint top = program->Location("u_top");
    GLint horizon = program->Location("u_horizon");
    GLint bottom = program->Location("u_bottom");
    GLint hasFog = program->Location("u_hasFog");
    GLint fogColor = program->Location("u_fogColor");
};

}  // namespace engine
