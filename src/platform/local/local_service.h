#pragma once

namespace platform {

/// The switch that lets tests and scripts take a local service down.
class LocalService {
public:
    void SetWorking(bool value) { working = value; }
    bool IsWorking() const { return working; }

private:
    bool working = true;
};

}  // namespace platform
