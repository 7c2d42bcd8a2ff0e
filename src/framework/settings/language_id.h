#pragma once

#include "engine/core/enum_names.h"

/// The languages, in the numbering that the device reports and the save stores.
enum class LanguageId {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

template <>
inline constexpr int engine::enumLimit<LanguageId> = static_cast<int>(LanguageId::ChineseTraditional);
