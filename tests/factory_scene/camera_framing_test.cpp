#include "economy/factories/factory_mgr.h"
#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/factory_ctrl.h"
#include "factory_scene/factory_view.h"
#include "factory_scene/floors/floor_view.h"
#include "factory_scene/tower.h"
#include "framework/core/send.h"
#include "framework/ui/window_mgr.h"
#include "support/game_test.h"

namespace {

/// What the player sees of one board on screen, in pixels with y up.
struct Board {
    std::string name;
    Rect box;
    bool mustBeWhole;       // the newest line's and the next line's
    float headTop = -1e9f;  // a line's animal stands above its board, and the top bar must not cut its head
};

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

constexpr Rect none{Vec2(1e9f), Vec2(-1e9f)};

/// A screen; how many lines are open; whether the last of them has just been bought or was open at the start.
using Case = std::tuple<std::pair<int, int>, int, bool>;

class CameraFraming : public GameTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        const auto [size, lines, bought] = GetParam();
        Screen::SetSize(size.first, size.second);
        Play("set FeaturesOpenID int 11\nset Gold string 1e15\nset 100_WorldUnlock int 1");
        for (int floorID = 1; floorID <= lines - (bought ? 1 : 0); ++floorID)
            Play(Format("set 1_Floor_{0} int 12", floorID));
        Play("start");
        CloseDialogs();
        if (bought) {
            FactoryMgr::Instance().GetFloorInfo(lines)->Upgrade(false, true);
            Play("wait 4");
            CloseDialogs();
        }
        Play("wait 1");
    }

    void CloseDialogs() {
        for (const std::string& name : std::vector(WindowMgr::OpenList())) {
            if (name != "MainWindow" && name != "TopDataWindow") WindowMgr::CloseWindow(name);
        }
        Play("wait 0.5");
    }

    static FactoryView& View() { return *FactoryCtrl::Instance().GetView(FactoryMgr::Instance().CurFactoryID()); }

    /// The drawn box of a node of the scene or of the interface.
    static Rect Drawn(const Node& node) { return Interface::ScreenRect(node).value_or(none); }

    static Rect Drawn(const Model& model, const Camera& camera) {
        const Bounds bounds = model.WorldBounds();
        Rect box = none;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z);
            box = Union(box, {Vec2(camera.WorldToScreen(point)), Vec2(camera.WorldToScreen(point))});
        }
        return box;
    }

    /// Everything that the factory shows as a board: each line's, the next line's and the takings. A line's animal
    /// stands above its board, so it counts with the board at the top bar, whose edge must not cut its head; at the
    /// dock it stands over the line above, and the board below it is what is cut or not.
    static std::vector<Board> Boards() {
        const Camera& camera = *CameraCtrl::Instance().m_camera;
        const int newest = FactoryMgr::Instance().GetCurInfo()->CountOpenFloors();
        std::vector<Board> boards;
        for (const auto& [floorID, floor] : View().floorViews) {
            if (!floor->node().ActiveInTree()) continue;
            const Node& canvas = *floor->node().Find("road/productLineUI/Canvas");
            Rect box = Drawn(canvas.At("plate"));
            for (const auto& part : canvas.FindAllBelow<Image>()) {
                if (part->node().ActiveInTree() && part->node().name != "arrow") box = Union(box, Drawn(part->node()));
            }
            Rect animal = none;
            if (floor->animal) {
                for (const auto& model : floor->animal->FindAllBelow<Model>()) {
                    if (model->node().ActiveInTree()) animal = Union(animal, Drawn(*model, camera));
                }
            }
            boards.push_back({Format("line {0}", floorID), box, floorID == newest, animal.max.y});
        }
        Rect next = none;
        for (const char* panel :
             {"FactoryUI/Lock", "FactoryUI/TimeLock/BuildingPermit", "FactoryUI/TimeLock/BuildingPermitPending"}) {
            for (const auto& part : View().node().Find(panel)->Children()) {
                if (part->ActiveInTree()) next = Union(next, Drawn(*part));
            }
        }
        if (next.min.y < next.max.y) boards.push_back({"the next line", next, true});
        boards.push_back({"the takings", Drawn(*View().node().Find("collectUI/Canvas/plate")), false});
        return boards;
    }

    /// Where the top bar ends and the dock begins, on screen with y up.
    static std::pair<float, float> Bars() {
        float dock = 0;
        for (const auto& part : Find("Win_MainWindow/Root/BG/Buttons").FindAllBelow<Graphic>()) {
            if (part->node().ActiveInTree()) dock = std::max(dock, Drawn(part->node()).max.y);
        }
        float top = Screen::Size().y;
        for (const char* part : {"up/BG/Coin", "up/BG/Diamond", "up/btnSetting"})
            top = std::min(top, Drawn(Find(part)).min.y);
        return {top, dock};
    }

    /// The boards that break the rule: a board on the screen stands whole between the bars, or shows less than a
    /// quarter of itself, the part under a bar counting as shown; the newest line and the next line stand whole.
    /// With `focus`, the camera has gone to that line: it is that line that stands whole, and a line's animal may go
    /// under the top bar when no height keeps all of them clear.
    static std::vector<std::string> Cut(std::optional<std::string> focus = std::nullopt) {
        const auto [top, dock] = Bars();
        const float height = Screen::Size().y;
        std::vector<std::string> cut;
        for (Board board : Boards()) {
            if (focus) {
                board.mustBeWhole = board.name == *focus;
                if (!board.mustBeWhole) board.headTop = -1e9f;
            }
            const float tall = board.box.max.y - board.box.min.y;
            const float shown = std::min(board.box.max.y, height) - std::max(board.box.min.y, 0.f);
            const bool whole = board.box.min.y >= dock && std::max(board.box.max.y, board.headTop) <= top;
            if (whole || (!board.mustBeWhole && shown < tall / 4)) continue;
            cut.push_back(Format("{0} from {1} to {2}, its animal to {3}, bars at {4} and {5}", board.name,
                                 int(board.box.min.y), int(board.box.max.y), int(board.headTop), int(dock), int(top)));
        }
        return cut;
    }
};

