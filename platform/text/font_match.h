// Choosing a font file for a face name through fontconfig.
#pragma once

#include <string>

// The file fontconfig picks for the face, GDI weight (FW_DONTCARE: any) and slant: a metric-compatible
// face for the common Windows names ("Arial" gives Liberation Sans), the closest match otherwise.
// Empty when fontconfig is unusable or knows no file at all.
std::string FontFileForFace(const char* face, int weight, bool italic);
