#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/templates.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/interface.h"

namespace engine {

/// Builds interfaces from XML and presses them through the real input path. An error in the log fails the test.
class InterfaceFixture : public testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponents();
        RegisterUiComponents();
        formerSink =
            Log::SetSink([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
        stage = Scene::Create("Stage");
    }

    void TearDown() override {
        stage->Destroy();
        Step();
        Screen::SetSize(750, 1334);
        Log::SetSink(formerSink);
    }

    /// Every button of the template adds its name to `clicks`.
    Node& Build(const std::string& xml) {
        Node& root = Scene::Instantiate(*Templates::Parse(xml), stage);
        for (const Handle<Button>& button : root.FindAllBelow<Button>()) {
            button->onClick.Add(stage, [this, button] { clicks += button->node().name + " "; });
        }
        Step();
        return root;
    }
    Node& BuildScreen(const std::string& xml) { return Build("<Node><Canvas/>" + xml + "</Node>"); }

    static void Step(int frames = 1) {
        while (frames-- > 0) Scene::Step(1.0f / 60);
    }

    // Points are design units from the middle of the screen.
    static void Press(Vec2 point) {
        Input::Press(Interface::CanvasToScreen(point));
        Step();
    }
    static void Move(Vec2 point) {
        Input::Move(Interface::CanvasToScreen(point));
        Step();
    }
    static void Release() {
        Input::Release(Input::Position());
        Step();
    }
    /// Returns the names of the buttons that clicked.
    std::string Tap(Vec2 point) {
        clicks.clear();
        Press(point);
        Release();
        return clicks;
    }

    static Vec2 CentreOf(const Node& node) { return Interface::ScreenToCanvas(Interface::ScreenCentre(node).value()); }

    Handle<Node> stage;
    std::string clicks;
    Log::Sink formerSink;
};

}  // namespace engine
