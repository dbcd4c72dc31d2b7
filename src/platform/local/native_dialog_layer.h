#pragma once

#include "engine/engine.h"
#include "platform/local/local_native_controller.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A button of a native dialog.
struct DialogChoice {
    std::string name;  ///< Of the button.
    std::string label;
    std::string answer;  ///< The action text, or empty for a button that sends nothing.
    bool closes = true;
    std::string method = "UserConsentAction";  ///< The native side's method that takes the answer.
    std::function<void()> effect;              ///< What the phone does by itself, after closing and before answering.
};

/// What a native dialog shows, from the top: a title, a text, a scrolled column of entries, a small note and the
/// buttons.
struct DialogContent {
    std::string title;
    std::string text;
    std::vector<DialogChoice> entries;
    std::string note;
    std::vector<DialogChoice> choices;
};

/// The phone's own dialogs on this machine: drawn with the interface kit on a canvas of their own, above the game and
/// apart from the SDK's popup host, so that closing an SDK popup never takes a dialog with it. Each button answers as
/// the phone would.
class NativeDialogLayer final : public engine::Component {
public:
    static constexpr int SortOrder = 3000;

    ~NativeDialogLayer() override;
    /// Shows the dialog in place of the one shown now; `answer` sends a choice back by method name.
    static void Show(const ShownDialog& dialog, std::function<void(std::string_view, const std::string&)> answer);
    /// Null while no dialog was ever shown.
    static NativeDialogLayer* Existing();
    void Hide();
    /// Of the dialog shown now; empty when none is.
    const std::string& ShownKind() const { return _shownKind; }

private:
    void OnCreate() override;
    void Build(std::string kind, const DialogContent& content);
    engine::GameObject& ChoiceButton(engine::GameObject& parent, const DialogChoice& choice, bool isEntry);
    static DialogContent ContentOf(const ShownDialog& dialog);
    static std::vector<DialogChoice> ChoicesFor(const ShownDialog& dialog);

    engine::Ref<engine::GameObject> _panel;
    std::string _shownKind;
    std::function<void(std::string_view, const std::string&)> _answer;
};

}  // namespace platform
