/*
 * Passes each call to the one bus instance, so the header's templates only have to box handlers
 * and items.
 */
#include "framework/core/send.h"

void Send::RegisterBoxed(SendType type, const BroadcastCallBack& callback) {
    Instance().BaseRegisterMsg(type, callback);
}

void Send::UnregisterBoxed(SendType type, const BroadcastCallBack& callback) {
    Instance().BaseUnregisterMsg(type, callback);
}

void Send::Dispatch(SendType type, const MsgArgs& objs) {
    Instance().BaseSendMsg(type, objs);
}
