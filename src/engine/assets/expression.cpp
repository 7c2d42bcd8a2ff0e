/*
 * Evaluates the small expression language of the templates, alone or inside ${...} in a text.
 * Evaluator builds no syntax tree: it eats the expression from the front of rest, and each method
 * parses its operands with a tighter level, from Choice down to Single, which starts over with
 * Choice for brackets and arguments. Since parsing and evaluating are one pass, untaken branches
 * are still parsed, with skipping set. Values are numbers or texts, with colours passed along as
 * text, and names come from a chain of scopes. Errors are thrown as std::runtime_error and not
 * caught here.
 */
#include "engine/assets/expression.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/assets/element.h"
#include "engine/core/backwards.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

/// A text or a number; either is read as the other when needed.
struct Value {
    Value(double value) : number(value) {}
    Value(std::string value) : text(std::move(value)) {}

    std::optional<double> AsNumber() const { return number ? number : ParseDouble(text); }
    double Number() const {
        if (const auto value = AsNumber()) return *value;
        throw std::runtime_error("\"" + text + "\" is not a number");
    }
    std::string Text() const { return number ? NumberText(*number, "0.#####") : text; }
    // Text that reads as a number is judged as one, so "0" and "0.0" are false; other text is true
    // unless it is empty or "false".
    bool Truth() const { return AsNumber() ? *AsNumber() != 0 : !text.empty() && text != "false"; }
    Color AsColor() const {
        if (Color color; ParseValue(text, color)) return color;
        throw std::runtime_error("\"" + Text() + "\" is not a colour");
    }

    std::optional<double> number;
    std::string text;
};
using Arguments = std::vector<Value>;

Value Flag(bool value) {
    return value ? 1.0 : 0.0;
}

