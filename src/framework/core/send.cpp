#include "framework/core/send.h"

void Send::RegisterMsg(SendType type, const BroadcastCallBack& callback) {
    Instance().BaseRegisterMsg(type, callback);
}

void Send::UnregisterMsg(SendType type, const BroadcastCallBack& callback) {
    Instance().BaseUnregisterMsg(type, callback);
}

void Send::Dispatch(SendType type, const MsgArgs& objs) {
    Instance().BaseSendMsg(type, objs);
}
