#pragma once

#include "engine/engine.h"
#include "platform/local/local_native_controller.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The phone's own dialogs on this machine: drawn on a canvas of their own, above the game and apart from the SDK's
/// popup host, so that closing an SDK popup never takes a dialog with it. Each button answers as the phone would.
class NativeDialogLayer final : public engine::Component {
public:
    static constexpr int SortOrder = 3000;

    ~NativeDialogLayer() override;
    /// Shows the dialog in place of the one shown now; `answer` sends a choice back by method name.
    static void Show(const ShownDialog& dialog, std::function<void(std::string_view, const std::string&)> answer);
    /// Null while no dialog was ever shown.
    static NativeDialogLayer* Existing();
    void Hide();

private:
    struct Choice {
        std::string name;  ///< Of the button.
        std::string label;
        std::string answer;  ///< The action text, or empty for a button that only closes.
        bool closes = true;
        std::string method = "UserConsentAction";  ///< The native side's method that takes the answer.
    };

    void OnCreate() override;
    void Build(const std::string& title, const std::string& text, const std::vector<Choice>& choices);
    static std::vector<Choice> ChoicesFor(const ShownDialog& dialog);

    engine::Ref<engine::GameObject> _panel;
    std::function<void(std::string_view, const std::string&)> _answer;
};

}  // namespace platform
