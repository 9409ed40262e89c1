// A 128-bit integer for exact products of 33-bit differences.
#pragma once

__extension__ typedef __int128 Int128; // NOLINT(modernize-use-using): __extension__ keeps
                                       // -Wpedantic quiet, and it takes a typedef
