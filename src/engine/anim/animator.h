#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct AnimationSet;

/// Plays the keyed clips of its template on its node and those below, and switches between them by triggers, flags
/// and numbers. Parameters that no transition names are only remembered. Hiding the node rewinds it and resets the
/// parameters; disabling it only freezes it. docs/assets.md shows how clips are written.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    void Load(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Jumps to a share of a clip and takes that pose at once. With `speed` 0 it stays there.
    void Play(std::string_view clipName, float normalizedTime = 0);
    /// Back to the start of the first clip, with the parameters reset.
    void Rebind();

    /// Seconds; 0 when there is no such clip.
    float ClipLength(std::string_view clipName) const;
    std::string_view CurrentClip() const;
    /// Passes of the current clip that have been played.
    float NormalizedTime() const;

    /// Called by the frame loop.
    static void StepAll();

    float speed = 1;

private:
    struct Channel;
    struct Parameter {
        std::string name;
        float value;
    };

    void Rewind();
    void Step(float seconds);
    void FollowTransition();
    void Enter(int nextClip, float blendSeconds);
    void Pose();
    void SendEvents(float from, float to);

    std::shared_ptr<const AnimationSet> set;
    std::vector<Channel> channels;
    std::vector<Parameter> parameters;

    int clip = 0;
    int entries = 0;  // counts changes of clip, so that an event that causes one is noticed
    float time = 0;
    float blend = 0, blendLeft = 0;
    bool fresh = true;     // the clip has not been stepped yet
    bool settled = false;  // the last pose of a clip that has ended is in place
    bool listed = false;
    bool stagger = false;  // a looping first clip begins at a random moment
};

}  // namespace engine
