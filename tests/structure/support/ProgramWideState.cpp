#include "ProgramWideState.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

namespace {

// The code without comments, string and character literals (left as "" and
// '') and preprocessor lines.
std::string CodeOnly(const std::string& text) {
    std::string out;
    const size_t n = text.size();
    bool lineStart = true;
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (lineStart && (c == ' ' || c == '\t')) {
            out += c;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {  // a directive, with its continued lines
            while (i < n && text[i] != '\n') i += text[i] == '\\' && i + 1 < n ? 2 : 1;
            continue;
        }
        lineStart = false;
        if (c == '\n') {
            lineStart = true;
            out += c;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < n && text[i] != '\n') ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
            out += ' ';
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"') {  // R"delimiter( ... )delimiter"
            const size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            i = end == std::string::npos ? n : end + close.size();
            out += "\"\"";
        } else if (c == '"' ||
                   (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            // A literal; a ' after a digit is a digit separator (100'000).
            for (++i; i < n && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            out += c;
            out += c;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string Trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\n") - b + 1);
}

// The part of a declaration before its initialiser ("=" or "{" outside any
// brackets), with template arguments taken out.
std::string Declarator(const std::string& statement) {
    std::string out;
    int angle = 0;
    for (char c : statement) {
        if (c == '=' && angle == 0) break;
        if (c == '<')
            ++angle;
        else if (c == '>' && angle > 0)
            --angle;
        else if (angle == 0)
            out += c;
    }
    return out;
}

// The name a variable declaration declares, or nothing when the statement
// declares no variable (a function, a type, a using, ...).
std::optional<std::string> DeclaredVariable(const std::string& statement) {
    static const std::regex accessLabel(
        R"(^\s*(public|protected|private|signals|Q_SIGNALS|Q_SLOTS)\s*(\w+\s*)?:(?!:))");
    static const std::regex notAVariable(
        R"(^(using|typedef|template|friend|return|static_assert|namespace|class|struct|union|enum|extern)\b)"
        R"(|^(Q_OBJECT|Q_GADGET)\b)");
    std::string s = Trimmed(std::regex_replace(statement, accessLabel, ""));
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_' || s[0] == ':'))
        return {};
    if (std::regex_search(s, notAVariable)) return {};
    const std::string declarator = Declarator(s);
    const size_t paren = declarator.find('(');
    if (paren != std::string::npos) {
        // A function, unless the parenthesis holds values: "QColor k(0x1b, ...)".
        const std::string inside = Trimmed(declarator.substr(paren + 1));
        if (inside.empty() || !(std::isdigit(static_cast<unsigned char>(inside[0])) || inside[0] == '"' ||
                                inside[0] == '\'' || inside[0] == '-'))
            return {};
    }
    static const std::regex name(R"((\w+)\s*(\[[^\]]*\]\s*)*(\(.*)?$)");
    std::smatch m;
    const std::string head = Trimmed(declarator.substr(0, paren));
    if (!std::regex_search(head, m, name)) return {};
    // One word alone is no declaration ("Q_OBJECT", a statement's rest).
    if (Trimmed(head.substr(0, static_cast<size_t>(m.position(0)))).empty()) return {};
    return m[1].str();
}

bool IsConst(const std::string& statement) {
    const std::string declarator = Declarator(statement);
    static const std::regex constexprWord(R"(\bconstexpr\b)");
    static const std::regex constWord(R"(\bconst\b)");
    if (std::regex_search(declarator, constexprWord)) return true;
    const size_t star = declarator.rfind('*');
    return std::regex_search(star == std::string::npos ? declarator : declarator.substr(star), constWord);
}

}  // namespace

std::vector<std::string> MutableProgramState(const std::string& text) {
    enum class Scope { Namespace, Class, Body };  // Body: a function's or an initialiser's braces
    static const std::regex staticWord(R"(\b(static|thread_local)\b)");
    static const std::regex globalStatic(R"(\bQ_(GLOBAL|APPLICATION)_STATIC\b)");
    static const std::regex namespaceOpen(R"(\b(namespace|extern)\b)");
    static const std::regex classOpen(R"(\b(class|struct|union|enum)\b)");
    const std::string code = CodeOnly(text);
    std::vector<std::string> found;
    if (std::regex_search(code, globalStatic)) found.push_back("Q_GLOBAL_STATIC or Q_APPLICATION_STATIC");
    std::vector<Scope> scopes;
    std::string statement;
    const auto inBody = [&] { return std::find(scopes.begin(), scopes.end(), Scope::Body) != scopes.end(); };
    // A statement at the current scope that declares a variable.
    const auto check = [&] {
        const bool atNamespace = !inBody() && (scopes.empty() || scopes.back() == Scope::Namespace);
        if (!atNamespace && !std::regex_search(statement, staticWord)) return;
        const std::optional<std::string> name = DeclaredVariable(statement);
        if (name && !IsConst(statement)) found.push_back(*name + ": " + Trimmed(statement));
    };
    for (char c : code) {
        if (c == '{') {
            Scope kind = Scope::Body;
            const std::string d = Declarator(statement);
            const bool initialiser = d.size() < statement.size() || d.find('(') == std::string::npos;
            if (inBody()) {
                if (initialiser) check();  // static T x{...} in a function
            } else if (std::regex_search(statement, namespaceOpen) &&
                       statement.find('(') == std::string::npos) {
                kind = Scope::Namespace;
            } else if (std::regex_search(statement, classOpen) && d.size() == statement.size() &&
                       statement.find('(') == std::string::npos) {
                kind = Scope::Class;
            } else if (initialiser && !Trimmed(statement).empty()) {
                check();  // a variable with a braced initialiser
            }
            scopes.push_back(kind);
            statement.clear();
        } else if (c == '}') {
            if (!scopes.empty()) scopes.pop_back();
            statement.clear();
        } else if (c == ';') {
            check();
            statement.clear();
        } else {
            statement += c;
        }
    }
    return found;
}