TEST_P(CameraFraming, EveryBoardIsWholeBetweenTheBarsOrMostlyOffTheScreen) {
    const Vec3 settled = CameraCtrl::Instance().node().Position();
    Play("wait 0.5");
    ASSERT_EQ(CameraCtrl::Instance().node().Position(), settled) << "the camera has come to rest";
    for (const std::string& board : Cut()) ADD_FAILURE() << board;
}

// The button that leads up to the next line stands clear of every board, wherever the player has left the camera.
TEST_P(CameraFraming, TheNewLineButtonCoversNoBoard) {
    CameraCtrl& camera = CameraCtrl::Instance();
    const Node& button = Find("Root/Top/btnNewFloor");
    int seen = 0;
    for (float z = camera.defaultPos.z; z <= camera.highest; z += 0.2f) {
        camera.node().SetPosition({camera.defaultPos.x, camera.defaultPos.y, z});
        camera.targetPos = camera.node().Position();
        Play("wait 0.05");
        if (!button.ActiveInTree()) continue;
        ++seen;
        Rect box = none;
        for (const auto& part : button.FindAllBelow<Graphic>()) {
            if (part->node().ActiveInTree()) box = Union(box, Drawn(part->node()));
        }
        for (const Board& board : Boards()) {
            const bool apart = box.max.x <= board.box.min.x || board.box.max.x <= box.min.x ||
                               box.max.y <= board.box.min.y || board.box.max.y <= box.min.y;
            if (!apart) ADD_FAILURE() << "it covers " << board.name << " at z " << z;
        }
    }
    if (camera.highest - camera.defaultPos.z > 2 * tower::floorHeight) {
        EXPECT_GT(seen, 0) << "a line is affordable, and the camera goes low enough for the button";
    }
}

// The New Line button takes the camera to a view of the same kind.
TEST_P(CameraFraming, TheViewOfTheNextLineCutsNoBoard) {
    Send::SendMsg<SendType::CameraToLastLockFloor>();
    Play("wait 1.5");
    for (const std::string& board : Cut()) ADD_FAILURE() << board;
}

// A line's own card or egg takes the camera to that line, however far below the newest it lies: that line stands
// whole, and no other board is cut by a bar. A 4:3 screen has room between its bars for the boards of four lines only,
// so the fifth board from the ground may be cut there when the camera goes to a line near it.
class OlderLineView : public CameraFraming {};

TEST_P(OlderLineView, CutsNoBoard) {
    const auto [size, lines, bought] = GetParam();  // each at a start
    const bool roomForAll = size.second * 3 > size.first * 4;
    for (int slot = 1; slot < lines; ++slot) {
        const std::string line = Format("line {0}", slot);
        CameraCtrl::Instance().SetCameraToFloor(slot);
        Play("wait 1.5");
        for (const std::string& board : Cut(line)) {
            if (roomForAll || board.starts_with(line + " ")) ADD_FAILURE() << "at " << line << ": " << board;
        }
    }
}

const auto sizes = ::testing::Values(std::pair(750, 1334), std::pair(720, 1280), std::pair(720, 1680),
                                     std::pair(768, 1024), std::pair(1080, 1920));

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    const auto [size, lines, bought] = info.param;
    return Format("{0}x{1}_{2}_lines_{3}", size.first, size.second, lines, bought ? "bought" : "at_a_start");
}

// Before the first line opens there is nothing above the ground to scroll to, nor a button that leads there.
class FreshFactory : public GameTest {};

TEST_F(FreshFactory, KeepsTheCameraOnTheGroundUntilItsFirstLineOpens) {
    Play("start\nwait 1\nexpect hidden btnNewFloor");
    EXPECT_EQ(CameraCtrl::Instance().highest, CameraCtrl::Instance().defaultPos.z);
}

INSTANTIATE_TEST_SUITE_P(NewLine, CameraFraming,
                         ::testing::Combine(sizes, ::testing::Range(2, 8), ::testing::Values(true)), Name);
INSTANTIATE_TEST_SUITE_P(Restart, CameraFraming,
                         ::testing::Combine(sizes, ::testing::Values(3, 5, 6), ::testing::Values(false)), Name);
INSTANTIATE_TEST_SUITE_P(Restart, OlderLineView,
                         ::testing::Combine(sizes, ::testing::Range(3, 8), ::testing::Values(false)), Name);

}  // namespace
