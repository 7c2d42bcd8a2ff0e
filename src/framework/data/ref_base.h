#pragma once

#include "engine/core/enum_names.h"
#include "framework/data/ref_line.h"
#include "framework/prelude.h"

/// The base of every table row: typed reads of the cells of the row that is being loaded. Derive from `RefTable`.
class RefBase {
public:
    virtual ~RefBase() = default;

    /// The column that holds the key.
    virtual std::string GetFirstKeyName() const { return "refbase"; }
    /// Overrides call this first and then read their fields.
    virtual void LoadByLine(const RefLine& cells, int lineNumber);
    /// Called by the loader after each row.
    static void ClearLine() { lineValue = nullptr; }

    int line = 0;

protected:
    // An empty cell gives zero, "" or false; so does a missing column, which is logged.

    /// A cell that is no whole number silently gives 0.
    int GetInt(const std::string& column) const;
    float GetFloat(const std::string& column) const;
    std::string GetString(const std::string& column) const;
    bool GetBool(const std::string& column) const;

    /// By member name, in any case. An unknown name or a missing column drops the whole row.
    template <class E>
    E GetEnum(const std::string& column) const {
        const std::string* cell = Cell(column);
        if (cell && cell->empty()) return E{};
        const auto member = cell ? ParseEnum<E>(*cell) : std::nullopt;
        if (!member) ThrowNoMember(column, cell);
        return *member;
    }

private:
    const std::string* Cell(const std::string& column) const;
    void ReportCell(const std::string& column, std::string_view cell) const;
    [[noreturn]] static void ThrowNoMember(const std::string& column, const std::string* cell);

    static inline const RefLine* lineValue = nullptr;
};