// Colours come back as #rrggbbaa so that AsColor can read them again; each channel is clamped and
// rounded to one of 256 steps.
Value ColorText(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

/// Below 1 darkens towards violet, above 1 lightens.
Value Shade(const Arguments& a) {
    constexpr Color dusk = Color::Hex(0x1E0A32);
    const Color color = a[0].AsColor();
    const auto factor = static_cast<float>(a[1].Number());
    // The distance from 1 is the share of the blend: 0.8 takes 0.2 of dusk, 1.3 takes 0.3 of
    // white, and 1 changes nothing. The alpha of the input is put back.
    return ColorText(Lerp(color, factor < 1 ? dusk : palette::white, std::abs(factor - 1)).WithAlpha(color.a));
}

Value Mix(const Arguments& a) {
    const double t = a[2].Number();
    // The first argument decides the kind: mix(2, 6, 0.25) is 3, while a colour there means the
    // second must be a colour too.
    if (a[0].AsNumber()) return a[0].Number() + (a[1].Number() - a[0].Number()) * t;
    return ColorText(Lerp(a[0].AsColor(), a[1].AsColor(), static_cast<float>(t)));
}

/// The same seed always gives the same number.
Value Scatter(const Arguments& a) {
    // Seeds are told apart to a thousandth: 1.5 becomes 1500, while 0.0001 and 0.0002 both become
    // 0.
    const double share = RandomSource(static_cast<std::uint64_t>(std::llround(a[0].Number() * 1000))).Value();
    return a.size() < 3 ? share : a[1].Number() + (a[2].Number() - a[1].Number()) * share;
}

std::size_t Wrapped(const Value& index, std::size_t count) {
    if (count == 0) throw std::runtime_error("there is nothing to choose from");
    const auto size = static_cast<long long>(count);
    // The remainder of a negative index is negative, hence the added size: for -1 among 3 it goes
    // -1, 2, 2, and index 4 gives 1.
    return static_cast<std::size_t>((std::llround(std::floor(index.Number())) % size + size) % size);
}

Value Word(const Arguments& a) {
    const std::string list = a[0].Text();
    const auto words = Words(list);
    return std::string(words[Wrapped(a[1], words.size())]);
}

struct Function {
    std::string_view name;
    std::size_t arguments;  // at least
    Value (*call)(const Arguments&);
};

// Degrees in one radian, about 57.3: sin and cos divide by it and atan2 multiplies, so templates
// work in degrees.
constexpr double radian = 180 / 3.14159265358979323846;
// pick leads with its index: in pick(4, 'a', 'b', 'c') the index wraps to 1 among three choices,
// which is 'b'.
constexpr Function functions[] = {
    {"sin", 1, [](const Arguments& a) -> Value { return std::sin(a[0].Number() / radian); }},
    {"cos", 1, [](const Arguments& a) -> Value { return std::cos(a[0].Number() / radian); }},
    {"atan2", 2, [](const Arguments& a) -> Value { return std::atan2(a[0].Number(), a[1].Number()) * radian; }},
    {"sqrt", 1, [](const Arguments& a) -> Value { return std::sqrt(a[0].Number()); }},
    {"pow", 2, [](const Arguments& a) -> Value { return std::pow(a[0].Number(), a[1].Number()); }},
    {"abs", 1, [](const Arguments& a) -> Value { return std::abs(a[0].Number()); }},
    {"floor", 1, [](const Arguments& a) -> Value { return std::floor(a[0].Number()); }},
    {"ceil", 1, [](const Arguments& a) -> Value { return std::ceil(a[0].Number()); }},
    {"round", 1, [](const Arguments& a) -> Value { return std::round(a[0].Number()); }},
    {"min", 2, [](const Arguments& a) -> Value { return std::min(a[0].Number(), a[1].Number()); }},
    {"max", 2, [](const Arguments& a) -> Value { return std::max(a[0].Number(), a[1].Number()); }},
    {"pad", 2, [](const Arguments& a) -> Value { return NumberText(a[0].Number(), "D" + a[1].Text()); }},
    {"pick", 2, [](const Arguments& a) { return a[1 + Wrapped(a[0], a.size() - 1)]; }},
    {"alpha", 2,
     [](const Arguments& a) { return ColorText(a[0].AsColor().WithAlpha(static_cast<float>(a[1].Number()))); }},
    {"word", 2, Word},
    {"rand", 1, Scatter},
    {"shade", 2, Shade},
    {"mix", 3, Mix},
};

/// Evaluates while it reads, one method for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Scope& names) : rest(expression), scope(names) {}

    Value All() {
        Value value = Choice();
        if (!Trim(rest).empty()) throw std::runtime_error("cannot read \"" + std::string(rest) + "\"");
        return value;
    }

private:
    using Level = Value (Evaluator::*)();

    bool Take(std::string_view token) {
        // Trimmed even when the token does not match; Single and Name count on rest starting at a
        // character that is not a space.
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        // A word token must end where the name ends, so "or" is not taken from "order".
        if (IsNameCharacter(token.back()) && rest.size() > token.size() && IsNameCharacter(rest[token.size()]))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }
    void Expect(std::string_view token) {
        if (!Take(token)) throw std::runtime_error("\"" + std::string(token) + "\" is missing");
    }
    static bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    /// A branch that is not taken is only read, so it may use what is not a number.
    Value Branch(bool taken, Level level) {
        // Once skipping, nested branches stay so whatever their own test says, and the old state
        // returns afterwards.
        const bool before = std::exchange(skipping, skipping || !taken);
        Value value = (this->*level)();
        skipping = before;
        return value;
    }
    double Number(const Value& value) const { return skipping ? 1 : value.Number(); }

    Value Choice() {
        Value test = Either();
        if (!Take("?")) return test;
        Value yes = Branch(test.Truth(), &Evaluator::Choice);
        Expect(":");
        Value no = Branch(!test.Truth(), &Evaluator::Choice);
        return test.Truth() ? yes : no;
    }

    Value Either() {
        Value value = Both();
        while (Take("||") || Take("or")) {
            Value other = Branch(!value.Truth(), &Evaluator::Both);
            // The deciding operand itself is returned, not 0 or 1, so "name or 'none'" serves as a
            // default.
            if (!value.Truth()) value = std::move(other);
        }
        return value;
    }

    Value Both() {
        Value value = Comparison();
        while (Take("&&") || Take("and")) {
            Value other = Branch(value.Truth(), &Evaluator::Comparison);
            if (value.Truth()) value = std::move(other);
        }
        return value;
    }

    Value Comparison() {
        Value left = Sum();
        const auto equals = [&](const Value& right) {
            // '1.0' equals 1 because both read as numbers; otherwise the texts must match exactly.
            return left.AsNumber() && right.AsNumber() ? left.Number() == right.Number() : left.Text() == right.Text();
        };
        if (Take("==")) return Flag(equals(Sum()));
        if (Take("!=")) return Flag(!equals(Sum()));
        // The two-character operators are tried first, as "<" would match the start of "<=". A
        // second comparison in a row is left unread, and All rejects it.
        if (Take("<=")) return Flag(Number(left) <= Number(Sum()));
        if (Take(">=")) return Flag(Number(left) >= Number(Sum()));
        if (Take("<")) return Flag(Number(left) < Number(Sum()));
        if (Take(">")) return Flag(Number(left) > Number(Sum()));
        return left;
    }

    Value Sum() {
        for (Value value = Product();;) {
            if (Take("+")) {
                const Value right = Product();
                // Going left to right, 1 + 2 + 'px' is 3px, but 'px' + 1 + 2 is px12. Quoted
                // digits count as numbers: '1' + '2' is 3.
                value = value.AsNumber() && right.AsNumber() ? Value(value.Number() + right.Number())
                                                             : Value(value.Text() + right.Text());
            } else if (Take("-")) {
                value = Number(value) - Number(Product());
            } else {
                return value;
            }
        }
    }

    Value Product() {
        for (Value value = Single();;) {
            if (Take("*")) {
                value = Number(value) * Number(Single());
            } else if (Take("/")) {
                value = Number(value) / Number(Single());
            } else if (Take("%")) {
                value = std::fmod(Number(value), Number(Single()));
            } else {
                return value;
            }
        }
    }

    Value Single() {
        if (Take("-")) return -Number(Single());
        // Binds to one operand only: "not a == b" compares the negated a with b.
        if (Take("!") || Take("not")) return Flag(!Single().Truth());
        if (Take("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            // rest is not trimmed after the quote, so leading spaces stay in the text. Without a
            // closing quote everything is taken and Expect throws.
            std::string text(rest.substr(0, rest.find('\'')));
            rest.remove_prefix(text.size());
            Expect("'");
            return text;
        }
        if (Take("#")) return "#" + Name();
        if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.')) {
            double number = 0;
            rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
            return number;
        }

        std::string name = Name();
        if (Take("(")) return Call(name);
        // Scope names come before the palette, so one called gold hides that colour. Unknown names
        // throw even in a skipped branch.
        if (const std::string* value = scope.Find(name)) return *value;
        if (Color color; name == "true" || name == "false" || ParseValue(name, color)) return name;
        throw std::runtime_error("unknown name \"" + name + "\"");
    }

    std::string Name() {
        std::string name(rest.begin(), std::ranges::find_if_not(rest, IsNameCharacter));
        if (name.empty()) throw std::runtime_error("a value is missing");
        rest.remove_prefix(name.size());
        return name;
    }

    Value Call(const std::string& name) {
        Arguments arguments;
        do arguments.push_back(Choice());
        while (Take(","));
        Expect(")");
        const auto* function = std::ranges::find(functions, name, &Function::name);
        if (function == std::end(functions)) throw std::runtime_error("unknown function \"" + name + "\"");
        if (arguments.size() < function->arguments) throw std::runtime_error("too few arguments for " + name);
        // A skipped call has been checked for its name and argument count, but the function does
        // not run, since it could throw on arguments that do not suit it.
        return skipping ? 0.0 : function->call(arguments);
    }

    std::string_view rest;
    const Scope& scope;
    bool skipping = false;
};

}  // namespace

const std::string* Scope::Find(std::string_view name) const {
    // Searched from the back, so a later value hides an earlier one of the same name, and outer
    // scopes come last.
    for (const auto& [key, value] : Backwards(values)) {
        if (key == name) return &value;
    }
    return outer ? outer->Find(name) : nullptr;
}

std::string Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (auto start = text.find("${"); start != text.npos; start = text.find("${")) {
        const auto end = text.find('}', start);
        if (end == text.npos) throw std::runtime_error("\"}\" is missing");
        result += text.substr(0, start);
        // The result is appended and not searched again, so a value that contains ${ stays as it
        // is.
        result += Evaluator(text.substr(start + 2, end - start - 2), scope).All().Text();
        text.remove_prefix(end + 1);
    }
    return result += text;
}

bool IsTrue(std::string_view expression, const Scope& scope) {
    // The filled-in text is judged by Truth and not evaluated again: with n at 0, ${n} becomes "0"
    // and is false.
    if (Contains(expression, "${")) return Value(Substitute(expression, scope)).Truth();
    return Evaluator(expression, scope).All().Truth();
}

}  // namespace engine
