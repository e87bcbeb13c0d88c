#pragma once
// --format of export and import: JSON is the one format, and it must be named.
#include "tarvik/cli/arguments.h"

void RequireJsonFormat(const Arguments& args);
