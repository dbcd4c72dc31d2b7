#pragma once

#include "engine/engine.h"
#include "engine/ui/link_click_handler.h"
#include "publisher/popups/popup_type.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectNode;
class ScrollView;
class Text;
class Toggle;
class UiImage;
}  // namespace engine

namespace publisher {

using namespace engine;

/// How a popup's button looks: a chunky primary or secondary button of the interface kit, or a quiet text button.
enum class ButtonLook { Primary, Secondary, Quiet };

/// The base of the SDK's popups: a rounded panel with a title, a scrolled body and a column of chunky buttons, laid
/// out from the top and fitted to the screen. The template sets the references; any of them may be absent.
class BasePopup : public Component {
public:
    Ref<UiImage> gameImage;
    Ref<UiImage> popupBackgroundImage;
    Ref<UiImage> titleBackgroundImage;
    std::vector<Ref<Text>> titleTexts;
    std::vector<Ref<UiImage>> dividers;
    Ref<UiImage> buttonAreaImage;
    Ref<UiImage> buttonImage;
    Ref<Text> contentText;

    ~BasePopup() override;

    virtual void ApplyStyle(PopupType popupType);
    /// Logs under the popup's tag and closes it, when it is still the popup shown.
    virtual void Close();
    bool CurrentIsThis() const;
    virtual std::string_view LogTag() const = 0;

    /// Fits the panel to its rows: the body scrolls when the whole would be taller than the screen allows.
    void Arrange(float maxHeight);
    /// Sets the title, or hides the title row when it is empty.
    void SetTitle(const std::string& title);
    void SetContent(const std::string& markup);

    // The template's pieces, made of the interface kit, in canvas units of the popup host's reference screen.
    static constexpr float PanelWidth = 980;
    static constexpr float Inset = 60;
    /// The frame every popup shares: the kit's panel, a title on its band and a scrolled body.
    void BuildFrame(GameObject& root);
    Button& AddButton(std::string name, ButtonLook look);
    /// An on-off switch with a label beside it.
    Toggle& AddCheckbox(std::string name, std::string label);
    /// A line of plain text below the body, such as a warning.
    Text& AddNote(std::string name);
    /// The label of a button made by `AddButton`.
    static Text* LabelOf(Button& button);
    static void SetLabel(Button* button, const std::string& label);
    /// Clears the button's handlers, attaches `handler` and returns whether there was a button.
    static bool Bind(Button* button, Lifetime owner, std::function<void()> handler);

    // Built by the templates.
    Ref<RectNode> panel;
    Ref<RectNode> scrollViewport;
    Ref<RectNode> scrollContent;
    /// Rows from the top, each with the height it takes; the body row is the one that shrinks.
    struct Row {
        Ref<GameObject> object;
        float height = 0;
        bool isBody = false;
    };
    std::vector<Row> rows;
    Ref<RectNode> contentRow;  ///< The body text's row in the scrolled list.

protected:
    /// Runs `action` when the popup has not been closed since; the popup may be closed by the action.
    std::function<void()> Guarded(std::function<void()> action);
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    void OnUpdate() override;
    float _openSeconds = 0;  ///< Real seconds since it sprang open.
};

}  // namespace publisher
