#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

/// What a flying marmalade can aim at: a piece or a square.
class IMarmaladeTargetable {
public:
    virtual Node& GetSceneObject() const = 0;

    /// A reservation holds while the object that made it is shown.
    bool IsReserved() const { return marmaladeTarget && marmaladeTarget->ActiveInTree(); }

    Handle<Node> marmaladeTarget;

protected:
    ~IMarmaladeTargetable() = default;
};

}  // namespace egg_match
