/*
 * Plays an AnimationSet on a copy's nodes. StepAll steps each listed animator once a frame: Step
 * follows at most one transition, advances the time, writes the pose through the channels and then
 * sends the events that were passed. Every change of clip goes through Enter, which counts it in
 * `entries`; since writing a pose or handling an event can run foreign code that changes the clip,
 * callers compare that count before going on. Channels stand in the order of the set's targets, so
 * one index serves both channels and tracks.
 */
#include "engine/anim/animator.h"

#include "engine/anim/animation_set.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/hooks.h"

namespace engine {

using Field = AnimationSet::Field;

/// A target of the set, bound to this copy's node. Positions and angles are added to the template's, scales multiplied.
struct Animator::Channel {
    // Relies on Position, Rotation and Scale being the first values of Field.
    bool IsPose() const { return target->field <= Field::Scale; }

    // The value that leaves the node as its template has it: 0 where values are added, 1 where
    // they multiply, and the rest itself for size and activity, which are written as absolute
    // values.
    Vec4 Neutral() const {
        if (target->field == Field::Scale) return Vec4(1);
        return IsPose() ? Vec4(0) : Vec4(rest, 0);
    }

    void ReadRest() {
        switch (target->field) {
            case Field::Position: rest = {node->AnchoredPosition(), node->LocalPosition().z}; break;
            case Field::Rotation: rest = node->LocalEuler(); break;
            case Field::Scale: rest = node->LocalScale(); break;
            case Field::Size: rest = {node->SizeDelta(), 0}; break;
            case Field::Active: rest = Vec3(node->ActiveSelf() ? 1 : 0); break;
            case Field::Other: break;
        }
        value = Neutral();
    }

    void Write(Vec4 newValue) {
        value = newValue;
        if (!node) return;
        switch (target->field) {
            case Field::Position:
                // SetLocalPosition also overwrites x and y, so the anchored position has to come
                // after it.
                node->SetLocalPosition({0, 0, rest.z + value.z});
                node->SetAnchoredPosition(Vec2(rest) + Vec2(value));
                break;
            case Field::Rotation: node->SetLocalEuler(rest + Vec3(value)); break;
            case Field::Scale: node->SetLocalScale(rest * Vec3(value)); break;
            case Field::Size: node->SetSizeDelta(value); break;
            case Field::Active: node->SetActive(value.x > 0.5f); break;
            case Field::Other: WriteComponentField(); break;
        }
    }

    // The first component that accepts the field takes it. If none does, the node is let go, so
    // the error appears once and later writes stop early.
    void WriteComponentField() {
        for (const auto& component : node->Components()) {
            if (component->Animate(target->fieldName, value)) return;
        }
        target->element->Error("nothing on " + node->Path() + " has the field \"" + target->fieldName + "\"");
        node = nullptr;
    }

    /// A component's field has no known rest, and keeps its last value.
    void Relax() {
        if (target->field != Field::Other && value != Neutral()) Write(Neutral());
    }

