#pragma once

#include <memory>
#include <unordered_map>

#include "framework/core/class_name.h"
#include "framework/core/singleton.h"

class BaseWindow;
class MaskItemView;

/// Makes, opens and closes the windows, by class or by class name without namespace.
class WindowMgr : public Singleton<WindowMgr> {
public:
    WindowMgr();
    ~WindowMgr();

    /// Brings it to the front of its layer; nothing when it is open already.
    template <class T>
    static void OpenWindow() {
        OpenWindow(ClassName(typeid(T)));
    }
    static void OpenWindow(const std::string& name);

    /// Nothing when it is closed.
    template <class T>
    static void CloseWindow() {
        CloseWindow(ClassName(typeid(T)));
    }
    static void CloseWindow(const std::string& name);
    /// Group 0 is a group like any other here.
    static void CloseGroupWindow(int group);

    /// Made, closed, on the first request; empty when its template is missing.
    static Handle<BaseWindow> GetWindow(const std::string& name);
    /// A free mask, placed behind that window.
    static Handle<MaskItemView> GetMaskView(Node& winTR);

    /// The names of the open windows, in the order of opening.
    static const std::vector<std::string>& OpenList() { return Instance().openList; }
    static bool IsOpen(std::string_view name);
    template <class T>
    static bool IsOpen() {
        return IsOpen(ClassName(typeid(T)));
    }

private:
    static Handle<BaseWindow> MakeWindow(const std::string& name);

    std::unordered_map<std::string, Handle<BaseWindow>> allList;
    std::vector<std::string> openList;
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;
};
