/*
 * Keeps one process-wide flag, off until a nonzero BOOL sets it.
 */
#include "platform/present/picture_edge.h"

#include "platform/d3d8/d3d8.h"

namespace {

bool shown = false;

}  // namespace

void Direct3DShowPictureEdge(BOOL on) { shown = on != FALSE; }

bool d3d8::PictureEdgeShown() { return shown; }
