// cliptrace --help: the usage, the options, the input, the JSON fields and the exit status.
#pragma once

#include <string>

// In the user's language, one message a paragraph, so that a change to one leaves the others
// translated.
std::string Usage();
