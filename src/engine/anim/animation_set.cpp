/*
 * Parses an animator's element into clips, transitions and a shared list of targets, and samples
 * tracks during playback. The constructor hands each child to ReadClip or ReadTransition, and
 * ReadClip hands tracks on to ReadTrack. A track registers its node and field in `targets`, and
 * its place there is also its place in the `tracks` of every clip, which is how Animator pairs
 * channels with tracks. Mistakes are reported on the element and reading goes on with the rest.
 */
#include "engine/anim/animation_set.h"

#include <optional>

#include "engine/assets/element.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Field = AnimationSet::Field;

constexpr float defaultBlend = 0.1f;  // seconds

// A name that is not built in becomes Other, and is later offered to the node's components as it
// was written.
Field FieldNamed(std::string_view name) {
    if (name == "pos") return Field::Position;
    if (name == "rot") return Field::Rotation;
    if (name == "scale") return Field::Scale;
    if (name == "size") return Field::Size;
    return name == "active" ? Field::Active : Field::Other;
}

// A single number fills all four parts, so a scale of 2 is uniform. With two to four numbers the
// parts left out stay neutral: the numbers 2 and 3 give (2, 3, 1, 1) for a scale and (2, 3, 0, 0)
// for other fields. Flags and colours are tried after numbers.
std::optional<Vec4> ParseKeyValue(std::string_view text, Field field) {
    if (std::vector<float> numbers; ParseValue(text, numbers)) {
        if (numbers.empty() || numbers.size() > 4) return std::nullopt;
        if (numbers.size() == 1) return Vec4(numbers[0]);
        Vec4 value(field == Field::Scale ? 1 : 0);
        for (std::size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i];
        return value;
    }
    if (bool flag = false; ParseValue(text, flag)) return Vec4(flag ? 1 : 0);
    if (Color color; ParseValue(text, color)) return Vec4(color.r, color.g, color.b, color.a);
    return std::nullopt;
}

/// "time: value", perhaps followed by the name of an ease.
std::optional<AnimationSet::Key> ParseKey(std::string_view text, Field field, Ease ease) {
    const auto halves = Split(text, ':');
    if (halves.size() != 2) return std::nullopt;
    std::string_view valueText = Trim(halves[1]);
    // The last word is taken off only if it reads as an ease; otherwise it stays part of the
    // value.
    if (const auto gap = valueText.rfind(' '); gap != valueText.npos && ParseValue(valueText.substr(gap), ease)) {
        valueText = Trim(valueText.substr(0, gap));
    }
    const auto time = ParseFloat(halves[0]);
    const auto value = ParseKeyValue(valueText, field);
    if (!time || !value) return std::nullopt;
    return AnimationSet::Key{*time, *value, ease};
}

/// "Run", "!Run", "Catch=2" or "Catch!=2".
AnimationSet::Condition ParseCondition(std::string_view text) {
    // A bare name means "not equal to 0" and a leading '!' means "equal to 0", so flags and
    // numbers share one comparison.
    if (text.starts_with('!')) return {std::string(text.substr(1)), 0, true};
    // For "Catch!=2" the first sign is '!', so `equal` is false, and the number starts after the
    // last '='. For "Catch=2" both searches find the same character.
    const auto sign = text.find_first_of("!=");
    if (sign == text.npos) return {std::string(text), 0, false};
    return {std::string(text.substr(0, sign)), ParseFloat(text.substr(text.rfind('=') + 1)).value_or(0),
            text[sign] == '='};
}

}  // namespace

Vec4 AnimationSet::Track::At(float time) const {
    // Finds the first key later than `time`, so `from` is at or before it and the division below
    // cannot be by zero, even with two keys at one time; the later of those wins. Outside the keys
    // the nearest value holds. There must be at least one key, which callers check first.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys.end()) return from.value;
    return from.value + (next->value - from.value) * Eased(next->ease, (time - from.time) / (next->time - from.time));
}

