#include "factory_scene/camera_framing.h"

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "factory_scene/factory_view.h"
#include "factory_scene/floors/floor_view.h"
#include "factory_scene/tower.h"
#include "windows/hud/main_window.h"
#include "windows/hud/top_data_window.h"

namespace {

constexpr float heightStep = 0.04f;  // scene units between the heights that are tried
constexpr float shownAtMost = 0.2f;  // of a board that a bar may cut: under the quarter that the eye takes for a board
constexpr float barMargin = 6;       // design units between a whole board and a bar
constexpr int headCut = 1;           // a line's animal whose head the top bar cuts, over a board that stands whole
constexpr int boardCut = 3;          // a board cut by a bar: a price or a rate half hidden is worse than a head
constexpr int mustCut = 100;         // a cut board that must be whole counts as this many

std::vector<Vec3> Corners(const Node& node) {
    const auto corners = Interface::WorldCorners(node);
    return {corners.begin(), corners.end()};
}

std::vector<Vec3> Corners(const Bounds& bounds) {
    std::vector<Vec3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                             i & 4 ? bounds.max.z : bounds.min.z);
    return corners;
}

/// The four corners of the rectangle round `corners` on the flat canvas `plane`, which hold all of them on screen too.
std::vector<Vec3> Flat(const Node& plane, const std::vector<Vec3>& corners) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : corners) {
        const Vec2 local(plane.WorldToLocal(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return {plane.LocalToWorld({low.x, low.y, 0}), plane.LocalToWorld({low.x, high.y, 0}),
            plane.LocalToWorld({high.x, high.y, 0}), plane.LocalToWorld({high.x, low.y, 0})};
}

/// A line's board: its plate and everything drawn on it, such as the price and the manager.
std::vector<Vec3> LineBoard(const FloorView& floor) {
    const Node& canvas = floor.node().At("road/productLineUI/Canvas");
    std::vector<Vec3> corners = Corners(canvas.At("plate"));
    for (const auto& part : canvas.FindAllBelow<Image>()) {
        if (!part->node().ActiveInTree() || part->node().name == "arrow") continue;
        const std::vector<Vec3> more = Corners(part->node());
        corners.insert(corners.end(), more.begin(), more.end());
    }
    return Flat(canvas, corners);
}

/// The box round the animal of a line, from the line's own place.
std::optional<Bounds> Animal(const FloorView& floor) {
    if (!floor.animal) return std::nullopt;
    std::optional<Bounds> box;
    for (const auto& model : floor.animal->FindAllBelow<Model>()) {
        if (!model->node().ActiveInTree()) continue;
        const Bounds part = model->WorldBounds();
        box = box ? Bounds{glm::min(box->min, part.min), glm::max(box->max, part.max)} : part;
    }
    if (box) *box = {box->min - floor.node().Position(), box->max - floor.node().Position()};
    return box;
}

}  // namespace

std::optional<BoardFrames> BoardFrames::Of(const FactoryView& view, int open) {
    const FloorView* built = nullptr;
    std::optional<Bounds> animal;
    for (const auto& [floorID, floor] : view.floorViews) {
        if (!floor->node().ActiveInTree()) continue;
        if (!built) built = floor.Ptr();
        // The tallest of the animals, for all lines: the one that a line is being built for is still to come.
        if (const auto box = Animal(*floor))
            animal = animal ? Bounds{glm::min(animal->min, box->min), glm::max(animal->max, box->max)} : *box;
    }
    if (!built) return std::nullopt;

    BoardFrames frames;
    frames.open = open;
    const Vec3 origin = built->node().Position() - tower::SlotPosition(built->floorID);
    const std::vector<Vec3> board = LineBoard(*built);
    for (int slot = 1; slot <= open; ++slot) {
        const Vec3 shift = origin + tower::SlotPosition(slot) - built->node().Position();
        Board line{.slot = slot};
        for (const Vec3& corner : board) line.corners.push_back(corner + shift);
        if (animal) {
            for (const Vec3& corner : Corners(*animal))
                line.head.push_back(corner + origin + tower::SlotPosition(slot));
        }
        frames.boards.push_back(std::move(line));
    }
    Board next{.next = true};
    for (const char* panel : {"FactoryUI/Lock", "FactoryUI/TimeLock/BuildingPermit",
                              "FactoryUI/TimeLock/BuildingPermitPending", "FactoryUI/StepUpgrade"}) {
        const Handle<Node> found = view.node().Find(panel);
        if (!found) continue;
        std::vector<Vec3> parts;
        for (const auto& part : found->Children()) {
            if (!part->ActiveInTree()) continue;
            const std::vector<Vec3> more = Corners(*part);
            parts.insert(parts.end(), more.begin(), more.end());
        }
        if (parts.empty()) continue;
        const std::vector<Vec3> flat = Flat(*found, parts);
        next.corners.insert(next.corners.end(), flat.begin(), flat.end());
    }
    if (!next.corners.empty()) frames.boards.push_back(std::move(next));
    frames.boards.push_back({.corners = Corners(view.node().At("collectUI/Canvas/plate"))});
    return frames;
}

float BoardFrames::Frame(const Camera& camera, float from, float to, float wanted, int slot) const {
    const float unit = Screen::Size().y / Interface::designHeight;
    const Bars bars{TopDataWindow::LowerEdge(true) - barMargin * unit, MainWindow::DockTop() + barMargin * unit};
    // Outwards from the height wanted, so that the first that cuts nothing is the nearest.
    float best = std::clamp(wanted, from, to);
    int fewest = std::numeric_limits<int>::max();
    for (float step = 0; step <= to - from; step += heightStep) {
        for (const float z : {wanted - step, wanted + step}) {
            if (z < from || z > to) continue;
            const int cuts = Cuts(camera, bars, z, slot);
            if (cuts == 0) return z;
            if (cuts < fewest) {
                fewest = cuts;
                best = z;
            }
        }
    }
    return best;
}

int BoardFrames::Cuts(const Camera& camera, const Bars& bars, float z, int slot) const {
    const auto [top, dock] = bars;
    const float height = Screen::Size().y;
    // The camera at `z` sees a point as the camera where it stands sees the point moved the other way.
    const Vec3 shift(0, 0, camera.node().Position().z - z);
    const auto seen = [&](const std::vector<Vec3>& corners) {
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& corner : corners) {
            const Vec2 point(camera.WorldToScreen(corner + shift));
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return box;
    };
    int cuts = 0;
    for (const Board& board : boards) {
        const Rect box = seen(board.corners);
        const float head = board.head.empty() ? box.max.y : std::max(box.max.y, seen(board.head).max.y);
        if (box.min.y >= dock && head <= top) continue;
        const bool mustBeWhole = board.slot == slot || (board.next && slot == open);
        const float shown = std::min(box.max.y, height) - std::max(box.min.y, 0.f);
        if (mustBeWhole) {
            cuts += mustCut;
        } else if (box.min.y >= dock && box.max.y <= top) {
            cuts += headCut;
        } else if (shown > shownAtMost * (box.max.y - box.min.y)) {
            cuts += boardCut;
        }
    }
    return cuts;
}
