#pragma once

#include "core/results/location.h"

#include <QStringList>

#include <vector>

// The schema file of the results book (schema.sql) as steps of statements.
namespace results::schema {

// The statements of each version's step, the first for version 1, written
// for the backend.
std::vector<QStringList> steps(Location::Kind kind);
// The version a book made by this program has.
int latest();

} // namespace results::schema
