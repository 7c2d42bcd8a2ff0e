#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/math.h"

namespace engine {

class Element;

/// The clips and transitions of one animator's element, shared by all its copies.
struct AnimationSet {
    static constexpr int none = -1;

    enum class Field { Position, Rotation, Scale, Size, Active, Other };

    /// One field of one node, which any of the clips may drive.
    struct Target {
        std::string path, fieldName;
        Field field;
        const Element* element;
    };

    struct Key {
        float time;
        Vec4 value;
        Ease ease;  // of the way to this key
    };

    struct Track {
        Vec4 At(float time) const;

        std::vector<Key> keys;  // none when the clip leaves the target alone
    };

    struct Event {
        float time;
        std::string name, value;
    };

    struct Clip {
        std::string name, offsetParameter;
        float length = 0, blend = 0;
        bool loop = false;
        int next = none;
        std::vector<Track> tracks;  // by target
        std::vector<Event> events;
    };

    struct Condition {
        std::string parameter;
        float value;
        bool equal;
    };

    struct Transition {
        std::vector<int> from;  // empty for any clip
        int to;
        std::string trigger;
        std::vector<Condition> conditions;
        bool atEnd;
    };

    explicit AnimationSet(const Element& element);
    int IndexOf(std::string_view clipName) const;

    std::vector<Target> targets;
    std::vector<Clip> clips;
    std::vector<Transition> transitions;

private:
    void ReadClip(const Element& element, Clip& clip);
    void ReadTrack(const Element& element, Clip& clip);
    void ReadTransition(const Element& element);
    int Require(const Element& element, std::string_view clipName) const;
};

}  // namespace engine
