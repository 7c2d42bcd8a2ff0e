#pragma once

#include <functional>
#include <string>
#include <utility>

/// One value bound to one key of the save, written through on every change. It stays on this device.
template <class T>
class ZTBaseDataSave {
public:
    virtual ~ZTBaseDataSave() = default;

    const T& Value() const { return m_value; }
    void SetValue(T value) {
        m_value = std::move(value);
        SaveValue();
    }

    /// Runs after the value has changed and before the store has it.
    std::function<void()> ChangeAction;

protected:
    virtual void SaveValue() {
        if (ChangeAction) ChangeAction();
    }

    std::string KEY;
    T m_value{};
};
