#include "content/startup/studio_splash.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "publisher/startup/studio_logo.h"

namespace content {
namespace {

using namespace engine;

/// Half the view's height in metres. With the helper's tenth of a metre to a unit the logo takes two thirds of a
/// 9:16 screen's width, and five sixths at 9:21.
constexpr float ViewHalfHeight = 90;
constexpr Vec3 EyePosition{0, 0, -10};
constexpr Vec2 LogoSize{640, 320};          // canvas units, as the image's 2:1
constexpr float PublisherY = 170;           // canvas units above the centre
constexpr Vec2 PublisherLogoSize{640, 80};  // canvas units, as the image's 8:1
constexpr std::string_view PublisherLogoAsset = "TundrelResources/PublisherLogo.png";

Camera& AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetPosition(EyePosition);
    auto& camera = object.Add<Camera>();
    camera.isMain = true;
    camera.isOrthographic = true;
    camera.orthographicSize = ViewHalfHeight;
    camera.clearFlags = ClearFlags::SolidColor;
    return camera;
}

}  // namespace

void BuildStudioSplash() {
    AddCamera();
    GameObject& splash = GameObject::Create("Splash");
    splash.Add<Canvas>();
    splash.Add<RectNode>();

    GameObject& logo = splash.AddChild("StudioLogo");
    logo.Add<RectNode>().Anchor({0.5f, 0.5f}, LogoSize);
    auto& image = logo.Add<UiImage>();
    image.raycastTarget = false;

    GameObject& publisher = splash.AddChild("PentraxLogo");
    publisher.Add<RectNode>().Anchor({0.5f, 0.5f}, PublisherLogoSize, {0, PublisherY});
    auto& publisherImage = publisher.Add<UiImage>();
    publisherImage.sprite = Sprite::Of(Texture::FromAsset(PublisherLogoAsset));
    publisherImage.raycastTarget = false;

    auto& helper = GameObject::Create("StudioLogoHelper").Add<publisher::TundrelStudioLogoHelper>();
    helper.canvas = splash;
    helper.logoImage = image;
    helper.pentraxLogo = {Ref<GameObject>(publisher)};
}

}  // namespace content
