#pragma once

#include <cstddef>

#include "framework/ui/base_window_wrapper.h"

/// Tells the player that the save was damaged: what could be read back, or that a new game begins, and where the
/// damaged file is kept.
class SaveRescueWindow : public BaseWindowWrapper<SaveRescueWindow> {
public:
    /// `kept` values were read back from the file now at `movedTo`; 0 means the game starts afresh.
    static void Show(const std::string& movedTo, std::size_t kept);

private:
    void InitCtrl() override;
    void InitMsg() override;

    Handle<Label> title;
    Handle<Label> txtPath;
    Handle<Node> mended;
    Handle<Node> fresh;
    Handle<Node> txtMended;
    Handle<Node> txtFresh;
    Handle<Button> btnOK;
};