AnimationSet::AnimationSet(const Element& element) {
    // All clips are named before any is read, so `next` and transitions may refer to clips further
    // down. It also keeps `clips` from growing while ReadClip holds a reference into it.
    for (const Element& child : element.children) {
        if (child.tag == "Animation") clips.push_back({child.Text("name")});
    }
    auto clip = clips.begin();
    for (const Element& child : element.children) {
        if (child.tag == "Animation") {
            ReadClip(child, *clip++);
        } else if (child.tag == "Transition") {
            ReadTransition(child);
        } else {
            child.Error("an animator holds only <Animation> and <Transition>");
        }
        child.ReportUnused();
    }
    // A clip read early knows nothing of targets found by later ones. Padding with empty tracks
    // lets `tracks[i]` be used for every target.
    for (Clip& each : clips) each.tracks.resize(targets.size());
}

int AnimationSet::IndexOf(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? none : static_cast<int>(found - clips.begin());
}

int AnimationSet::Require(const Element& element, std::string_view clipName) const {
    const int index = IndexOf(clipName);
    if (index == none) element.Error("there is no animation \"" + std::string(clipName) + "\"");
    return index;
}

void AnimationSet::ReadClip(const Element& element, Clip& clip) {
    for (const Element& child : element.children) {
        if (child.tag == "Track") {
            ReadTrack(child, clip);
        } else if (child.tag == "Event") {
            clip.events.push_back({child.Get("time", 0.f), child.Text("name"), child.Text("value")});
            clip.length = std::max(clip.length, clip.events.back().time);
        } else {
            child.Error("an animation holds only <Track> and <Event>");
        }
        child.ReportUnused();
    }
    // Events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &Event::time);

    // Read after the tracks and events, so that a written length replaces the one they added up
    // to, longer or shorter.
    element.Read("length", clip.length);
    element.Read("loop", clip.loop);
    element.Read("offset", clip.offsetParameter);
    clip.blend = element.Get("blend", defaultBlend);
    if (const std::string* next = element.Find("next")) clip.next = Require(element, *next);
    // Looping divides by the length, so a clip without one plays as a single pose.
    if (clip.length <= 0) clip.loop = false;
}

void AnimationSet::ReadTrack(const Element& element, Clip& clip) {
    const std::string path = element.Text("path"), fieldName = element.Text("field"), keys = element.Text("keys");
    const Field field = FieldNamed(fieldName);
    // Active steps by default, so a node switches exactly at its key. A smooth ease would switch
    // it part of the way there, when the value passes one half.
    const Ease ease = element.Get("ease", field == Field::Active ? Ease::Step : Ease::InOutSine);
    const float delay = element.Get("delay", 0.f);

    Track track;
    for (const std::string_view text : Split(keys, ';')) {
        if (Trim(text).empty()) continue;
        auto key = ParseKey(text, field, ease);
        if (!key) return element.Error("bad key \"" + std::string(text) + "\"");
        // The delay moves the keys themselves: a key at 0.5 with a delay of 0.2 lands at 0.7 and
        // makes the clip at least that long.
        key->time += delay;
        clip.length = std::max(clip.length, key->time);
        track.keys.push_back(*key);
    }
    std::ranges::stable_sort(track.keys, {}, &Key::time);

    // The same path and field in another clip share one target, hence one index. A second track
    // for them within a clip replaces the first.
    const auto known =
        std::ranges::find_if(targets, [&](const Target& t) { return t.path == path && t.fieldName == fieldName; });
    const auto index = static_cast<std::size_t>(known - targets.begin());
    // The target points at the element that first named it, for later error messages, so that
    // element must outlive the set.
    if (index == targets.size()) targets.push_back({path, fieldName, field, &element});
    clip.tracks.resize(targets.size());
    clip.tracks[index] = std::move(track);
}

void AnimationSet::ReadTransition(const Element& element) {
    Transition transition{
        {}, Require(element, element.Text("to")), element.Text("trigger"), {}, element.Get("atEnd", false)};
    const std::string from = element.Text("from"), when = element.Text("when");
    // An unknown name is stored as `none`, which matches no clip. The list stays non-empty, so the
    // transition does not turn into one from any clip.
    for (const std::string_view name : Words(from)) transition.from.push_back(Require(element, name));
    for (const std::string_view condition : Words(when)) transition.conditions.push_back(ParseCondition(condition));
    if (transition.to != none) transitions.push_back(std::move(transition));
}

}  // namespace engine
