/*
 * Gives row classes typed access to the cells of the row being loaded. `LoadByLine` sets a pointer
 * that all row classes share, the getters read through `Cell`, and the loader clears the pointer
 * after each row.
 */
#include "framework/data/ref_base.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "framework/core/class_name.h"
#include "framework/tools/util.h"

void RefBase::LoadByLine(const RefLine& cells, int lineNumber) {
    // Only the address is kept, so the cells must outlive the reads, and rows must load one at a
    // time.
    lineValue = &cells;
    line = lineNumber;
}

int RefBase::GetInt(const std::string& column) const {
    return ParseInt(GetString(column)).value_or(0);
}

float RefBase::GetFloat(const std::string& column) const {
    const std::string cell = GetString(column);
    float value = 0;
    if (!cell.empty()) Util::TryFloatParse(cell, value);
    return value;
}

std::string RefBase::GetString(const std::string& column) const {
    const std::string* cell = Cell(column);
    return cell ? *cell : std::string();
}

bool RefBase::GetBool(const std::string& column) const {
    const std::string cell = GetString(column);
    if (EqualsIgnoringCase(cell, "true")) return true;
    // A cell such as "yes" is logged and reads as false; an empty one is false without a log.
    if (!cell.empty() && !EqualsIgnoringCase(cell, "false")) ReportCell(column, cell);
    return false;
}

const std::string* RefBase::Cell(const std::string& column) const {
    if (!lineValue) throw std::logic_error(ClassName(typeid(*this)) + " must call RefBase::LoadByLine first");
    const auto found = lineValue->find(column);
    if (found != lineValue->end()) return &found->second;
    ReportCell(column, "");
    // Null means a missing column, unlike a pointer to an empty cell: `GetEnum` throws for the
    // first and returns zero for the second.
    return nullptr;
}

void RefBase::ReportCell(const std::string& column, std::string_view cell) const {
    Log::Error("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", ClassName(typeid(*this)), line, column, cell);
}

void RefBase::ThrowNoMember(const std::string& column, const std::string* cell) {
    throw std::invalid_argument(Format("\"{0}\" is no member of the enum of column {1}", cell ? *cell : "", column));
}
