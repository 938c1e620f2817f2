// Sections: demangling; bracket scanning; the name tree and its parser; platform and standard-library names;
// parsing a whole type; rendering; the per-type cache.

#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{

namespace
{

constexpr std::size_t npos = std::string_view::npos;

// Demangling

/// The compiler's readable text for a mangled name, or the mangled name when it cannot be read.
std::string Demangle(const char* mangled)
{
    // GCC may put a '*' before a type's name to mark it as compared by address. It is no part of
    // the mangled name, and the demangler would reject it.
    if (mangled[0] == '*')
        ++mangled;
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with std::free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// Bracket scanning

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsOpener(char c)
{
    return c == '<' || c == '(' || c == '[' || c == '{';
}

bool IsCloser(char c)
{
    return c == '>' || c == ')' || c == ']' || c == '}';
}

/// The index after an operator name starting at index ("operator<", "operator()"), or index itself.
std::size_t SkipOperatorName(std::string_view text, std::size_t index)
{
    constexpr std::string_view keyword = "operator";
    if (text.compare(index, keyword.size(), keyword) != 0)
        return index;
    // These two tests demand a whole word: neither "myoperator" nor "operators" counts as an
    // operator name.
    if (index > 0 && IsIdentifierChar(text[index - 1]))
        return index;
    std::size_t end = index + keyword.size();
    if (end < text.size() && IsIdentifierChar(text[end]))
        return index;
    // The call and subscript operators are made of brackets, so they are taken as a pair here. The
    // symbol loop below knows neither kind.
    if (text.compare(end, 2, "()") == 0 || text.compare(end, 2, "[]") == 0)
        return end + 2;
    while (end < text.size() && std::string_view("<>=!+-*/%^&|~,").find(text[end]) != npos)
        ++end;
    return end;
}

/// Bracket depth of every character (a bracket pair sits at the depth outside it) and each closer's opener.
struct Brackets
{
    std::vector<std::size_t> depth;
    std::vector<std::size_t> opener;
    std::vector<bool> inOperatorName;

    explicit Brackets(std::string_view text)
        : depth(text.size(), 0), opener(text.size(), npos), inOperatorName(text.size(), false)
    {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            // Brackets inside an operator name, such as the '<' of "operator<", must not open a
            // level, or all that follows would seem nested.
            std::size_t skipped = SkipOperatorName(text, i);
            for (std::size_t j = i; j < skipped; ++j)
            {
                depth[j] = open.size();
                inOperatorName[j] = true;
            }
            if (skipped != i)
            {
                // The loop's own increment then lands on the first character after the operator
                // name.
                i = skipped - 1;
                continue;
            }
            // A closer pops before its depth is noted and an opener pushes after, so both get the
            // outer depth: "a<b>" yields 0, 0, 1, 0. A closer with nothing open keeps npos as its
            // opener.
            if (IsCloser(text[i]) && !open.empty())
            {
                opener[i] = open.back();
                open.pop_back();
            }
            depth[i] = open.size();
            if (IsOpener(text[i]))
                open.push_back(i);
        }
    }

    bool TopLevel(std::size_t index) const { return depth[index] == 0 && !inOperatorName[index]; }
};

/// The parts of text between top-level occurrences of separator.
std::vector<std::string_view> SplitTopLevel(std::string_view text, std::string_view separator)
{
    Brackets brackets(text);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Separators inside brackets are passed over: "A<B,C>,D" splits at its second comma into
        // "A<B,C>" and "D".
        if (!brackets.TopLevel(i) || text.compare(i, separator.size(), separator) != 0)
            continue;
        parts.push_back(text.substr(start, i - start));
        start = i + separator.size();
        i = start - 1;
    }
    // The rest is added even when empty, so the result has at least one part. ParseQualified
    // relies on this when it takes the last one.
    parts.push_back(text.substr(start));
    return parts;
}

// The name tree and its parser

/// One type as a tree: its scopes, its bare name and its template arguments.
struct NameNode
{
    /// Enclosing namespaces, classes and functions, outermost first.
    std::vector<NameNode> scope;
    std::string name;
    std::vector<NameNode> arguments;
    // Number of array dimensions: "int [3][4]" has rank 2. The extents themselves are not kept.
    int arrayRank = 0;
    /// A platform short name ("Int32", "List"): never qualified.
    bool platform = false;
    /// A non-type argument or unreadable text: printed as it is in every form.
    bool literal = false;
};

NameNode Literal(std::string_view text)
{
    NameNode node;
    node.name = std::string(text);
    node.literal = true;
    return node;
}

NameNode Platform(std::string_view name)
{
    NameNode node;
    node.name = std::string(name);
    node.platform = true;
    return node;
}

