// The directive preprocessor: copies the source into the working copy line by
// line, carrying out the '#' directives. Closes both files.
#pragma once
#include <cstdio>
#include <string>

extern std::string comstring;  // port named by #com

void preprocess(FILE *source, FILE *working_copy);
