/*
 * Maps sign-in and saved-game statuses to fixed names held in static storage, so callers never
 * free them.
 */
#include "platform/saved_game_service.h"

namespace platform {

const char* NameOf(SignInStatus status) {
    return status == SignInStatus::Success ? "Success" : "Canceled";
}

const char* NameOf(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::TimeoutError: return "TimeoutError";
        case SavedGameStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameStatus::BadInputError: return "BadInputError";
        case SavedGameStatus::ConflictError: return "ConflictError";
        // Falls out to the return below, which also covers a number cast in from outside the enum.
        case SavedGameStatus::InternalError: break;
    }
    return "InternalError";
}

}  // namespace platform