// Declared early because types and their arguments are parsed by mutual recursion.
NameNode ParseType(std::string_view text);

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

/// Removes pointer, reference, cv and array declarators from the end of text, counting the array ranks.
std::string_view StripDeclarators(std::string_view text, int& arrayRank)
{
    for (;;)
    {
        // One declarator goes per turn, and trimming exposes the next: "int const* const&" loses
        // "&", " const", "*" and " const" to leave "int". Pointers and references therefore leave
        // no trace in the final name, while arrays are counted.
        text = Trim(text);
        if (EndsWith(text, "*") || EndsWith(text, "&"))
            text.remove_suffix(1);
        else if (EndsWith(text, " const") || EndsWith(text, " restrict"))
            text.remove_suffix(EndsWith(text, " const") ? 6 : 9);
        else if (EndsWith(text, " volatile"))
            text.remove_suffix(9);
        else if (EndsWith(text, "(*)") || EndsWith(text, "(&)"))
            text.remove_suffix(3);
        else if (EndsWith(text, "(&&)"))
            text.remove_suffix(4);
        else if (EndsWith(text, "]") && text.rfind('[') != npos)
        {
            text = text.substr(0, text.rfind('['));
            ++arrayRank;
        }
        else
            return text;
    }
}

bool IsLiteralArgument(std::string_view text)
{
    if (text.empty())
        return true;
    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '&')
        return true;
    // A leading parenthesis is a cast value such as "(Color)1", except for the anonymous
    // namespace, which begins a type name.
    if (first == '(')
        return !text.starts_with("(anonymous namespace)");
    return text == "true" || text == "false" || text.starts_with("nullptr");
}

/// An integer argument without its type suffix ("5l" -> "5"); any other text unchanged.
std::string_view WithoutIntegerSuffix(std::string_view text)
{
    std::size_t digits = text.find_first_not_of("-0123456789");
    // Leaves text alone when it does not start like a number, has no suffix, or has other
    // characters after the digits. For "5l" the digits end at index 1 and only 'l' follows, so "5"
    // is returned.
    if (digits == 0 || digits == npos || text.find_first_not_of("uUlL", digits) != npos)
        return text;
    return text.substr(0, digits);
}

std::vector<NameNode> ParseArguments(std::string_view text)
{
    std::vector<NameNode> arguments;
    // Without this, an empty list would split into one empty part and yield a blank literal
    // argument, so "void ()" would seem to take a parameter.
    if (Trim(text).empty())
        return arguments;
    for (std::string_view part : SplitTopLevel(text, ","))
    {
        std::string_view argument = Trim(part);
        arguments.push_back(IsLiteralArgument(argument) ? Literal(WithoutIntegerSuffix(argument))
                                                        : ParseType(argument));
    }
    return arguments;
}

/// One "::"-separated part: a name with optional template arguments; a function's parameters are dropped.
std::optional<NameNode> ParseSegment(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    NameNode node;
    // Compiler-made names such as "{lambda(int)#1}" are kept whole, since their brackets are not
    // template arguments or parameters.
    if (text.front() == '{' || text.front() == '$')
    {
        node.name = std::string(text);
        return node;
    }
    Brackets brackets(text);
    std::size_t first = 0;
    // Finds where the bare name ends. Operator names are not top level, so the '<' in "operator<"
    // does not end it.
    while (first < text.size() && !(brackets.TopLevel(first) && (text[first] == '<' || text[first] == '(')))
        ++first;
    std::string_view name = text.substr(0, first);
    // A space means this is no plain name, as in "unsigned __int128", and ParseType then prints
    // the text unchanged. Operator names are let through because they may hold a space, as
    // "operator bool" does.
    if (name.empty() || (name.find(' ') != npos && name.find("operator") == npos))
        return std::nullopt;
    node.name = std::string(name);
    if (first == text.size() || text[first] == '(')
        return node;
    std::size_t close = first + 1;
    // Looks for the closer whose opener is this '<', which skips the closers of nested arguments.
    // Anything after it, such as a parameter list, is ignored.
    while (close < text.size() && brackets.opener[close] != first)
        ++close;
    // The bracket is never closed, so the text cannot be read as a name.
    if (close == text.size())
        return std::nullopt;
    node.arguments = ParseArguments(text.substr(first + 1, close - first - 1));
    return node;
}

