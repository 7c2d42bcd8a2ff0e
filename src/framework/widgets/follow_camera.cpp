/*
 * Slides its node to a fixed offset from the place it had on creation, so repeated slides do not
 * add up.
 */
#include "framework/widgets/follow_camera.h"

#include "engine/core/keyboard.h"

void FollowCamera::Load(const Element& element) {
    element.Read("targetOffset", targetOffset);
    element.Read("time", time);
}

void FollowCamera::OnCreate() {
    defaultPos = node().Position();
}

void FollowCamera::OnFrame() {
    if (Keyboard::Held('f') && !move.Running()) {
        move = Tween::Move(node(), defaultPos + targetOffset, time).SetEase(Ease::Linear);
    }
    // Tested last, so R wins when both keys are held.
    if (Keyboard::Held('r')) {
        move.Kill();
        node().SetPosition(defaultPos);
    }
}
