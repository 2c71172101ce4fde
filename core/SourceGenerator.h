#pragma once

#include <QPair>
#include <QSet>
#include <QString>

#include <optional>

// Writes the tables as source files to "datas" in the current directory. Each call writes all of
// its files or none, and changes no table.
namespace SourceGenerator {

// Path and reason, as a message; no value after success.
using Failure = std::optional<QString>;

// Every language and the header: cleaned, sorted and renumbered.
[[nodiscard]] Failure writeFullSet();

// These languages, with the rows in their present order.
[[nodiscard]] Failure writeLanguages(const QSet<int> &languages);

// These languages if their files would line up with the others, or else the full set.
[[nodiscard]] Failure writeInStep(const QSet<int> &languages);

// The order of the full set, over pairs of English text and present row.
bool sortsBefore(const QPair<QString, int> &a, const QPair<QString, int> &b);

} // namespace SourceGenerator
