#pragma once
// Finds the variables of C++ source text that keep mutable state for the
// whole program.
//
// The rule: a variable that lives as long as the program must not change.
// Every variable at namespace scope (in a named or unnamed namespace, or at
// file scope) and every variable declared static or thread_local (in a
// function, a class or a namespace) is const or constexpr; for a pointer the
// pointer itself is const ("const char* const"). Q_GLOBAL_STATIC and
// Q_APPLICATION_STATIC are refused too. What a program needs to keep, an
// object owns and hands to those that use it.
//
// The check reads the code as text, without comments, strings and
// preprocessor lines, and follows the braces to know whether a declaration
// stands in a namespace, a class or a function. A declaration with a
// parenthesis before any "=" is taken for a function, unless the
// parenthesis opens with a number or a string (a variable made from values).

#include <string>
#include <vector>

// Each variable found, as "name: declaration"; Q_GLOBAL_STATIC and
// Q_APPLICATION_STATIC as a finding of their own.
std::vector<std::string> MutableProgramState(const std::string& text);