/// A scoped name such as "Zemu::SingleOrList<Engine::Color>"; nothing when the text is no plain name.
std::optional<NameNode> ParseQualified(std::string_view text)
{
    std::vector<std::string_view> parts = SplitTopLevel(text, "::");
    std::vector<NameNode> scope;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
    {
        // Unnamed namespaces are left out, so same-named types from different files can end up
        // with the same text.
        if (Trim(parts[i]) == "(anonymous namespace)")
            continue;
        std::optional<NameNode> segment = ParseSegment(parts[i]);
        // One unreadable scope fails the whole name, rather than giving one with a part missing.
        if (!segment)
            return std::nullopt;
        scope.push_back(std::move(*segment));
    }
    std::optional<NameNode> node = ParseSegment(parts.back());
    if (node)
        node->scope = std::move(scope);
    return node;
}

/// "R (A, B)" as the platform's delegate names: Action<A, B> for a void result, else Func<A, B, R>.
NameNode ParseFunction(std::string_view result, std::string_view parameters)
{
    NameNode resultNode = ParseType(result);
    // "void (int, float)" becomes Action<Int32, Single>, and "bool (int)" becomes Func<Int32,
    // Boolean> with the result last.
    bool returnsVoid = resultNode.platform && resultNode.name == "Void" && resultNode.arrayRank == 0;
    NameNode node = Platform(returnsVoid ? "Action" : "Func");
    node.arguments = ParseArguments(parameters);
    if (!returnsVoid)
        node.arguments.push_back(std::move(resultNode));
    return node;
}

// Platform and standard-library names

std::optional<std::string_view> PlatformBuiltin(std::string_view text)
{
    // The text must match exactly, which works because ParseType strips declarators first. Both
    // long and long long map to 64-bit names.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> builtins{{
        {"bool", "Boolean"},
        {"char", "Char"},
        {"signed char", "SByte"},
        {"unsigned char", "Byte"},
        {"short", "Int16"},
        {"unsigned short", "UInt16"},
        {"int", "Int32"},
        {"unsigned int", "UInt32"},
        {"long", "Int64"},
        {"long long", "Int64"},
        {"unsigned long", "UInt64"},
        {"unsigned long long", "UInt64"},
        {"float", "Single"},
        {"double", "Double"},
        {"void", "Void"},
        {"wchar_t", "Char"},
        {"char16_t", "Char"},
        {"char8_t", "Byte"},
        {"char32_t", "UInt32"},
        {"decltype(nullptr)", "nullptr_t"},
    }};
    for (const auto& [native, platform] : builtins)
        if (text == native)
            return platform;
    return std::nullopt;
}

bool IsStd(const NameNode& node)
{
    return !node.platform && !node.literal && !node.scope.empty() && node.scope.front().name == "std";
}

/// True for the standard helpers that only ever appear as defaulted template arguments.
bool IsDefaultedHelper(const NameNode& node)
{
    static constexpr std::array<std::string_view, 6> helpers{"allocator", "less",     "char_traits",
                                                             "hash",      "equal_to", "default_delete"};
    // Arguments are parsed, and so simplified, before the type that holds them. Inline namespaces
    // are already gone from their scope, and a single "std" is what remains.
    if (!IsStd(node) || node.scope.size() != 1)
        return false;
    for (std::string_view helper : helpers)
        if (node.name == helper)
            return true;
    return false;
}

/// The platform's view of a standard type: inline namespaces and defaulted arguments gone, containers
/// renamed.
NameNode SimplifyStd(NameNode node)
{
    if (!IsStd(node))
        return node;
    // Drops library-internal namespaces such as "__cxx11", so that "std::__cxx11::basic_string"
    // also passes the single-scope test below.
    std::erase_if(node.scope, [](const NameNode& part) { return part.name.starts_with("__"); });
    // Works from the back: a map loses its allocator, then its less. It stops at the first
    // argument that is no helper, so a custom comparator stays visible.
    while (!node.arguments.empty() && IsDefaultedHelper(node.arguments.back()))
        node.arguments.pop_back();
    // Types in nested namespaces such as std::chrono keep their own names.
    if (node.scope.size() != 1)
        return node;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> containers{{
        {"vector", "List"},
        {"list", "LinkedList"},
        {"map", "Dictionary"},
        {"unordered_map", "Dictionary"},
        {"set", "HashSet"},
        {"unordered_set", "HashSet"},
        {"basic_string", "String"},
    }};
    for (const auto& [native, platform] : containers)
    {
        if (node.name != native)
            continue;
        NameNode renamed = Platform(platform);
        // The character type is dropped, so strings of every character type read as plain
        // "String".
        if (platform != "String")
            renamed.arguments = std::move(node.arguments);
        return renamed;
    }
    bool unwraps = node.name == "function" || node.name == "unique_ptr" || node.name == "shared_ptr" ||
                   node.name == "weak_ptr";
    // Wrappers read as what they hold: shared_ptr<T> becomes T, and function<void (int)> becomes
    // Action<Int32>, since its argument is already parsed. A unique_ptr with a custom deleter
    // still has two arguments here and keeps its name.
    if (unwraps && node.arguments.size() == 1)
        return std::move(node.arguments.front());
    return node;
}