    const AnimationSet::Target* target;
    Handle<Node> node;
    Vec3 rest{0};
    Vec4 value{0}, blendFrom{0};
};

namespace {

// Allocated once and not destroyed, so handles to animators can still be dealt with while other
// statics are torn down at exit.
std::vector<Handle<Animator>>& Listed() {
    static auto* animators = new std::vector<Handle<Animator>>;
    return *animators;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Load(const Element& element) {
    element.Read("speed", speed);
    element.Read("stagger", stagger);
    // Parsed for the first copy and then shared through the element's cache.
    set = element.Cached<const AnimationSet>([&] { return std::make_shared<AnimationSet>(element); });
    // With empty sets dropped, a non-null `set` guarantees that clip 0 exists, which Rewind and
    // the queries rely on.
    if (set->clips.empty()) set = nullptr;
}

void Animator::OnCreate() {
    if (!set) return;
    for (const auto& target : set->targets) {
        // A channel is added even if its node is missing, because leaving it out would shift the
        // later ones against their tracks. Write skips the missing node.
        Channel& channel = channels.emplace_back(Channel{&target, Find(target.path)});
        channel.node ? channel.ReadRest() : target.element->Error("there is no node \"" + target.path + "\"");
    }
    Rewind();
}

void Animator::OnEnable() {
    // The flag keeps an animator that is disabled and enabled again within a frame from being
    // listed, and stepped, twice.
    if (set && !std::exchange(listed, true)) Listed().emplace_back(this);
}

void Animator::OnDisable() {
    if (!node().ActiveInTree()) Rewind();
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return parameters.push_back({std::string(name), value});
    found->value = value;
}

// A parameter that was not set reads as 0, which is also a lowered flag or trigger.
float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::Play(std::string_view clipName, float normalizedTime) {
    const int index = set ? set->IndexOf(clipName) : AnimationSet::none;
    if (index == AnimationSet::none) return Log::Error("{} has no animation \"{}\"", node().Path(), clipName);
    Enter(index, 0);
    // Enter has set the time to 0, so the start is placed afterwards. Half of a 2 second clip
    // starts at 1, and events before that moment are not sent.
    time = normalizedTime * set->clips[clip].length;
    Pose();
}

void Animator::Rebind() {
    Rewind();
    if (set && Running()) Pose();
}

void Animator::Rewind() {
    // One source for all animators, so that copies created together get different phases.
    static RandomSource phases;
    parameters.clear();
    if (!set) return;
    Enter(0, 0);
    if (stagger && set->clips[0].loop) time = phases.Value() * set->clips[0].length;
    for (Channel& channel : channels) channel.Relax();
}

float Animator::ClipLength(std::string_view clipName) const {
    const int index = set ? set->IndexOf(clipName) : AnimationSet::none;
    return index == AnimationSet::none ? 0 : set->clips[index].length;
}

std::string_view Animator::CurrentClip() const {
    return set ? std::string_view(set->clips[clip].name) : "";
}

// Goes on past 1 in a loop: 3 seconds into a 2 second clip gives 1.5. A clip without length counts
// as finished, so transitions at its end may leave at once.
float Animator::NormalizedTime() const {
    return set && set->clips[clip].length > 0 ? time / set->clips[clip].length : 1;
}

void Animator::StepAll() {
    // A step can enable or destroy animators. The size is therefore read anew each time, and no
    // iterator is held while hooks run.
    for (std::size_t i = 0; i < Listed().size(); ++i) {
        Animator* animator = Listed()[i].Ptr();
        if (animator && animator->Running()) RunHook(*animator, [&] { animator->Step(Clock::Delta()); });
    }
    // The assignment inside the test clears `listed` for an animator that has stopped, so that
    // OnEnable can add it again.
    std::erase_if(Listed(), [](const Handle<Animator>& animator) {
        return !animator || !(animator->listed = animator->Running());
    });
}

void Animator::Step(float seconds) {
    // Taken before time moves, so a trigger set since the last step shows in this very pose.
    FollowTransition();
    const AnimationSet::Clip& current = set->clips[clip];
    if (!settled) {
        const float before = time;
        // A negative speed counts as 0. The blend runs on unscaled seconds, so it also finishes
        // while the clip stands still.
        time += seconds * std::max(speed, 0.f);
        blendLeft = std::max(blendLeft - seconds, 0.f);
        // Decided before Pose, so the end pose is written once more without any blend before the
        // steps stop writing.
        settled = !current.loop && time >= current.length && blendLeft == 0;
        const int entriesBefore = entries;
        Pose();
        // Pose may hide this animator's own node, which rewinds it. `before` and `time` would then
        // belong to different clips.
        if (entries == entriesBefore) SendEvents(before, time);
        if (entries != entriesBefore) return;
    }
    if (!current.loop && time >= current.length && current.next != AnimationSet::none) {
        Enter(current.next, set->clips[current.next].blend);
    }
}

void Animator::FollowTransition() {
    const auto holds = [this](const AnimationSet::Condition& c) {
        return (GetFloat(c.parameter) == c.value) == c.equal;
    };
    // The first transition that fits wins, in written order. One with a trigger may restart the
    // current clip; one without is skipped if it leads there, as it would otherwise restart the
    // clip at every step.
    for (const auto& transition : set->transitions) {
        const bool triggered = !transition.trigger.empty();
        if (triggered ? !GetBool(transition.trigger) : transition.to == clip) continue;
        if (!transition.from.empty() && std::ranges::count(transition.from, clip) == 0) continue;
        if ((transition.atEnd && NormalizedTime() < 1) || !std::ranges::all_of(transition.conditions, holds)) continue;
        if (triggered) ResetTrigger(transition.trigger);
        return Enter(transition.to, set->clips[transition.to].blend);
    }
}

void Animator::Enter(int nextClip, float blendSeconds) {
    clip = nextClip;
    ++entries;
    time = 0;
    blend = blendLeft = blendSeconds;
    fresh = true;
    settled = false;
    // Blends start from what is shown now, even in the middle of an earlier blend.
    for (Channel& channel : channels) {
        channel.blendFrom = channel.value;
        if (channel.target->field != Field::Rotation) continue;
        // A wheel that has turned many times does not unwind.
        for (int axis = 0; axis < 3; ++axis) channel.blendFrom[axis] = DeltaAngle(0, channel.value[axis]);
    }
}

void Animator::Pose() {
    const AnimationSet::Clip& current = set->clips[clip];
    // The offset is a share of the length: a parameter of 0.25 shifts a 2 second loop by half a
    // second. Clips that do not loop ignore it and hold their end.
    const float shift = current.offsetParameter.empty() ? 0 : GetFloat(current.offsetParameter) * current.length;
    const float moment = current.loop ? Repeat(time + shift, current.length) : std::min(time, current.length);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        const AnimationSet::Track& track = current.tracks[i];
        const bool driven = !track.keys.empty();
        // The old pose fades out: with 0.075 of a 0.1 second blend left, it still has three
        // quarters of the weight. Channels that this clip does not drive fade back to neutral in
        // the same way. Size, activity and component fields jump at once, and `blend` is above 0
        // whenever `blendLeft` is.
        if (blendLeft > 0 && channel.IsPose() && (driven || channel.value != channel.Neutral())) {
            channel.Write(Lerp(driven ? track.At(moment) : channel.Neutral(), channel.blendFrom, blendLeft / blend));
        } else {
            driven ? channel.Write(track.At(moment)) : channel.Relax();
        }
    }
}

// Sends events later than `from` and up to `to`, so that neighbouring steps do not send one twice.
// The first step after Enter includes its start, or an event at 0 would be lost.
void Animator::SendEvents(float from, float to) {
    const AnimationSet::Clip& current = set->clips[clip];
    const bool includeStart = std::exchange(fresh, false);
    const int entriesBefore = entries;
    for (const auto& event : current.events) {
        // A loop's time is not wrapped, so this finds the event's latest pass: at 0.5 in a 2
        // second loop, with `to` at 4.6, it is due at 4.5. A step longer than the loop sends it
        // once.
        const float due =
            event.time + (current.loop ? std::floor((to - event.time) / current.length) * current.length : 0);
        if (due > to || due < from || (due == from && !includeStart)) continue;
        // Indexed and fetched anew each time, since a handler may change the components. The first
        // that accepts the event ends the search.
        for (std::size_t i = 0; i < node().Components().size(); ++i) {
            if (node().Components()[i]->OnAnimationEvent(event.name, event.value)) break;
        }
        if (entries != entriesBefore) return;
    }
}

}  // namespace engine
