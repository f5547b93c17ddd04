#pragma once

// What the source file of nearly every component needs. Headers include engine/scene/component.h alone.

#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/save/save_store.h"
#include "engine/scene/run.h"