// Parsing a whole type

/// A whole type: declarators stripped, then a built-in, a function type or a scoped name.
NameNode ParseType(std::string_view text)
{
    std::string_view whole = Trim(text);
    int arrayRank = 0;
    std::string_view type = StripDeclarators(whole, arrayRank);
    // For a type ending in ')', the opener of that last bracket starts the parameter list. In
    // "void (int)" it is index 5, which leaves "void " as the result and "int" as the parameters.
    std::size_t parameters = type.ends_with(')') ? Brackets(type).opener.back() : npos;
    NameNode node;
    // Built-ins must be tried first: "decltype(nullptr)" also ends in ')' and would otherwise be
    // taken for a function type.
    if (std::optional<std::string_view> builtin = PlatformBuiltin(type))
        node = Platform(*builtin);
    else if (parameters != npos && parameters > 0)
        node = ParseFunction(type.substr(0, parameters),
                             type.substr(parameters + 1, type.size() - parameters - 2));
    else if (std::optional<NameNode> qualified = ParseQualified(type))
        node = SimplifyStd(std::move(*qualified));
    else
        return Literal(whole);
    // Added rather than assigned, because an unwrapped argument may bring its own rank: an array
    // of unique_ptr<int []> gives 1 + 1, so "Int32[][]".
    node.arrayRank += arrayRank;
    return node;
}

// Rendering

enum class Form
{
    // For "Zemu::SingleOrList<Engine::Color>", Generic gives "SingleOrList<Color>", Bare gives
    // "SingleOrList" and Qualified gives "Zemu.SingleOrList<Engine.Color>".
    Generic,
    Bare,
    Qualified,
};

std::string Render(const NameNode& node, Form form)
{
    if (node.literal)
        return node.name;
    std::string text;
    // Scope parts carry no scope of their own, so this recursion adds each one once, with its
    // template arguments, joined by dots. Platform names skip it.
    if (form == Form::Qualified && !node.platform)
        for (const NameNode& part : node.scope)
            text += Render(part, Form::Qualified) + ".";
    text += node.name;
    if (form != Form::Bare && !node.arguments.empty())
    {
        text += '<';
        for (std::size_t i = 0; i < node.arguments.size(); ++i)
            text += (i ? ", " : "") + Render(node.arguments[i], form);
        text += '>';
    }
    // Array brackets appear in every form, Bare included.
    for (int i = 0; i < node.arrayRank; ++i)
        text += "[]";
    return text;
}

// The per-type cache

struct Names
{
    std::string generic;
    std::string bare;
    std::string qualified;
};

const Names& NamesOf(std::type_index type)
{
    static std::shared_mutex mutex;
    // Entries are not erased, and an unordered_map keeps its elements in place when it rehashes,
    // so a returned reference stays valid after the lock is released.
    static std::unordered_map<std::type_index, Names> cache;
    {
        // This shared lock must end with its block: a thread that still held it while asking for
        // the exclusive lock below would block itself.
        std::shared_lock lock(mutex);
        if (auto found = cache.find(type); found != cache.end())
            return found->second;
    }
    // Parsing runs without a lock, so two threads may work out the same type at once.
    NameNode node = ParseType(Demangle(type.name()));
    Names names{Render(node, Form::Generic), Render(node, Form::Bare), Render(node, Form::Qualified)};
    std::unique_lock lock(mutex);
    // If another thread stored the type first, try_emplace keeps that entry and this result is
    // discarded, so callers share one set of names.
    return cache.try_emplace(type, std::move(names)).first->second;
}

} // namespace

// A type_info converts to std::type_index, so both overloads of each accessor reach the same cache
// entry.
const std::string& TypeName::Of(const std::type_info& type)
{
    return NamesOf(type).generic;
}

const std::string& TypeName::Of(std::type_index type)
{
    return NamesOf(type).generic;
}

const std::string& TypeName::BareOf(const std::type_info& type)
{
    return NamesOf(type).bare;
}

const std::string& TypeName::BareOf(std::type_index type)
{
    return NamesOf(type).bare;
}

const std::string& TypeName::QualifiedOf(const std::type_info& type)
{
    return NamesOf(type).qualified;
}

const std::string& TypeName::QualifiedOf(std::type_index type)
{
    return NamesOf(type).qualified;
}

} // namespace Engine
